#pragma once
// SceneMgr: the registry of scene logic classes by engine scene name, and the current scene. When a
// scene's driver wakes, it asks SceneMgr for the class registered under the active scene's name; the new
// logic object becomes the current scene and is then bound to the driver's scene object.
//
// The framework registers "_Loading" itself; the layers that own the other scene classes add theirs with
// AddRegistrar at start-up (before the first scene loads), and the registrars run in OnInit.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/SceneObject.h"
#include "framework/Mono/BaseMono.h"
#include "framework/Singleton/Singleton.h"

namespace Game::Scene {

class BaseScene;

class SceneMgr : public Singleton<SceneMgr> {
public:
    using SceneFactory = std::function<std::shared_ptr<BaseMono>()>;
    using Registrar = std::function<void(SceneMgr&)>;

    SceneMgr() = default;

    /// The logic object of the scene that woke last, or nullptr.
    BaseScene* currentScene() const { return m_CurrentScene.get(); }

    /// Maps `sceneName` to T; an empty name or one already registered keeps what is there.
    template <class T>
    void RegisterScene(std::string_view sceneName) {
        RegisterScene(sceneName, [] { return std::static_pointer_cast<BaseMono>(std::make_shared<T>()); });
    }
    void RegisterScene(std::string_view sceneName, SceneFactory factory);
    /// The registered factory, or nullptr.
    const SceneFactory* GetScene(std::string_view sceneName) const;

    /// Makes the logic object of `sceneName`, makes it current, then binds it to `go` (its OnWakeUp runs
    /// inside). An unregistered name is logged. Returns the object (its owner is the caller).
    std::shared_ptr<BaseScene> InternalCall_AwakeScene(std::string_view sceneName, Engine::SceneObject* go);
    void InternalCall_DestroyScene() { m_CurrentScene.reset(); }
    void SetCurrentScene(std::shared_ptr<BaseScene> scene) { m_CurrentScene = std::move(scene); }

    /// Adds a registration step run by every SceneMgr's OnInit (kept across test resets).
    static void AddRegistrar(Registrar registrar);

protected:
    void OnInit() override;

private:
    std::unordered_map<std::string, SceneFactory> m_ScenesDic;
    std::shared_ptr<BaseScene> m_CurrentScene;
};

}  // namespace Game::Scene
