/*
 * Carries out scene switches over one process-wide State, reached through S(). The LoadScene
 * overloads resolve a type or a name and end in LoadSceneWithData, which notifies subscribers,
 * clears the resource cache, stores the context data and then either asks the engine for the scene
 * directly or enters LoadSceneAsync. That second path opens the loading page and leaves the rest
 * to LoadingScene or to a loader that reports back through a callback.
 */
#include "framework/Scene/SceneLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/MsgEvent/MessageCenter.h"
#include "framework/MsgEvent/MessageType.h"
#include "framework/Resource/ResourceManager.h"
#include "framework/Scene/Loader/ILoader.h"
#include "framework/Scene/LoadingScene.h"
#include "framework/Singleton/SingletonRegistry.h"
#include "framework/UIHooks/IWindowService.h"

namespace Game {

// Built on the first S() call, which also registers the reset function. The table's loaders are
// null, so a switch by type or name with the loading page goes through LoadingScene; a loader
// comes in only with a SceneLoadInfo passed straight to LoadSceneAsync.
struct SceneLoader::State {
    State() { SingletonRegistry::Register(&SceneLoader::ResetForTests); }
    Event<SceneType> onBeforeLoadScene;
    ContextPtr sceneContextData;
    bool m_IsLoaderLoading = false;
    /// The scene table, in this order: load by name takes the first match.
    std::vector<std::pair<SceneType, SceneLoadInfo>> m_SceneNamesDic{
        {SceneType::_Loading, SceneLoadInfo("_Loading", nullptr)},
        {SceneType::Enter, SceneLoadInfo("Enter", nullptr)},
        {SceneType::Lobby, SceneLoadInfo("Lobby", nullptr)},
        {SceneType::Game, SceneLoadInfo("GamePlay", nullptr)},
    };
};

SceneLoader::State& SceneLoader::S() {
    static State state;
    return state;
}

Event<SceneType>& SceneLoader::onBeforeLoadScene() {
    return S().onBeforeLoadScene;
}
const SceneLoader::ContextPtr& SceneLoader::sceneContextData() {
    return S().sceneContextData;
}
void SceneLoader::SetSceneContextData(ContextPtr data) {
    S().sceneContextData = std::move(data);
}
bool SceneLoader::IsLoaderLoading() {
    return S().m_IsLoaderLoading;
}

std::string SceneLoader::GetSceneName(SceneType sceneType) {
    for (const auto& [type, info] : S().m_SceneNamesDic)
        if (type == sceneType) return info.sceneName;
    return {};
}

void SceneLoader::LoadScene(SceneType sceneType, bool useLoadingPage, std::any loadingParam,
                            std::function<void()> onComplete) {
    LoadSceneWithData(sceneType, nullptr, useLoadingPage, std::move(loadingParam), std::move(onComplete));
}

void SceneLoader::LoadScene(std::string_view sceneName, bool useLoadingPage, std::any loadingParam,
                            std::function<void()> onComplete) {
    for (const auto& [type, info] : S().m_SceneNamesDic) {
        if (info.sceneName == sceneName) {
            LoadScene(type, useLoadingPage, std::move(loadingParam), std::move(onComplete));
            return;
        }
    }
    Engine::Log::Error(
        Engine::Format("load scene failed, the name of scene don't exist! sceneName = {0}", sceneName));
}

void SceneLoader::LoadSceneWithData(SceneType sceneType, ContextPtr data, bool useLoadingPage,
                                    std::any loadingParam, std::function<void()> onComplete) {
    // Subscribers run before the slot is overwritten, so they still see the previous context data,
    // and anything they store there is replaced below.
    if (S().onBeforeLoadScene.HasSubscribers()) S().onBeforeLoadScene.Invoke(sceneType);
    DoClearWork();
    // A null pointer overwrites too: plain LoadScene passes nullptr, so data stored earlier with
    // SetSceneContextData does not survive it. Data for the next scene has to come in through this
    // method or be set after the call.
    S().sceneContextData = std::move(data);
    if (!useLoadingPage) {
        Engine::Engine::Current().LoadScene(GetSceneName(sceneType));
        return;
    }
    for (const auto& [type, info] : S().m_SceneNamesDic) {
        if (type == sceneType) {
            SceneLoadInfo copy = info;
            LoadSceneAsync(copy, std::move(loadingParam), std::move(onComplete));
            return;
        }
    }
}

void SceneLoader::LoadSceneAsync(const SceneLoadInfo& loadInfo, std::any loadingParam,
                                 std::function<void()> onComplete) {
    UIHooks::WindowService().OpenLoadingPage();
    // The name must be in place before the _Loading scene reaches its first frame, where
    // LoadingScene checks the flag. With a loader the flag is not set here, so the two do not both
    // load.
    if (!loadInfo.loader) Scene::LoadingScene::SetNextScene(loadInfo.sceneName);
    Engine::Engine::Current().LoadScene(GetSceneName(SceneType::_Loading));
    if (loadInfo.loader) {
        // Set before LoadAsync, so a loader that completes inside the call still leaves the flag
        // false.
        S().m_IsLoaderLoading = true;
        loadInfo.loader->LoadAsync(std::move(loadingParam), [onComplete = std::move(onComplete)] {
            // Cleared first, so message listeners and onComplete already see IsLoaderLoading() as
            // false and may start another load.
            S().m_IsLoaderLoading = false;
            MsgEvent::MessageEvent::SendMsg(MsgEvent::MessageType::OnSceneLoaderCompleted);
            if (onComplete) onComplete();
        });
    }
}

void SceneLoader::DoClearWork() {
    ResourceManager::Instance()->Clear();
}

// The scene table stays as it is; the pending request in LoadingScene's statics is cleared too,
// since it is part of the same switch.
void SceneLoader::ResetForTests() {
    State& s = S();
    s.onBeforeLoadScene.Clear();
    s.sceneContextData.reset();
    s.m_IsLoaderLoading = false;
    Scene::LoadingScene::m_NextSceneName.clear();
    Scene::LoadingScene::m_ShouldLoadScene = false;
}

}  // namespace Game
