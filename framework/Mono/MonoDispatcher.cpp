/*
 * Turns the engine's callbacks on a component into hook calls on a bound plain object. Nearly all
 * of them pass through Relay, which looks the target up afresh each time and does nothing when it
 * is gone. BindTarget must come first; until then no hook runs.
 */
#include "framework/Mono/MonoDispatcher.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "framework/Mono/BaseMono.h"

namespace Game::Mono {

MonoDispatcher* MonoDispatcher::Attach(Engine::SceneObject* go) {
    if (!Engine::IsAlive(go)) return nullptr;
    return &go->AddComponent<MonoDispatcher>();
}

// The three target fields are set before the first hook, so code called from OnWakeUp already
// finds the binding. The second Relay looks the target up again: if OnWakeUp unbinds or destroys
// it, OnActivated is not run.
void MonoDispatcher::BindTarget(BaseMono& target, bool callEnable) {
    m_Target = &target;
    m_TargetLife = target.Token();
    m_TargetOwner = target.weak_from_this();
    Relay([](BaseMono& t) { t.OnWakeUp(); });
    if (callEnable) Relay([](BaseMono& t) { t.OnActivated(); });
}

void MonoDispatcher::ClearTarget() {
    m_Target = nullptr;
    m_TargetLife.reset();
    m_TargetOwner.reset();
}

void MonoDispatcher::RemoveBindingTarget() {
    // Cleared first, so the disable and destroy callbacks that follow find no target and run no
    // hook.
    ClearTarget();
    if (!m_IsDestroyed && IsAlive()) sceneObject().engine().Destroy(this);
}

BaseMono* MonoDispatcher::bindingTarget() const {
    return (m_Target && m_TargetLife && m_TargetLife->alive) ? m_Target : nullptr;
}

Engine::MethodHost& MonoDispatcher::MethodTarget() {
    if (BaseMono* t = bindingTarget()) return *t;
    return *this;
}

template <class F>
void MonoDispatcher::Relay(F&& hook) {
    BaseMono* target = bindingTarget();
    if (!target) return;
    // A shared-owned target stays alive until the hook returns, even if the hook drops its last owner.
    std::shared_ptr<BaseMono> keep = m_TargetOwner.lock();
    hook(*target);
}

void MonoDispatcher::OnEnable() {
    Relay([](BaseMono& t) { t.OnActivated(); });
}
void MonoDispatcher::Start() {
    Relay([](BaseMono& t) { t.OnFirstFrame(); });
}
void MonoDispatcher::Update() {
    Relay([](BaseMono& t) { t.OnFrame(); });
}
void MonoDispatcher::LateUpdate() {
    Relay([](BaseMono& t) { t.OnLateFrame(); });
}
void MonoDispatcher::OnDisable() {
    Relay([](BaseMono& t) { t.OnDeactivated(); });
}
void MonoDispatcher::OnDestroy() {
    // Set before the hook: an OnDestroyed that calls RemoveBindingTarget must not ask the engine
    // to destroy this relay again.
    m_IsDestroyed = true;
    BaseMono* target = bindingTarget();
    if (!target) {
        ClearTarget();
        return;
    }
    std::shared_ptr<BaseMono> keep = m_TargetOwner.lock();
    target->OnDestroyed();
    ClearTarget();
}
void MonoDispatcher::OnApplicationFocus(bool focus) {
    Relay([focus](BaseMono& t) { t.OnAppFocus(focus); });
}
void MonoDispatcher::OnApplicationPause(bool paused) {
    Relay([paused](BaseMono& t) { t.OnAppPause(paused); });
}
void MonoDispatcher::OnApplicationQuit() {
    Relay([](BaseMono& t) { t.OnAppQuit(); });
}

}  // namespace Game::Mono
