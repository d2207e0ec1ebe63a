/*
 * Ties the two switches to both the running SoundManager and the preferences in GlobalData. OnInit
 * installs the switch callbacks and the language listener, RefreshSetting loads the stored values
 * at each show, and OnDestroyWindow takes the listener off again. Values set by code go through
 * ShowState, so that showing a preference does not store it again or play a click.
 */
#include "screens/settings/SettingWindow.h"

#include <algorithm>

#include "data/DataMgr.h"
#include "data/GlobalData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/AppConst.h"
#include "framework/MsgEvent/MessageCenter.h"
#include "framework/Sound/SoundHelper.h"
#include "framework/Sound/SoundManager.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/settings/LanguageWindow.h"
#include "ui/Core/UIManager.h"
#include "ui/Util/UIButtonTargetEnableCtrl.h"

namespace Game::Screens {

namespace {

using Switch = UI::Util::UIButtonTargetEnableCtrl;
using Handler = Delegate<void(MsgEvent::MessageEvent&)>;

/// Shows the state without running the switch's callback.
void ShowState(Switch* control, bool on) {
    // Accepts null, so callers can pass the result of a widget lookup straight in.
    if (!control) return;
    control->SetIsTargetEnable(on);
    control->CheckState(false);
}

}  // namespace

void SettingWindow::OnInitProperty(UI::UIWindowProperty& property) {
    property.windowType = UI::UIWindowType::Top;
    property.bgMaskMode = UI::UIWindowBgMaskMode::Black;
}

void SettingWindow::OnInit() {
    PopupWindow::OnInit();
    Engine::SceneObject* go = gameObject();
    if (auto* music = Widgets::At<Switch>(go, "bg/switch_music")) {
        music->onStateChanged = [this](bool on) { OnMusicSwitch(on); };
        // On is only a starting state; RefreshSetting replaces it with the stored preference
        // before the window is shown.
        ShowState(music, true);
    }
    if (auto* sound = Widgets::At<Switch>(go, "bg/switch_sound")) {
        sound->onStateChanged = [this](bool on) { OnSoundSwitch(on); };
        ShowState(sound, true);
    }
    // The listener is bound to this object, so it must be removed before the window is gone.
    // OnDestroyWindow does so by binding the same object and method under the same message name.
    MsgEvent::MessageCenter::Instance()->AddListener(
        "OnLanguageChanged", Handler::Bind(this, &SettingWindow::OnLanguageChangedMsg), -1);
}

void SettingWindow::OnDestroyWindow() {
    // Asks for the message centre without creating it: if there is none, there is no listener to
    // remove.
    if (auto* bus = MsgEvent::MessageCenter::InstanceNotAutoCreate())
        bus->RemoveListener("OnLanguageChanged", Handler::Bind(this, &SettingWindow::OnLanguageChangedMsg));
}

void SettingWindow::OnBeforeShow(const UI::ShowData& data) {
    PopupWindow::OnBeforeShow(data);
    RefreshSetting();
}

void SettingWindow::RefreshSetting() {
    Engine::SceneObject* go = gameObject();
    ShowState(Widgets::At<Switch>(go, "bg/switch_music"), GlobalData::IsBGMEnable());
    ShowState(Widgets::At<Switch>(go, "bg/switch_sound"), GlobalData::IsSoundEnable());
    ShowLanguageSetting(DataMgr::Instance()->GamePlayerInfo().GameLanguage());
    if (auto* version = Widgets::LabelAt(go, "bg/lb_version")) version->SetText(AppConst::GameVerison);
}

void SettingWindow::ShowLanguageSetting(int languageId) {
    const auto& languages = DataMgr::Instance()->GameWordInfo().GetAllLanguageMsg();
    // The table is searched by code, entry by entry, since each entry is a pair of code and
    // display name.
    const auto it = std::find_if(languages.begin(), languages.end(),
                                 [languageId](const auto& entry) { return entry.first == languageId; });
    if (auto* label = Widgets::LabelAt(gameObject(), "bg/btn_Language/Label"))
        label->SetText(it == languages.end() ? "error!" : it->second);
}

void SettingWindow::OnLanguageChangedMsg(MsgEvent::MessageEvent& msg) {
    // A message without an id gives -1, which goes through the same lookup as a real code and
    // shows "error!" unless the table holds such an entry.
    ShowLanguageSetting(msg.GetAs<int>("id", -1));
}

// The preference is stored even when there is no SoundManager to apply it to. Only the music is
// touched here, so the click at the end depends on the sound setting, not on this switch.
void SettingWindow::OnMusicSwitch(bool isOn) {
    if (SoundManager* sound = SoundManager::Instance()) {
        if (isOn) {
            sound->EnableBGM();
        } else {
            sound->DisableBGM();
        }
    }
    Engine::Log::Info(isOn ? "music is on" : "music is off");
    GlobalData::SetIsBGMEnable(isOn);
    SoundHelper::NormalButton();
}

void SettingWindow::OnSoundSwitch(bool isOn) {
    // The manager is changed before the click sound is requested, so switching the effects on is
    // confirmed by a sound.
    if (SoundManager* sound = SoundManager::Instance()) {
        if (isOn) {
            sound->EnableSound();
        } else {
            sound->DisableSound();
        }
    }
    Engine::Log::Info(isOn ? "sound is on" : "sound is off");
    GlobalData::SetIsSoundEnable(isOn);
    // Silent when the effects were just switched off.
    SoundHelper::NormalButton();
}

void SettingWindow::OnClickCollider(Engine::SceneObject& go) {
    const std::string& name = go.name();
    const ScreenServices& services = ScreenServices::Get();
    if (name == "btn_close") {
        SoundHelper::CloseWindow();
        Hide(true);
    } else if (name == "btn_Language") {
        SoundHelper::OpenWindow();
        // This window is not hidden here, so its language label has to follow a choice made in the
        // other one; OnLanguageChangedMsg does that.
        UI::UIManager::Instance()->ShowWindow<LanguageWindow>();
    } else if (name == "btn_ContactUs") {
        // The services are optional: with none set, the button does nothing. The same holds for
        // btn_Rate.
        if (services.gotoEmailContactUs) services.gotoEmailContactUs();
    } else if (name == "btn_Rate") {
        if (services.gotoComment) services.gotoComment();
    }
}

}  // namespace Game::Screens
