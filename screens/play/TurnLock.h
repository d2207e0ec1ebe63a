#pragma once
// TurnLock: the turn lock of the play HUD's controls (power arm, fine-aim ruler). In a match against the
// computer a control refuses the player while the computer has the table; each round start decides.
// In the other modes the lock stays as it is (two players share the device). Main thread.
#include <functional>
#include <optional>

#include "table/TableEventRecords.h"

namespace Engine {
class Component;
}

namespace Game::Screens {

class TurnLock {
public:
    /// The lock a round start sets: locked unless the round's current player plays on this device;
    /// nothing outside a match against the computer.
    static std::optional<bool> LockFor(const GameRoundInfo* round);
    /// Hands `setLocked` the lock of every round start of the table from now on; the call returned ends
    /// it (it does nothing once the table is gone).
    static std::function<void()> Follow(Engine::Component& owner, std::function<void(bool locked)> setLocked);
};

}  // namespace Game::Screens
