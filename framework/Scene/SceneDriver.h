#pragma once
// SceneDriver: the one component of each engine scene that wakes the scene's logic object. It owns that
// object for as long as the driver lives (the scene's lifetime); when destroyed it clears the current
// scene. The scene builders place one on one object of every scene.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace Game::Scene {

class BaseScene;

class SceneDriver final : public Engine::Component {
public:
    /// The engine's active scene name.
    std::string GetCurrentSceneName() const;
    void CallAwakeScene(std::string_view sceneName);
    void CallDestroyScene();

    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<BaseScene> m_Scene;
};

}  // namespace Game::Scene
