#pragma once
// The loading page of a scene switch through the loading scene: full screen on the top layer, an
// invisible mask that swallows touches; it survives scene switches. It listens to the load progress
// ("SceneLoadingProgress") but shows none.
#include "framework/MsgEvent/MessageEvent.h"
#include "ui/Core/BaseWindow.h"

namespace Game::UI::Generic {

class GenericLoadingPageWindow final : public BaseWindow {
public:
    static constexpr const char* kResPath = "UI/Prefabs/_Generic/Panel_LoadingPage";
    /// The last progress heard, 0..1.
    float progress() const { return m_Progress; }

protected:
    void OnInitProperty(UIWindowProperty& property) override;
    void OnInit() override;
    void OnDestroyWindow() override;

private:
    void OnLoadingProgress(MsgEvent::MessageEvent& message);
    float m_Progress = 0.f;
};

}  // namespace Game::UI::Generic
