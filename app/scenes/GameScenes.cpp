/*
 * Registers the Enter, Lobby and Game scenes on two sides: their logic classes with SceneMgr, and
 * a builder function for each with the engine. Both sides take the name from
 * SceneLoader::GetSceneName, so they stay in step. The building itself happens later, when the
 * engine loads a scene.
 */
#include "app/scenes/GameScenes.h"

#include "app/scenes/EnterScene.h"
#include "app/scenes/GameScene.h"
#include "app/scenes/LobbyScene.h"
#include "app/scenes/SceneHooks.h"
#include "framework/Scene/SceneDriver.h"
#include "framework/Scene/SceneLoader.h"
#include "framework/Scene/SceneMgr.h"

namespace Game::Scene {

void RegisterScenes(Engine::Engine& engine) {
    // Runs once per process, so a second call adds no second registrar; the engine scenes below
    // are registered on every call, with the engine passed in.
    static const bool registered = [] {
        SceneMgr::AddRegistrar([](SceneMgr& mgr) {
            mgr.RegisterScene<EnterScene>(SceneLoader::GetSceneName(SceneType::Enter));
            mgr.RegisterScene<LobbyScene>(SceneLoader::GetSceneName(SceneType::Lobby));
            mgr.RegisterScene<GameScene>(SceneLoader::GetSceneName(SceneType::Game));
        });
        return true;
    }();
    (void)registered;
    // A registry made before this call (tests) learns the classes too; a repeated name keeps the first.
    if (SceneMgr* mgr = SceneMgr::InstanceNotAutoCreate()) {
        mgr->RegisterScene<EnterScene>(SceneLoader::GetSceneName(SceneType::Enter));
        mgr->RegisterScene<LobbyScene>(SceneLoader::GetSceneName(SceneType::Lobby));
        mgr->RegisterScene<GameScene>(SceneLoader::GetSceneName(SceneType::Game));
    }
    for (SceneType type : {SceneType::Enter, SceneType::Lobby, SceneType::Game}) {
        std::string name = SceneLoader::GetSceneName(type);
        const bool game = type == SceneType::Game;
        // Captures are by value because the builder outlives this loop. The hooks are read at
        // load, so slots filled after registration still count.
        engine.RegisterScene(name, [name, game](Engine::Engine& e) {
            e.CreateObject("[" + name + "]").AddComponent<SceneDriver>();
            if (SceneHooks::Get().buildSceneObjects) SceneHooks::Get().buildSceneObjects(e);
            if (game && SceneHooks::Get().buildGameTable) SceneHooks::Get().buildGameTable(e);
        });
    }
}

}  // namespace Game::Scene
