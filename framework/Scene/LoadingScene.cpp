/*
 * Runs the wait between two engine scenes as a coroutine. SetNextScene leaves a scene name in
 * static state, the first frame starts the coroutine if the flag is set, and the coroutine starts
 * the async load, sends clamped progress messages frame by frame and finally lets the loaded scene
 * activate. The name must be set before that first frame.
 */
#include "framework/Scene/LoadingScene.h"

#include <algorithm>

#include "framework/MsgEvent/MessageEvent.h"
#include "framework/MsgEvent/MessageType.h"
#include "framework/Scene/Loader/AsyncSceneLoad.h"

namespace Game::Scene {

namespace {
constexpr float kDisplayStep = 0.016f;  ///< display progress per frame
}

void LoadingScene::SetNextScene(std::string sceneName) {
    m_NextSceneName = std::move(sceneName);
    m_ShouldLoadScene = true;
}

void LoadingScene::OnFirstFrame() {
    BaseScene::OnFirstFrame();
    StartLoading();
}

// Clears the static request, so a later loading scene does not repeat this load unless
// SetNextScene is called again.
void LoadingScene::OnDestroyed() {
    BaseScene::OnDestroyed();
    m_NextSceneName.clear();
    m_ShouldLoadScene = false;
}

void LoadingScene::StartLoading() {
    if (m_ShouldLoadScene) StartCoroutine(_LoadNextScene());
}

void LoadingScene::SendProgressMessage(float progress) {
    MsgEvent::MessageEvent message(MsgEvent::MessageType::SceneLoadingProgress, this);
    message.Set("progress", std::clamp(progress, 0.f, 1.f));
    message.Send();
}

Engine::Routine LoadingScene::_LoadNextScene() {
    m_DisplayProgress = 0.f;
    m_ToProgress = 0.f;
    co_await Engine::WaitForEndOfFrame{};
    std::shared_ptr<Loader::AsyncSceneLoad> op = Loader::AsyncSceneLoad::Start(m_NextSceneName);
    while (true) {
        if (op->progress() < 0.9f) {
            m_ToProgress = op->progress();
        } else {
            m_ToProgress = 1.f;
            break;
        }
        // The load is sampled again only once the display has caught up: a target of 0.5 takes 32
        // steps from 0.
        while (m_DisplayProgress < m_ToProgress) {
            m_DisplayProgress += kDisplayStep;
            SendProgressMessage(m_DisplayProgress);
            co_await Engine::WaitForEndOfFrame{};
        }
        co_await Engine::WaitForEndOfFrame{};
    }
    // From 0 this takes 63 steps; the last gives about 1.008, which SendProgressMessage clamps to
    // 1.
    while (m_DisplayProgress < 1.f) {
        m_DisplayProgress += kDisplayStep;
        SendProgressMessage(m_DisplayProgress);
        co_await Engine::WaitForEndOfFrame{};
    }
    op->SetAllowSceneActivation(true);
    // A named wait: g++ 12 may destroy a capturing temporary of a co_await expression twice.
    Engine::WaitUntil loaded{[op] { return op->isDone(); }};
    co_await std::move(loaded);
}

}  // namespace Game::Scene
