#pragma once
// BaseLoader: a scene loader of weighted steps (load the scene, then five optional set-up steps), run on
// CoroutineController. Its total progress, sent on the bus as "SceneLoadingProgress", is the weighted sum
// of the steps' progress; with the default weights it is the display progress of the scene-load step.
// The loader must outlive its run (it is held by the scene table).
#include <any>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Routine.h"
#include "framework/Scene/Loader/ILoader.h"

namespace Game::Scene::Loader {

class BaseLoader : public ILoader {
public:
    static constexpr float smoothMultiplier = 10.f;

    enum class LoadType {
        LoadScene = 0,
        InitScene = 1,
        LoadData = 2,
        InitData = 3,
        LoadStory = 4,
        InitStory = 5
    };
    using LoadProgressDelegate = std::function<void(float)>;

    BaseLoader();

    /// Starts the steps on CoroutineController unless already loading.
    void LoadAsync(std::any param, std::function<void()> onComplete) override;
    virtual float GetProgressWeight(LoadType loadType) const;
    virtual Engine::Routine InitScene(LoadProgressDelegate progressNotify, std::any param);
    virtual Engine::Routine LoadData(LoadProgressDelegate progressNotify, std::any param);
    virtual Engine::Routine InitData(LoadProgressDelegate progressNotify, std::any param);
    virtual Engine::Routine LoadStory(LoadProgressDelegate progressNotify, std::any param);
    virtual Engine::Routine InitStory(LoadProgressDelegate progressNotify, std::any param);
    /// The engine scene this loader loads.
    virtual std::string GetScaneName() = 0;
    virtual Engine::Routine LoadAsyncProcess(std::any param);

    float totalProgress() const { return m_TotalProgress; }
    bool isDone() const { return m_IsDone; }

protected:
    void SetProgress(LoadType loadType, float progress);
    void OnProgressChanged(float progress);
    void ResetProgress();
    /// The first step: loads GetScaneName(); throws std::invalid_argument for an empty name.
    Engine::Routine LoadScene(LoadProgressDelegate progressNotify, std::any param);

private:
    Engine::Routine _LoadAsync(std::any param, std::function<void()> onComplete);
    Engine::Routine RunStep(LoadType loadType, std::any param);

    std::map<LoadType, float> m_ProgressDic;
    float m_TotalProgress = 0.f;
    bool m_IsDone = false;
    bool m_IsLoading = false;
};

}  // namespace Game::Scene::Loader
