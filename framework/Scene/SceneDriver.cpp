#include "framework/Scene/SceneDriver.h"

#include "engine/core/Engine.h"
#include "framework/Scene/BaseScene.h"
#include "framework/Scene/SceneMgr.h"

namespace Game::Scene {

std::string SceneDriver::GetCurrentSceneName() const {
    return sceneObject().engine().activeSceneName();
}

void SceneDriver::CallAwakeScene(std::string_view sceneName) {
    m_Scene = SceneMgr::Instance()->InternalCall_AwakeScene(sceneName, &sceneObject());
}

void SceneDriver::CallDestroyScene() {
    SceneMgr::Instance()->SetCurrentScene(nullptr);
}

void SceneDriver::Awake() {
    CallAwakeScene(GetCurrentSceneName());
}

void SceneDriver::OnDestroy() {
    CallDestroyScene();
    // The relay added after this component is destroyed before it, so the scene has run OnDestroyed.
    m_Scene.reset();
}

}  // namespace Game::Scene
