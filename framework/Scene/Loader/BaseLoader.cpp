/*
 * Runs the loading steps one after another as nested routines and turns their progress into one
 * total. LoadAsync starts _LoadAsync, which awaits LoadAsyncProcess, which awaits RunStep for each
 * LoadType. A step reports through its notify callback into SetProgress, which stores the weighted
 * share in m_ProgressDic and sends the new sum. Subclasses name the scene and may override the
 * set-up steps, their weights or the whole process.
 */
#include "framework/Scene/Loader/BaseLoader.h"

#include <algorithm>
#include <stdexcept>

#include "framework/MsgEvent/MessageEvent.h"
#include "framework/MsgEvent/MessageType.h"
#include "framework/Routine/CoroutineController.h"
#include "framework/Scene/Loader/AsyncSceneLoad.h"

namespace Game::Scene::Loader {

namespace {
// Progress shown per frame before smoothMultiplier is applied: 0.016 x 10 = 0.16.
constexpr float kDisplayStep = 0.016f;

// Ends without waiting. The default set-up steps return it, so RunStep has a real routine to
// await.
Engine::Routine Nothing() {
    co_return;
}
}  // namespace

BaseLoader::BaseLoader() {
    for (LoadType t : {LoadType::LoadScene, LoadType::InitScene, LoadType::LoadData, LoadType::InitData,
                       LoadType::LoadStory, LoadType::InitStory})
        m_ProgressDic[t] = 0.f;
}

float BaseLoader::GetProgressWeight(LoadType loadType) const {
    // Only the scene load counts by default. A subclass that gives weight to other steps should
    // keep the sum at 1, since the total is clamped there.
    return loadType == LoadType::LoadScene ? 1.f : 0.f;
}

void BaseLoader::SetProgress(LoadType loadType, float progress) {
    // With weight 0.5, a step at 0.8 adds 0.4 to the total. The progress is clamped first, so an
    // overshooting step cannot exceed its weight.
    m_ProgressDic[loadType] = GetProgressWeight(loadType) * std::clamp(progress, 0.f, 1.f);
    float sum = 0.f;
    for (const auto& [type, value] : m_ProgressDic) sum += value;
    OnProgressChanged(sum);
}

void BaseLoader::OnProgressChanged(float progress) {
    m_TotalProgress = std::clamp(progress, 0.f, 1.f);
    MsgEvent::MessageEvent message(MsgEvent::MessageType::SceneLoadingProgress, this);
    message.Set("progress", m_TotalProgress);
    message.Send();
}

// Sends no message, so listeners hear of the new run at its first progress report.
void BaseLoader::ResetProgress() {
    for (auto& [type, value] : m_ProgressDic) value = 0.f;
    m_TotalProgress = 0.f;
}

void BaseLoader::LoadAsync(std::any param, std::function<void()> onComplete) {
    // A call during a run is dropped together with its onComplete; the callback is neither queued
    // nor called.
    if (m_IsLoading) return;
    CoroutineController::Instance()->StartCoroutine(_LoadAsync(std::move(param), std::move(onComplete)));
}

Engine::Routine BaseLoader::_LoadAsync(std::any param, std::function<void()> onComplete) {
    ResetProgress();
    m_IsDone = false;
    m_IsLoading = true;
    Engine::Routine process = LoadAsyncProcess(std::move(param));
    co_await std::move(process);
    // Brings the total to 1 even when the steps' weights add up to less or a step never reported.
    OnProgressChanged(1.f);
    // Leaves a frame between the full progress and the completion call.
    co_await Engine::NextFrame{};
    m_IsDone = true;
    // Cleared before onComplete, so the callback can start this loader again.
    m_IsLoading = false;
    if (onComplete) onComplete();
}

Engine::Routine BaseLoader::InitScene(LoadProgressDelegate, std::any) {
    return Nothing();
}
Engine::Routine BaseLoader::LoadData(LoadProgressDelegate, std::any) {
    return Nothing();
}
Engine::Routine BaseLoader::InitData(LoadProgressDelegate, std::any) {
    return Nothing();
}
Engine::Routine BaseLoader::LoadStory(LoadProgressDelegate, std::any) {
    return Nothing();
}
Engine::Routine BaseLoader::InitStory(LoadProgressDelegate, std::any) {
    return Nothing();
}

Engine::Routine BaseLoader::RunStep(LoadType loadType, std::any param) {
    // Ties the step's reports to its own LoadType, so the step only has to pass a plain 0..1
    // value.
    LoadProgressDelegate notify = [this, loadType](float p) { SetProgress(loadType, p); };
    // Each nested routine is made in its own statement and awaited by name: g++ 12 destroys the
    // non-trivial temporaries of a co_await expression twice when the frame dies at that suspension.
    Engine::Routine step;
    switch (loadType) {
        case LoadType::LoadScene:
            step = LoadScene(notify, param);
            break;
        case LoadType::InitScene:
            step = InitScene(notify, param);
            break;
        case LoadType::LoadData:
            step = LoadData(notify, param);
            break;
        case LoadType::InitData:
            step = InitData(notify, param);
            break;
        case LoadType::LoadStory:
            step = LoadStory(notify, param);
            break;
        case LoadType::InitStory:
            step = InitStory(notify, param);
            break;
    }
    co_await std::move(step);
}

Engine::Routine BaseLoader::LoadAsyncProcess(std::any param) {
    co_await Engine::NextFrame{};
    // The order matters: the scene load is awaited first, so the set-up steps run when the new
    // scene is already loaded.
    for (LoadType t : {LoadType::LoadScene, LoadType::InitScene, LoadType::LoadData, LoadType::InitData,
                       LoadType::LoadStory, LoadType::InitStory}) {
        Engine::Routine step = RunStep(t, param);
        co_await std::move(step);
        // Waited after every step, also after one that did nothing, so two steps never run back to
        // back within one pass.
        co_await Engine::WaitForEndOfFrame{};
    }
}

Engine::Routine BaseLoader::LoadScene(LoadProgressDelegate progressNotify, std::any) {
    float display = 0.f;
    float target = 0.f;
    const std::string sceneName = GetScaneName();
    // Checked before the load object is made, so an empty name leaves no load behind. The
    // exception is thrown when the routine runs, not when it is created.
    if (sceneName.empty()) throw std::invalid_argument("sceneName can't be Null or Empty");
    std::shared_ptr<AsyncSceneLoad> op = AsyncSceneLoad::Start(sceneName);
    const float step = kDisplayStep * smoothMultiplier;
    // 0.9 is what the load reports while it waits for activation, so reaching it means ready and
    // not finished.
    while (op->progress() < 0.9f) {
        target = op->progress();
        while (display < target) {
            display += step;
            if (progressNotify) progressNotify(display);
            co_await Engine::NextFrame{};
        }
        co_await Engine::NextFrame{};
    }
    target = 1.f;
    while (display < target) {
        // Starting from 0 this gives 0.16, 0.32 and so on to 0.96, then 1.12 on the seventh frame;
        // SetProgress clamps the last one to 1.
        display += step;
        if (progressNotify) progressNotify(display);
        co_await Engine::NextFrame{};
    }
    // Allowed only after the shown progress is full, because from here the engine replaces the
    // scene.
    op->SetAllowSceneActivation(true);
    // A named wait: g++ 12 may destroy a capturing temporary of a co_await expression twice.
    Engine::WaitUntil loaded{[op] { return op->isDone(); }};
    co_await std::move(loaded);
}

}  // namespace Game::Scene::Loader
