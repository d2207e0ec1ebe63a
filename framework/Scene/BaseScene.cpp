/*
 * Takes a scene from wake-up to its single start and feeds it touches, the back key and delayed
 * actions. The start can be reached from the first frame, from the loader-completed message or
 * from _ExcuteStartScene; m_IsExcuteStartScene lets only the first of these through to
 * _StartScene. Touches travel from the detector through lambdas to the _OnSceneTouch methods,
 * which call the virtual operation and then the event.
 */
#include "framework/Scene/BaseScene.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/gfx/Input.h"
#include "engine/platform/Preferences.h"
#include "framework/MsgEvent/MessageCenter.h"
#include "framework/MsgEvent/MessageType.h"
#include "framework/Scene/SceneLoader.h"
#include "framework/Scene/SceneMgr.h"
#include "framework/Touch/TouchDetector.h"
#include "framework/UIHooks/IWindowService.h"

namespace Game::Scene {

using MsgEvent::MessageCenter;
using MsgEvent::MessageHandler;
using MsgEvent::MessageType;

BaseScene::~BaseScene() = default;

void BaseScene::OnSceneStart(std::shared_ptr<SceneContextData>) {}
void BaseScene::OnTouchBegin(const TouchInfo&) {}
void BaseScene::OnTouchStay(const TouchInfo&) {}
void BaseScene::OnTouchEnd(const TouchInfo&) {}
void BaseScene::OnAndroidBackDown() {}

TouchDetector* BaseScene::sceneTouchDetector() const {
    return m_SceneTouchDetector.Get();
}

void BaseScene::OnWakeUp() {
    BaseMono::OnWakeUp();
    UIHooks::WindowService().DestroyAllWindow();
    MessageCenter::Instance()->AddListener(MessageType::OnSceneLoaderCompleted,
                                           MessageHandler::Bind(this, &BaseScene::_OnSceneStartMsg), -1);
}

void BaseScene::OnFirstFrame() {
    BaseMono::OnFirstFrame();
    // While a loader runs, the message handler added in OnWakeUp does the start instead, so the
    // scene does not begin before the loader's steps are over.
    if (SceneLoader::IsLoaderLoading()) return;  // starts on "OnSceneLoaderCompleted"
    StartWithPendingData();
}

void BaseScene::StartWithPendingData() {
    // This local pointer keeps the data alive on its own, whatever happens to the loader's slot
    // during the start.
    std::shared_ptr<SceneContextData> data = SceneLoader::sceneContextData();
    if (!m_IsExcuteStartScene) {
        // Set before the start runs, so a message or call that arrives from inside OnSceneStart
        // cannot start the scene a second time.
        m_IsExcuteStartScene = true;
        _StartScene(data);
    }
    SceneLoader::SetSceneContextData(nullptr);  // also when the start had already run
}

void BaseScene::_OnSceneStartMsg(MsgEvent::MessageEvent&) {
    StartWithPendingData();
}

// Starts with data handed in by the caller. It shares the once-only flag with StartWithPendingData
// but neither reads nor clears the loader's slot.
void BaseScene::_ExcuteStartScene(std::shared_ptr<SceneContextData> data) {
    if (m_IsExcuteStartScene) return;
    m_IsExcuteStartScene = true;
    _StartScene(std::move(data));
}

// Has no once-only check of its own; the callers in this class make it. The detector comes first
// so that OnSceneStart can already use sceneTouchDetector(), and the loading page closes last so
// that it covers the scene's set-up.
void BaseScene::_StartScene(std::shared_ptr<SceneContextData> data) {
    InitTouchDetector();
    OnSceneStart(std::move(data));
    BaseScene* current = SceneMgr::Instance()->currentScene();
    // With no current scene the page is closed as well; only a current scene of type _Loading
    // keeps it open.
    if (!current || current->GetSceneType() != SceneType::_Loading)
        UIHooks::WindowService().CloseLoadingPage(nullptr);
}

void BaseScene::InitTouchDetector() {
    Engine::SceneObject* go = gameObject();
    if (!go) return;
    TouchDetector* detector = go->GetComponent<TouchDetector>();
    // A detector already on the object is reused and its settings and callbacks are overwritten,
    // so calling this again does not add a second one.
    if (!detector) detector = &go->AddComponent<TouchDetector>();
    m_SceneTouchDetector = detector;
    detector->touchRangeWidget.Reset();
    detector->ignoredOnUI = true;
    // The detector may outlive this object by a little (it is destroyed with the scene object): each
    // callback checks that the scene is still there.
    std::shared_ptr<Engine::LifeToken> life = Token();
    // The lambda shares ownership of the token, so the alive flag can still be read after the
    // scene is gone; `this` is touched only once the flag has been checked.
    detector->onTouchBegin = [this, life](const TouchInfo& info) {
        if (life->alive) _OnSceneTouchBegin(info);
    };
    detector->onTouchStay = [this, life](const TouchInfo& info) {
        if (life->alive) _onSceneTouchStay(info);
    };
    detector->onTouchEnd = [this, life](const TouchInfo& info) {
        if (life->alive) _OnSceneTouchEnd(info);
    };
}

void BaseScene::_OnSceneTouchBegin(const TouchInfo& info) {
    OnTouchBegin(info);
    if (onTouchBeginCallback.HasSubscribers()) onTouchBeginCallback.Invoke(info);
}
void BaseScene::_onSceneTouchStay(const TouchInfo& info) {
    OnTouchStay(info);
    if (onTouchStayCallback.HasSubscribers()) onTouchStayCallback.Invoke(info);
}
void BaseScene::_OnSceneTouchEnd(const TouchInfo& info) {
    OnTouchEnd(info);
    if (onTouchEndCallback.HasSubscribers()) onTouchEndCallback.Invoke(info);
}

void BaseScene::OnFrame() {
    BaseMono::OnFrame();
    if (Engine::Input::GetKeyDown(Engine::Key::Escape)) OnAndroidBackDown();
}

void BaseScene::OnDestroyed() {
    BaseMono::OnDestroyed();
    // Asks for the bus without creating it, so teardown does not bring a new one to life just to
    // remove a listener.
    if (MessageCenter* bus = MessageCenter::InstanceNotAutoCreate())
        bus->RemoveListener(MessageType::OnSceneLoaderCompleted,
                            MessageHandler::Bind(this, &BaseScene::_OnSceneStartMsg));
    Engine::Preferences::SaveIfDirty();
}

void BaseScene::OnAppPause(bool) {}

void BaseScene::OnAppQuit() {
    Engine::Preferences::SaveIfDirty();
}

// Both parameters are taken by value because the routine outlives the call that made it;
// references could dangle after the wait.
Engine::Routine BaseScene::_DelayDoAction(float delay, std::function<void()> action) {
    // A delay of -2 waits 0 seconds.
    co_await Engine::WaitForSeconds{std::max(0.f, delay)};
    action();
}

void BaseScene::DelayDoAction(float delay, std::function<void()> action) {
    // Turned away here because calling an empty std::function after the wait would throw.
    if (!action) return;
    StartCoroutine(_DelayDoAction(delay, std::move(action)));
}

}  // namespace Game::Scene
