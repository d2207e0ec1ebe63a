#pragma once
// LevelListProp: the bar above the level list: coin and energy counters, the free-coin button, settings
// and the back button that returns to the lobby window. Normal layer, no mask.
#include "ui/Core/BaseWindow.h"

namespace Game::Screens {

class LevelListProp final : public UI::BaseWindow {
public:
    static constexpr const char* kResPath = "UI/Prefabs/Panel_LevelListProp";

    void RefreshAssetInfo();
    /// The free-coin button follows whether a video can be watched now.
    void CheckFreeCoinEnable();
    /// Hides the bar and the list and shows the lobby window again.
    void BackToLobby();

protected:
    void OnInitProperty(UI::UIWindowProperty& property) override;
    void OnBeforeShow(const UI::ShowData& data) override;
    void OnResetWindow() override;
    void OnClickCollider(Engine::SceneObject& go) override;
};

}  // namespace Game::Screens
