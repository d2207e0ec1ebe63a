#include "framework/Scene/Loader/BaseLoader.h"

#include <algorithm>
#include <stdexcept>

#include "framework/MsgEvent/MessageEvent.h"
#include "framework/MsgEvent/MessageType.h"
#include "framework/Routine/CoroutineController.h"
#include "framework/Scene/Loader/AsyncSceneLoad.h"

namespace Game::Scene::Loader {

namespace {
constexpr float kDisplayStep = 0.016f;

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
    return loadType == LoadType::LoadScene ? 1.f : 0.f;
}

void BaseLoader::SetProgress(LoadType loadType, float progress) {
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

void BaseLoader::ResetProgress() {
    for (auto& [type, value] : m_ProgressDic) value = 0.f;
    m_TotalProgress = 0.f;
}

void BaseLoader::LoadAsync(std::any param, std::function<void()> onComplete) {
    if (m_IsLoading) return;
    CoroutineController::Instance()->StartCoroutine(_LoadAsync(std::move(param), std::move(onComplete)));
}

Engine::Routine BaseLoader::_LoadAsync(std::any param, std::function<void()> onComplete) {
    ResetProgress();
    m_IsDone = false;
    m_IsLoading = true;
    co_await LoadAsyncProcess(std::move(param));
    OnProgressChanged(1.f);
    co_await Engine::NextFrame{};
    m_IsDone = true;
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
    LoadProgressDelegate notify = [this, loadType](float p) { SetProgress(loadType, p); };
    switch (loadType) {
        case LoadType::LoadScene:
            co_await LoadScene(notify, param);
            break;
        case LoadType::InitScene:
            co_await InitScene(notify, param);
            break;
        case LoadType::LoadData:
            co_await LoadData(notify, param);
            break;
        case LoadType::InitData:
            co_await InitData(notify, param);
            break;
        case LoadType::LoadStory:
            co_await LoadStory(notify, param);
            break;
        case LoadType::InitStory:
            co_await InitStory(notify, param);
            break;
    }
}

Engine::Routine BaseLoader::LoadAsyncProcess(std::any param) {
    co_await Engine::NextFrame{};
    for (LoadType t : {LoadType::LoadScene, LoadType::InitScene, LoadType::LoadData, LoadType::InitData,
                       LoadType::LoadStory, LoadType::InitStory}) {
        co_await RunStep(t, param);
        co_await Engine::WaitForEndOfFrame{};
    }
}

Engine::Routine BaseLoader::LoadScene(LoadProgressDelegate progressNotify, std::any) {
    float display = 0.f;
    float target = 0.f;
    const std::string sceneName = GetScaneName();
    if (sceneName.empty()) throw std::invalid_argument("sceneName can't be Null or Empty");
    std::shared_ptr<AsyncSceneLoad> op = AsyncSceneLoad::Start(sceneName);
    const float step = kDisplayStep * smoothMultiplier;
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
        display += step;
        if (progressNotify) progressNotify(display);
        co_await Engine::NextFrame{};
    }
    op->SetAllowSceneActivation(true);
    co_await Engine::WaitUntil{[op] { return op->isDone(); }};
}

}  // namespace Game::Scene::Loader
