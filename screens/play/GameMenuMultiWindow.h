#pragma once
// GameMenuMultiWindow: the in-game menu of the versus modes and the guided match, with its own
// template. It pauses (and refreshes its switches) only where the game may be paused: against the
// computer, two players on one device and the guided match; a network match runs on under it.
#include "screens/play/GameMenuWindow.h"

namespace Game::Screens {

class GameMenuMultiWindow final : public GameMenuWindow {
public:
    static constexpr const char* kResPath = "UI/Prefabs/Panel_GameMenuMulti";

protected:
    void OnShow(const UI::ShowData& data) override;
};

}  // namespace Game::Screens
