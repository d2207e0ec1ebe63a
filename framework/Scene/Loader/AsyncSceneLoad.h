#pragma once
// AsyncSceneLoad: a scene load with activation held back, as the loading-page path uses it. Our scenes
// are built in code in one step, so the load reports 0.9 (ready, waiting for activation) at once;
// allowing activation has the engine replace the scene at the end of the frame, after which isDone().
#include <memory>
#include <string>

namespace Game::Scene::Loader {

class AsyncSceneLoad : public std::enable_shared_from_this<AsyncSceneLoad> {
public:
    static std::shared_ptr<AsyncSceneLoad> Start(std::string sceneName);
    ~AsyncSceneLoad();

    /// 0.9 while activation is held back, 1 once the scene is loaded.
    float progress() const { return m_Done ? 1.f : 0.9f; }
    bool isDone() const { return m_Done; }
    bool allowSceneActivation() const { return m_Allow; }
    void SetAllowSceneActivation(bool allow);

private:
    explicit AsyncSceneLoad(std::string sceneName) : m_SceneName(std::move(sceneName)) {}

    std::string m_SceneName;
    bool m_Allow = false;
    bool m_Done = false;
    int m_ListenerId = 0;
};

}  // namespace Game::Scene::Loader
