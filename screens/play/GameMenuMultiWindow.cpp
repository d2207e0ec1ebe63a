/*
 * Runs the base OnShow, which pauses the game and refreshes the switches, in three play modes
 * only.
 */
#include "screens/play/GameMenuMultiWindow.h"

#include "data/GlobalData.h"

namespace Game::Screens {

void GameMenuMultiWindow::OnShow(const UI::ShowData& data) {
    const GameMode mode = GlobalData::playMode;
    if (mode == GameMode::PlayWithAI || mode == GameMode::PlayWithPlayer || mode == GameMode::PlayForGuid)
        GameMenuWindow::OnShow(data);
}

}  // namespace Game::Screens
