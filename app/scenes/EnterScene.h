#pragma once
// EnterScene: the logic of the first engine scene, "Enter". It brings the process up: the managers in a
// fixed order, the saved profile and the level layouts read, then, once both are ready, the sound
// settings applied and the switch to the lobby. Main thread.
#include "engine/core/Routine.h"
#include "framework/Scene/BaseScene.h"

namespace Game::Scene {

class EnterScene final : public BaseScene {
public:
    SceneType GetSceneType() const override { return SceneType::Enter; }
    /// The start-up sequence (the data is not read).
    void OnSceneStart(std::shared_ptr<SceneContextData> data) override;
    /// Starts the last start-up steps (nothing calls it; CheckInitState starts them itself).
    void EnterGame();

    const Engine::MethodTable& Methods() const override;

private:
    /// Each frame: are the profile and the layouts ready? No time limit.
    Engine::Routine CheckInitState();
    /// The last start-up steps and the switch to the lobby.
    Engine::Routine _EnterGame();
};

}  // namespace Game::Scene
