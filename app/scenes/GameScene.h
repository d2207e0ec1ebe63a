#pragma once
// GameScene: the logic of "GamePlay". Creates the game listener of the current mode, shows the play
// screen, starts the table, and answers the back key and the application going to the background by
// the state of the game. Main thread.
#include "app/scenes/SceneHooks.h"
#include "engine/core/Ref.h"
#include "framework/Scene/BaseScene.h"

namespace Game::Scene {

class GameScene final : public BaseScene {
public:
    SceneType GetSceneType() const override { return SceneType::Game; }
    /// The listener made at wake-up for the current game mode, or nullptr.
    IGameListener* gameListener() const;

    void OnWakeUp() override;
    void OnSceneStart(std::shared_ptr<SceneContextData> data) override;
    void OnDestroyed() override;
    void OnAppPause(bool pauseStatus) override;
    void OnAndroidBackDown() override;

private:
    Engine::Ref<Engine::Component> m_GameListener;
};

}  // namespace Game::Scene
