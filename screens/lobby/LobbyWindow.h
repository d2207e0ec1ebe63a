#pragma once
// LobbyWindow: the main menu of the lobby scene. Arcade (a new profile goes straight into the first
// level, a returning one to the level list), the two versus modes (the first tap ever plays the guided
// practice), settings and the coin shop; the back key asks whether to quit. While the match window is up
// the coin bar, free-coin button, settings button and mode buttons are hidden. Normal layer, no mask.
#include "engine/core/Ref.h"
#include "ui/Core/BaseWindow.h"

enum class GameMode;

namespace Game {
class DataMgr;
}

namespace Game::Screens {

class LobbyWindow final : public UI::BaseWindow {
public:
    static constexpr const char* kResPath = "UI/Prefabs/Panel_Lobby";

    /// The red dot on the arcade button shows exactly when the energy is full.
    void RefreshRedPoint();
    void RefreshAssetInfo();
    /// The free-coin button follows whether a video can be watched now.
    void CheckFreeCoinEnable();

protected:
    void OnInitProperty(UI::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const UI::ShowData& data) override;
    void OnClickCollider(Engine::SceneObject& go) override;
    void OnAndroidBackDown() override;
    void OnDestroyWindow() override;

private:
    void EnterArcade();
    void EnterVersus(GameMode mode);
    void OnPlayerInfoChange(int updateMsgId, int newValue);
    void OnMatchWindow(UI::BaseWindow& window, bool shown);
    void _OnWindowShow(UI::BaseWindow& window) { OnMatchWindow(window, true); }
    void _OnWindowHide(UI::BaseWindow& window) { OnMatchWindow(window, false); }

    int m_ShowToken = 0, m_HideToken = 0, m_DestroyToken = 0;
    Engine::Ref<DataMgr> m_Data;  ///< whose PlayerInfoChange is heard
};

}  // namespace Game::Screens
