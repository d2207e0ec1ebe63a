/*
 * Pauses the game when the menu shows and resumes it after the menu has hidden, with
 * m_ResumeOnHide remembering that a resume is still owed. OnShow sets the flag, OnAfterHide clears
 * it and resumes, and a click on quit or reset clears it early so that the pause outlives the
 * menu. The two switches write their changes through ApplySwitch, and OnShow loads the stored
 * settings back into them.
 */
#include "screens/play/GameMenuWindow.h"

#include "data/GlobalData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UISprite.h"
#include "framework/Routine/GameSystem.h"
#include "framework/Sound/SoundHelper.h"
#include "framework/Sound/SoundManager.h"
#include "match/GameListener.h"
#include "ui/Util/UIButtonTargetEnableCtrl.h"

namespace Game::Screens {

namespace {

UI::Util::UIButtonTargetEnableCtrl* Switch(Engine::SceneObject* window, const char* path) {
    Engine::SceneObject* go = window->FindChild(path);
    return go ? go->GetComponent<UI::Util::UIButtonTargetEnableCtrl>() : nullptr;
}

/// A switch of the menu: the sound manager, the stored setting, a log line and the button sound.
void ApplySwitch(bool on, bool music) {
    // Without a sound manager the choice is still stored below, so it is not lost.
    if (SoundManager* sound = SoundManager::Instance()) {
        if (music && on) sound->EnableBGM();
        if (music && !on) sound->DisableBGM();
        if (!music && on) sound->EnableSound();
        if (!music && !on) sound->DisableSound();
    }
    if (music) {
        GlobalData::SetIsBGMEnable(on);
    } else {
        GlobalData::SetIsSoundEnable(on);
    }
    Engine::Log::Info(std::string(music ? "music" : "sound") + (on ? " is on" : " is off"));
    SoundHelper::NormalButton();
}

}  // namespace

void GameMenuWindow::OnInitProperty(UI::UIWindowProperty& property) {
    property.windowType = UI::UIWindowType::Top2;
    property.bgMaskMode = UI::UIWindowBgMaskMode::Black;
}

void GameMenuWindow::OnInit() {
    PopupWindow::OnInit();
    if (auto* music = Switch(gameObject(), "bg/switch_music"))
        music->onStateChanged = [](bool on) { ApplySwitch(on, true); };
    if (auto* sound = Switch(gameObject(), "bg/switch_sound"))
        sound->onStateChanged = [](bool on) { ApplySwitch(on, false); };
}

void GameMenuWindow::OnShow(const UI::ShowData&) {
    if (auto* music = Switch(gameObject(), "bg/switch_music")) {
        music->SetIsTargetEnable(GlobalData::IsBGMEnable());
        music->CheckState(false);
    }
    if (auto* sound = Switch(gameObject(), "bg/switch_sound")) {
        sound->SetIsTargetEnable(GlobalData::IsSoundEnable());
        sound->CheckState(false);
    }
    if (GameSystem* system = GameSystem::Instance()) system->PauseGame();
    m_ResumeOnHide = true;
}

void GameMenuWindow::OnAfterHide() {
    // The flag is also false when a derived OnShow skipped the pause, so hiding such a menu leaves
    // the game's state alone. Clearing it before the resume keeps a second hide from resuming
    // again.
    if (!m_ResumeOnHide) return;
    m_ResumeOnHide = false;
    if (GameSystem* system = GameSystem::InstanceNotAutoCreate()) system->ResumeGame();
}

void GameMenuWindow::OnAndroidBackDown() {
    // A back key that arrives before the menu is shown, or while it is locked, is ignored, so it
    // cannot start a second hide.
    if (!IsShown() || IsLock()) return;
    SoundHelper::CloseWindow();
    Hide(true);
}

void GameMenuWindow::OnClickCollider(Engine::SceneObject& go) {
    const std::string& name = go.name();
    if (name == "btn_playon") {
        SoundHelper::CloseWindow();
        Hide(true);
        return;
    }
    const bool quit = name == "btn_quit";
    if (!quit && name != "btn_reset") return;
    // The question that follows keeps the game paused and resumes it itself.
    m_ResumeOnHide = false;
    // The flag must be cleared before this call: OnAfterHide reads it and would otherwise let the
    // game run under the question.
    Hide(false);
    if (GameListener* listener = GameListener::Current()) {
        if (quit) {
            listener->AskLeaveGame(true, true);
        } else {
            listener->AskResetGame(true, true);
        }
    }
    SoundHelper::OpenWindow();
}

}  // namespace Game::Screens
