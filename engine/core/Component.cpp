/*
 * Handles a component's enabled switch and passes its routine and delayed-call requests to the
 * engine, with the component itself as the owner. Requests that add work check that the component
 * is alive, while those that stop or query work need only an owner.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return m_Owner->transform();
}
const std::string& Component::name() const {
    return m_Owner->name();
}

// A queued destruction does not make this false by itself, so the engine's loops test
// m_DestroyQueued separately.
bool Component::isActiveAndEnabled() const {
    return m_Enabled && IsAlive() && m_Owner && m_Owner->activeInHierarchy();
}

// The flag changes even when no hook can run yet; Engine::AwakeAndEnable reads it when it next
// handles this component. m_EnabledCalled keeps the hooks paired: OnDisable runs only after an
// OnEnable, and neither runs twice in a row.
void Component::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    if (!IsAlive() || m_DestroyQueued || !m_Owner->activeInHierarchy()) return;
    if (enabled && m_Awoken && !m_EnabledCalled) {
        // Set before the hook, so an OnEnable that calls SetEnabled(false) gets its OnDisable at
        // once.
        m_EnabledCalled = true;
        Engine::Guard("OnEnable", [&] { OnEnable(); });
    } else if (!enabled && m_EnabledCalled) {
        m_EnabledCalled = false;
        Engine::Guard("OnDisable", [&] { OnDisable(); });
    }
}

RoutineId Component::StartCoroutine(Routine routine, std::string name) {
    if (!routine.Valid()) return {};
    // m_Enabled is not tested: a disabled component on an active object can still start routines.
    if (!IsAlive() || m_DestroyQueued || !m_Owner->activeInHierarchy()) {
        Log::Warning(Format("Coroutine couldn't be started because the the game object '{0}' is inactive!",
                            m_Owner ? m_Owner->name() : std::string("?")));
        return {};
    }
    return m_Owner->engine().StartRoutine(*this, std::move(routine), std::move(name));
}

// The method target supplies the routine, but this component owns it, so it stops with this
// component. The method name is passed along so that StopCoroutine can find the routine by name. A
// factory that throws is logged and gives an empty id.
RoutineId Component::StartCoroutine(std::string_view methodName, const std::any& arg) {
    MethodHost& target = MethodTarget();
    const auto* fn = target.Methods().FindRoutine(methodName);
    if (!fn) {
        Log::Error(Format("Coroutine '{0}' couldn't be started: no such routine on {1}", methodName,
                          DemangledName(typeid(target))));
        return {};
    }
    Routine routine;
    if (!Engine::Guard("StartCoroutine", [&] { routine = (*fn)(target, arg); })) return {};
    return StartCoroutine(std::move(routine), std::string(methodName));
}

void Component::StopCoroutine(RoutineId id) {
    if (m_Owner) m_Owner->engine().StopRoutine(*this, id);
}
void Component::StopCoroutine(std::string_view methodName) {
    if (m_Owner) m_Owner->engine().StopRoutines(*this, methodName);
}
void Component::StopAllCoroutines() {
    if (m_Owner) m_Owner->engine().StopAllRoutines(*this);
}

// A repeat of 0 is what sets this apart from InvokeRepeating, so InvokeRepeating with 0 seconds
// makes the same request.
void Component::Invoke(std::string_view methodName, float delaySeconds) {
    if (IsAlive() && m_Owner) m_Owner->engine().AddInvoke(*this, methodName, delaySeconds, 0.f);
}
void Component::InvokeRepeating(std::string_view methodName, float delaySeconds, float repeatSeconds) {
    if (IsAlive() && m_Owner) m_Owner->engine().AddInvoke(*this, methodName, delaySeconds, repeatSeconds);
}
void Component::CancelInvoke() {
    if (m_Owner) m_Owner->engine().CancelInvokes(*this, {}, true);
}
void Component::CancelInvoke(std::string_view methodName) {
    if (m_Owner) m_Owner->engine().CancelInvokes(*this, methodName, false);
}
bool Component::IsInvoking() const {
    return m_Owner && m_Owner->engine().IsInvoking(*this, {}, true);
}
bool Component::IsInvoking(std::string_view methodName) const {
    return m_Owner && m_Owner->engine().IsInvoking(*this, methodName, false);
}

}  // namespace Engine
