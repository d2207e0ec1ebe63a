#pragma once
// SettingWindow: the lobby's settings: music and sound switches, the language (opens the language
// choice), the contact e-mail, the store's rating page and the version. The switches show the stored
// preferences at every show; the language label follows a change made while it is open. Top layer
// over a black mask; pops on real time.
#include "framework/MsgEvent/MessageEvent.h"
#include "screens/common/PopupWindow.h"

namespace Game::Screens {

class SettingWindow final : public PopupWindow {
public:
    static constexpr const char* kResPath = "UI/Prefabs/Panel_Setting";
    SettingWindow() : PopupWindow(true) {}

    void RefreshSetting();
    /// The language label: the display name of the language, or "error!" for an unknown code.
    void ShowLanguageSetting(int languageId);
    void OnMusicSwitch(bool isOn);
    void OnSoundSwitch(bool isOn);
    void OnLanguageChangedMsg(MsgEvent::MessageEvent& msg);

protected:
    void OnInitProperty(UI::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const UI::ShowData& data) override;
    void OnClickCollider(Engine::SceneObject& go) override;
    void OnDestroyWindow() override;
};

}  // namespace Game::Screens
