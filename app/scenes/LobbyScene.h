#pragma once
// LobbyScene: shows the lobby, the level list or the lobby with the match set-up window, depending on
// why the lobby was entered, and plays the level-list music while the level list is shown. The back key
// is left to the windows. Main thread.
#include <functional>
#include <string>

#include "framework/Scene/BaseScene.h"

namespace Game::Scene {

class LobbyScene final : public BaseScene {
public:
    /// Why the lobby is entered; carried in `data` of the lobby's context data.
    enum class ShowType { Normal = 0, LevelList = 1, GameMatch = 2 };

    SceneType GetSceneType() const override { return SceneType::Lobby; }
    void OnWakeUp() override;
    void OnSceneStart(std::shared_ptr<SceneContextData> data) override;
    void OnDestroyed() override;
    void OnAndroidBackDown() override {}

    /// The window manager's show, hide and destroy events (the window's class name).
    void _OnWindowShow(const std::string& windowClass);
    void _OnWindowHide(const std::string& windowClass);
    void _OnWindowDestroy(const std::string& windowClass);

private:
    std::function<void()> m_UnsubscribeWindowEvents;
};

}  // namespace Game::Scene
