/*
 * Turns each round start into a lock value for a control: LockFor decides it and Follow subscribes
 * a setter to it.
 */
#include "screens/play/TurnLock.h"

#include "data/GlobalData.h"
#include "engine/core/Component.h"
#include "table/CuePlayer.h"
#include "table/GameResponse.h"

namespace Game::Screens {

// An empty result means "leave the lock alone", unlike false, which unlocks. A null round, or one
// without a current player, locks.
std::optional<bool> TurnLock::LockFor(const GameRoundInfo* round) {
    if (GlobalData::playMode != GameMode::PlayWithAI) return std::nullopt;
    const CuePlayer* current = round ? round->CurrentPlayer() : nullptr;
    return !(current && current->IsLocalPlayer());
}

std::function<void()> TurnLock::Follow(Engine::Component& owner, std::function<void(bool)> setLocked) {
    auto handler = Delegate<void(GameRoundInfoPtr)>::FromLambda(
        &owner, "TurnLock", [setLocked = std::move(setLocked)](GameRoundInfoPtr round) {
            if (const std::optional<bool> locked = LockFor(round.get())) setLocked(*locked);
        });
    GameResponse::Instance()->OnStartRound += handler;
    // The returned call keeps a copy of the subscribed handler, as removal has to name the same
    // one.
    return [handler] {
        if (GameResponse* table = GameResponse::InstanceIfAlive()) table->OnStartRound -= handler;
    };
}

}  // namespace Game::Screens
