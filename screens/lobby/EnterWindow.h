#pragma once
// EnterWindow: the screen of the start-up scene, shown while the profile and the level layouts load. It
// hears "EnterUIData" (keys "des": progress text, "version": version text) and writes the texts into its
// two labels, which stay hidden: the screen shows only its title art. Normal layer, no mask.
#include "ui/Core/BaseWindow.h"

namespace Game::MsgEvent {
class MessageEvent;
}

namespace Game::Screens {

class EnterWindow final : public UI::BaseWindow {
public:
    static constexpr const char* kResPath = "UI/Prefabs/Panel_Enter";

    std::string Description();
    std::string Version();

protected:
    void OnInitProperty(UI::UIWindowProperty& property) override;
    void OnInit() override;
    void OnShow(const UI::ShowData& data) override;
    void OnDestroyWindow() override;

private:
    void OnEnterUIDataMsg(MsgEvent::MessageEvent& msg);
    bool m_Listening = false;
};

}  // namespace Game::Screens
