#pragma once
// LoadingScene: the logic of the small "_Loading" scene on the loading-page path. At its first frame it
// loads the scene it was told to, reporting a display progress on the bus ("SceneLoadingProgress", key
// "progress") that climbs by 0.016 per frame and reaches 1 before the target scene is activated.
#include <string>

#include "engine/core/Routine.h"
#include "framework/Scene/BaseScene.h"

namespace Game::Scene {

class LoadingScene final : public BaseScene {
public:
    SceneType GetSceneType() const override { return SceneType::_Loading; }
    void OnFirstFrame() override;
    void OnDestroyed() override;

    static void SetNextScene(std::string sceneName);
    void StartLoading();
    void SendProgressMessage(float progress);

    float displayProgress() const { return m_DisplayProgress; }

    inline static std::string m_NextSceneName;
    inline static bool m_ShouldLoadScene = false;

private:
    Engine::Routine _LoadNextScene();

    float m_DisplayProgress = 0.f;
    float m_ToProgress = 0.f;
};

}  // namespace Game::Scene
