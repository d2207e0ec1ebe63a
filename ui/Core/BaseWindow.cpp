/*
 * Turns the window manager's calls into hooks for derived windows and keeps the shown and locked
 * state in step with them. BeforeShow and BeforeHide lock the window; AfterShow and AfterHide
 * unlock it. A Close that meets the lock only leaves a flag, which CloseIfAsked acts on at the
 * next unlock. Animation completions pass through GuardAnimationEnd, so that KillAnimation can run
 * them early and the lock still ends.
 */
#include "ui/Core/BaseWindow.h"

#include "engine/core/Engine.h"
#include "engine/gfx/Input.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIEventListener.h"
#include "ui/Core/UIManager.h"
#include "ui/Core/UIPoolSet.h"

namespace Game::UI {

namespace {
using LifeWeak = std::weak_ptr<Engine::LifeToken>;
// Click and animation callbacks can outlast the window, so they check its token before they touch
// `this`.
bool Alive(const LifeWeak& life) {
    std::shared_ptr<Engine::LifeToken> t = life.lock();
    return t && t->alive;
}
}  // namespace

BaseWindow::BaseWindow() = default;
BaseWindow::~BaseWindow() = default;

// The properties are filled in before OnInit so that it can rely on them.
void BaseWindow::Init() {
    m_MinPanelDepth = 1;
    OnInitProperty(m_WindowProperty);
    OnInit();
}

void BaseWindow::InitEnd() {
    OnInitEnd();
}

// The window counts as shown from here on, so an animated Close during the entrance waits for the
// unlock instead of destroying it at once.
void BaseWindow::BeforeShow(const ShowData& showData) {
    OnBeforeShow(showData);
    m_IsShown = true;
    m_IsLock = true;
}

void BaseWindow::_Internal_OnShow(const ShowData& showData) {
    OnShow(showData);
}

// Unlocks before the hook runs. CloseIfAsked stays last because it may destroy the window.
void BaseWindow::AfterShow(const ShowData& showData) {
    m_IsLock = false;
    OnAfterShow(showData);
    CloseIfAsked();
}

void BaseWindow::BeforeHide() {
    OnBeforeHide();
    m_IsLock = true;
}

void BaseWindow::_Internal_OnHide() {
    OnHide();
}

// m_IsShown must be false before CloseIfAsked: Close then destroys the window directly instead of
// hiding it a second time.
void BaseWindow::AfterHide() {
    m_IsShown = false;
    m_IsLock = false;
    OnAfterHide();
    CloseIfAsked();
}

void BaseWindow::UnLock() {
    m_IsLock = false;
    CloseIfAsked();
}

void BaseWindow::CloseIfAsked() {
    if (!m_CloseWhenUnlocked || m_IsLock) return;
    // Cleared before Close, because the hide it starts ends in AfterHide, which comes back here.
    m_CloseWhenUnlocked = false;
    Close(true);
}

void BaseWindow::AfterAddBgMask(Engine::SceneObject* bgMaskGo) {
    if (!bgMaskGo) return;
    if (Engine::SceneObject* old = m_BgMaskObj.Get(); old && old != bgMaskGo)
        Engine::Engine::Current().Destroy(old);
    m_BgMaskObj = Engine::Ref<Engine::SceneObject>(bgMaskGo);
    auto& listener = Engine::UI::UIEventListener::Get(*bgMaskGo);
    LifeWeak life = Token();
    listener.onClick.Set([this, life](Engine::SceneObject&) {
        if (Alive(life)) _OnClickBgMask();
    });
}

void BaseWindow::_RemoveColliderBg() {
    if (Engine::SceneObject* mask = m_BgMaskObj.Get()) Engine::Engine::Current().Destroy(mask);
    m_BgMaskObj = {};
}

void BaseWindow::ResetWindow() {
    OnResetWindow();
}

void BaseWindow::InputKeyUpdate() {
    if (Engine::Input::GetKeyDown(Engine::Key::Escape)) OnAndroidBackDown();
    OnInputKeyUpdate();
}

void BaseWindow::Hide(bool animate) {
    if (UIManager* manager = UIManager::InstanceNotAutoCreate()) manager->HideWindow(this, animate);
}

void BaseWindow::Close(bool animate) {
    UIManager* manager = UIManager::InstanceNotAutoCreate();
    if (!manager) return;
    if (!animate || !m_IsShown) {
        manager->DestroyWindow(this);
        return;
    }
    if (m_IsLock) {
        m_CloseWhenUnlocked = true;  // the running show or hide ends first
        return;
    }
    // A weak reference, so that the waiting completion does not keep the window alive; window and
    // manager are both looked up again when the hide ends.
    std::weak_ptr<BaseMono> self = weak_from_this();
    manager->HideWindow(this, std::function<void()>([self] {
                            auto window = std::dynamic_pointer_cast<BaseWindow>(self.lock());
                            UIManager* m = UIManager::InstanceNotAutoCreate();
                            if (window && m) m->DestroyWindow(window.get());
                        }));
}

Core::UIPoolSet& BaseWindow::PoolSet() {
    if (!_poolSet) _poolSet = std::make_unique<Core::UIPoolSet>(*this);
    return *_poolSet;
}

// The window holds the lasting strong reference to the completion and the returned function only a
// weak one. After KillAnimation has run it, the animation's own late call finds nothing and
// returns.
std::function<void()> BaseWindow::GuardAnimationEnd(std::function<void()> onEnd) {
    auto pending = std::make_shared<std::function<void()>>(std::move(onEnd));
    m_PendingAnimationEnd = pending;
    std::weak_ptr<std::function<void()>> weak = pending;
    LifeWeak life = Token();
    return [this, weak, life] {
        std::shared_ptr<std::function<void()>> fn = weak.lock();
        if (!fn || !*fn || !Alive(life)) return;
        // Taken out and emptied before it runs, since the completion may start a new animation or
        // come back into KillAnimation.
        std::function<void()> run = std::move(*fn);
        *fn = nullptr;
        if (m_PendingAnimationEnd == fn) m_PendingAnimationEnd.reset();
        run();
    };
}

// The member is emptied first: a completion that deactivates the window's object leads back here
// through OnDeactivated and must find nothing pending.
void BaseWindow::KillAnimation() {
    std::shared_ptr<std::function<void()>> pending = std::move(m_PendingAnimationEnd);
    m_PendingAnimationEnd.reset();
    if (!pending || !*pending) return;
    std::function<void()> run = std::move(*pending);
    *pending = nullptr;
    run();
}

void BaseWindow::OnWakeUp() {
    BaseMono::OnWakeUp();
    OnAwake();
}

void BaseWindow::OnFirstFrame() {
    BaseMono::OnFirstFrame();
    RegisterColliders();
    OnStart();
}

// Called only from OnFirstFrame, so colliders added to the window later need their own click
// handlers.
void BaseWindow::RegisterColliders() {
    Engine::SceneObject* go = gameObject();
    if (!go) return;
    LifeWeak life = Token();
    for (auto* collider : go->GetComponentsInChildren<Engine::UI::UIBoxCollider>(true)) {
        Engine::SceneObject& target = collider->sceneObject();
        auto* listener = target.GetComponent<Engine::UI::UIEventListener>();
        if (listener && !listener->onClick.Empty()) continue;  // already routed (the mask, own handlers)
        if (!listener) listener = &target.AddComponent<Engine::UI::UIEventListener>();
        listener->onClick.Add([this, life](Engine::SceneObject& clicked) {
            if (Alive(life)) _OnBoxColliderClick(clicked);
        });
    }
}

// The lock is tested when the click arrives; a click on a locked window is dropped, not queued.
void BaseWindow::_OnBoxColliderClick(Engine::SceneObject& go) {
    if (!m_IsLock) OnClickCollider(go);
}

void BaseWindow::_OnClickBgMask() {
    if (!m_IsLock) OnClickBgMask();
}

void BaseWindow::OnFrame() {
    BaseMono::OnFrame();
    OnUpdate();
}

void BaseWindow::OnLateFrame() {
    BaseMono::OnLateFrame();
    OnLateUpdate();
}

void BaseWindow::OnDeactivated() {
    BaseMono::OnDeactivated();
    KillAnimation();  // an animation of an inactive object never ends by itself
}

// The pools are cleared after the hook, so OnDestroyWindow can still reach pooled items.
void BaseWindow::OnDestroyed() {
    BaseMono::OnDestroyed();
    OnDestroyWindow();
    if (_poolSet) _poolSet->Clear();
}

}  // namespace Game::UI
