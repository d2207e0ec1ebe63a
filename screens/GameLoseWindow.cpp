/*
 * Routes the OK button and the back key into one exit path, Leave, so both report the loss and
 * exit the level alike.
 */
#include "screens/GameLoseWindow.h"

#include "engine/core/SceneObject.h"
#include "framework/Sound/SoundHelper.h"
#include "match/EventMsgHelper.h"
#include "match/GameHelper.h"
#include "ui/Core/UIManager.h"

namespace Game::Screens {

void GameLoseWindow::OnInitProperty(UI::UIWindowProperty& property) {
    property.windowType = UI::UIWindowType::Popup2;
    property.bgMaskMode = UI::UIWindowBgMaskMode::Black;
}

void GameLoseWindow::OnClickCollider(Engine::SceneObject& go) {
    if (go.name() != "btn_ok") return;
    Leave();
    SoundHelper::OpenWindow();
}

// While the window is hidden or locked the key does nothing, so no loss is reported then.
void GameLoseWindow::OnClickAndroidBack() {
    // The loss is reported on the back key's way out too.
    if (IsShown() && !IsLock()) Leave();
}

// The loss event goes out first, ahead of hiding the window, and leaving the level comes last.
void GameLoseWindow::Leave() {
    EventMsgHelper::SendEvent_GameReallyLose();
    Hide(false);
    GameHelper::ShowInterstitialAD();
    GameHelper::ExitLevel();
}

}  // namespace Game::Screens
