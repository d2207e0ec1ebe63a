#pragma once
// SceneLoader: the one entry point through which the game changes engine scenes. A switch raises
// onBeforeLoadScene, empties the resource cache, leaves the context data for the next scene's start and
// has the engine replace the scene at the end of the frame. The loading-page path (useLoadingPage) shows
// the loading page and goes through the "_Loading" scene or a scene loader instead; no switch of the game
// takes it. Main thread only.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/Core/Event.h"
#include "framework/Scene/SceneContextData.h"
#include "framework/Scene/SceneType.h"

namespace Game {

namespace Scene::Loader {
class ILoader;
}

class SceneLoader {
public:
    struct SceneLoadInfo {
        SceneLoadInfo(std::string name, std::shared_ptr<Scene::Loader::ILoader> sceneLoader)
            : sceneName(std::move(name)), loader(std::move(sceneLoader)) {}
        std::string sceneName;
        std::shared_ptr<Scene::Loader::ILoader> loader;
    };
    using LoadSceneDelegate = Delegate<void(SceneType)>;
    using ContextPtr = std::shared_ptr<Scene::SceneContextData>;

    /// Raised with the target type before each switch (before the cache is cleared).
    static Event<SceneType>& onBeforeLoadScene();
    /// The data left for the next scene to start; cleared at that scene's first frame.
    static const ContextPtr& sceneContextData();
    static void SetSceneContextData(ContextPtr data);
    /// Set while a scene loader of the loading-page path runs.
    static bool IsLoaderLoading();

    static void LoadScene(SceneType sceneType, bool useLoadingPage = false, std::any loadingParam = {},
                          std::function<void()> onComplete = {});
    /// By engine scene name ("GamePlay", not "Game"); an unknown name is logged and nothing happens.
    static void LoadScene(std::string_view sceneName, bool useLoadingPage = false, std::any loadingParam = {},
                          std::function<void()> onComplete = {});
    static void LoadSceneWithData(SceneType sceneType, ContextPtr data, bool useLoadingPage = false,
                                  std::any loadingParam = {}, std::function<void()> onComplete = {});
    /// The engine scene name of a type, or empty.
    static std::string GetSceneName(SceneType sceneType);
    /// The loading-page path.
    static void LoadSceneAsync(const SceneLoadInfo& loadInfo, std::any loadingParam,
                               std::function<void()> onComplete);
    /// Empties the resource cache (aborting loads in flight).
    static void DoClearWork();

    /// Subscribers, context slot and loader flag back to their start values. Test fixtures only.
    static void ResetForTests();

private:
    struct State;
    static State& S();
};

}  // namespace Game
