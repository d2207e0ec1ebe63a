/*
 * Connects a plain object to a scene object through a relay component. Bind attaches the relay and
 * hands it this object as target; from then on the component calls go through RelayOrWarn or
 * BoundOrWarn, which give a null pointer and log a warning when there is no live binding, so each
 * forwarder falls back to a neutral result. The plain accessors for object, tag, name and
 * transform read the scene object reference directly and stay silent. The static functions at the
 * end need no binding and go to the engine.
 */
#include "framework/Mono/BaseMono.h"

#include "engine/core/Log.h"
#include "framework/Mono/MonoDispatcher.h"

namespace Game {

using Mono::MonoDispatcher;

BaseMono::BaseMono() : m_Life(std::make_shared<Engine::LifeToken>()) {}

BaseMono::~BaseMono() {
    // Marked dead first: whoever shares the token sees this object as gone while the relay is
    // being cleared below. The token itself can outlive the object.
    m_Life->alive = false;
    // Routines and delayed calls on the relay may refer to this object: end them now, not at the end of
    // the frame when the relay itself goes.
    if (MonoDispatcher* relay = m_Mono.Get()) {
        relay->StopAllCoroutines();
        relay->CancelInvoke();
        relay->RemoveBindingTarget();
    }
}

MonoDispatcher* BaseMono::monoDispatcher() const {
    return m_Mono.Get();
}

void BaseMono::Bind(Engine::SceneObject* go) {
    // Binding again to the same object stops here, so its hooks do not run a second time.
    if (!Engine::IsAlive(go) || m_SceneObject.Get() == go) return;
    // Must come before the new references are stored, since it resets both of them.
    DeBind();
    m_SceneObject = go;
    MonoDispatcher* relay = MonoDispatcher::Attach(go);  // its OnEnable relays nothing: no target yet
    // Stored before BindTarget, so hooks that run inside that call can already use the forwarders.
    m_Mono = relay;
    // Sampled before any hook runs: the relay is told the state at binding time, even if OnWakeUp
    // changes it.
    const bool active = go->activeInHierarchy();
    relay->BindTarget(*this, active);
}

void BaseMono::DeBind() {
    MonoDispatcher* relay = m_Mono.Get();
    if (!relay || relay->isDestroyed()) return;
    // The target is dropped before the references, while the relay is still known to be live.
    relay->RemoveBindingTarget();
    m_SceneObject.Reset();
    m_Mono.Reset();
}

// typeid on the polymorphic object names the most derived class, so the warning points at the
// scene or window concerned. During construction or destruction it names the class whose
// constructor or destructor is running.
void BaseMono::Warn() const {
    Engine::Log::Warning(Engine::Format("[{0}] is not bind to gameObject!",
                                        Engine::SimpleName(Engine::DemangledName(typeid(*this)))));
}

// A relay can be marked destroyed while its reference still resolves, hence the separate
// isDestroyed test. The scene object has to be live as well.
MonoDispatcher* BaseMono::RelayOrWarn() {
    MonoDispatcher* relay = m_Mono.Get();
    if (relay && !relay->isDestroyed() && m_SceneObject.Get()) return relay;
    Warn();
    return nullptr;
}

// Goes through the relay test first, so a live scene object whose relay has gone also counts as
// unbound.
Engine::SceneObject* BaseMono::BoundOrWarn() {
    return RelayOrWarn() ? m_SceneObject.Get() : nullptr;
}

// ---- routines ----

Engine::RoutineId BaseMono::StartCoroutine(std::string_view methodName) {
    MonoDispatcher* relay = RelayOrWarn();
    // The default id tells the caller that no routine was started.
    return relay ? relay->StartCoroutine(methodName) : Engine::RoutineId{};
}
Engine::RoutineId BaseMono::StartCoroutine(std::string_view methodName, const std::any& value) {
    MonoDispatcher* relay = RelayOrWarn();
    return relay ? relay->StartCoroutine(methodName, value) : Engine::RoutineId{};
}
// Takes the routine by value and moves it on; when unbound, it is dropped with the parameter on
// return.
Engine::RoutineId BaseMono::StartCoroutine(Engine::Routine routine) {
    MonoDispatcher* relay = RelayOrWarn();
    return relay ? relay->StartCoroutine(std::move(routine)) : Engine::RoutineId{};
}
void BaseMono::StopAllCoroutines() {
    if (MonoDispatcher* relay = RelayOrWarn()) relay->StopAllCoroutines();
}
void BaseMono::StopCoroutine(Engine::RoutineId routine) {
    if (MonoDispatcher* relay = RelayOrWarn()) relay->StopCoroutine(routine);
}
void BaseMono::StopCoroutine(std::string_view methodName) {
    if (MonoDispatcher* relay = RelayOrWarn()) relay->StopCoroutine(methodName);
}

// ---- delayed calls ----

void BaseMono::CancelInvoke(std::string_view methodName) {
    if (MonoDispatcher* relay = RelayOrWarn()) relay->CancelInvoke(methodName);
}
void BaseMono::CancelInvoke() {
    if (MonoDispatcher* relay = RelayOrWarn()) relay->CancelInvoke();
}
void BaseMono::Invoke(std::string_view methodName, float time) {
    if (MonoDispatcher* relay = RelayOrWarn()) relay->Invoke(methodName, time);
}
void BaseMono::InvokeRepeating(std::string_view methodName, float time, float repeatRate) {
    if (MonoDispatcher* relay = RelayOrWarn()) relay->InvokeRepeating(methodName, time, repeatRate);
}
// False means either that nothing is pending or that there is no binding; only the warning tells
// them apart.
bool BaseMono::IsInvoking() {
    MonoDispatcher* relay = RelayOrWarn();
    return relay && relay->IsInvoking();
}
bool BaseMono::IsInvoking(std::string_view methodName) {
    MonoDispatcher* relay = RelayOrWarn();
    return relay && relay->IsInvoking(methodName);
}

// ---- relay flag and bound object ----

bool BaseMono::enabled() {
    MonoDispatcher* relay = RelayOrWarn();
    return relay && relay->enabled();
}
// Switches the relay component alone; the scene object's own active state is not set here.
void BaseMono::SetEnabled(bool value) {
    if (MonoDispatcher* relay = RelayOrWarn()) relay->SetEnabled(value);
}
bool BaseMono::isActiveAndEnabled() {
    MonoDispatcher* relay = RelayOrWarn();
    return relay && relay->isActiveAndEnabled();
}
// Needs no live relay, so it can still give the object when the relay forwarders already warn.
Engine::SceneObject* BaseMono::gameObject() {
    return m_SceneObject.Get();
}
std::string BaseMono::tag() {
    Engine::SceneObject* go = m_SceneObject.Get();
    return go ? go->tag() : std::string{};
}
void BaseMono::SetTag(const std::string& value) {
    if (Engine::SceneObject* go = m_SceneObject.Get()) go->SetTag(value);
}
Engine::Transform* BaseMono::transform() {
    Engine::SceneObject* go = m_SceneObject.Get();
    return go ? &go->transform() : nullptr;
}
std::string BaseMono::name() {
    Engine::SceneObject* go = m_SceneObject.Get();
    return go ? go->name() : std::string{};
}
void BaseMono::SetName(const std::string& value) {
    if (Engine::SceneObject* go = m_SceneObject.Get()) go->SetName(value);
}

// ---- calls by name ----

void BaseMono::BroadcastMessage(std::string_view methodName, const std::any& parameter,
                                Engine::SendOptions options) {
    if (Engine::SceneObject* go = BoundOrWarn()) go->BroadcastMessage(methodName, parameter, options);
}
// This overload matters because std::any accepts any copyable value: without it, options given as
// the second argument would be wrapped up as the method's parameter. The empty any stands for no
// parameter.
void BaseMono::BroadcastMessage(std::string_view methodName, Engine::SendOptions options) {
    BroadcastMessage(methodName, std::any{}, options);
}
bool BaseMono::CompareTag(std::string_view tag) {
    Engine::SceneObject* go = BoundOrWarn();
    return go && go->CompareTag(tag);
}
// Looks up by a name known at run time; the template overloads serve types known at compile time.
Engine::Component* BaseMono::GetComponent(std::string_view typeName) {
    Engine::SceneObject* go = BoundOrWarn();
    return go ? go->GetComponentByTypeName(typeName) : nullptr;
}
void BaseMono::SendMessage(std::string_view methodName, const std::any& value, Engine::SendOptions options) {
    if (Engine::SceneObject* go = BoundOrWarn()) go->SendMessage(methodName, value, options);
}
void BaseMono::SendMessage(std::string_view methodName, Engine::SendOptions options) {
    SendMessage(methodName, std::any{}, options);
}
void BaseMono::SendMessageUpwards(std::string_view methodName, const std::any& value,
                                  Engine::SendOptions options) {
    if (Engine::SceneObject* go = BoundOrWarn()) go->SendMessageUpwards(methodName, value, options);
}
void BaseMono::SendMessageUpwards(std::string_view methodName, Engine::SendOptions options) {
    SendMessageUpwards(methodName, std::any{}, options);
}

// ---- class-level forwarders ----

void BaseMono::Print(std::string_view message) {
    Engine::Log::Info(message);
}

// Does nothing without a running engine or for an object already gone. A zero or negative delay
// takes the undelayed path.
void BaseMono::Destroy(Engine::Object* object, float delaySeconds) {
    Engine::Engine* e = Engine::Engine::CurrentOrNull();
    if (!e || !Engine::IsAlive(object)) return;
    if (delaySeconds > 0.f) {
        e->Destroy(object, delaySeconds);
    } else {
        e->Destroy(object);
    }
}

void BaseMono::DestroyImmediate(Engine::Object* object) {
    if (Engine::Engine* e = Engine::Engine::CurrentOrNull()) e->DestroyImmediate(object);
}

// Uses the object's own engine, not the current one.
void BaseMono::DontDestroyOnLoad(Engine::SceneObject* object) {
    if (Engine::IsAlive(object)) object->engine().KeepAcrossLoads(*object);
}

Engine::SceneObject& BaseMono::Instantiate(const Engine::Template& original) {
    return Engine::Instantiate(original);
}

// To keep the world pose, the instance is first made at the root and then moved under the parent.
// With an unrotated, unscaled parent at x = 5 and a template at x = 1, it ends at world x = 1;
// without the flag, 1 is taken as local and it ends at 6. A null parent falls back to the current
// engine.
Engine::SceneObject& BaseMono::Instantiate(const Engine::Template& original, Engine::SceneObject* parent,
                                           bool worldPositionStays) {
    if (!worldPositionStays) return Engine::Instantiate(original, parent);
    Engine::SceneObject& go =
        Engine::Instantiate(original, parent ? parent->engine() : Engine::Engine::Current());
    go.SetParent(parent, true);
    return go;
}

Engine::SceneObject& BaseMono::Instantiate(const Engine::Template& original, const glm::vec3& position,
                                           const glm::quat& rotation, Engine::SceneObject* parent) {
    Engine::SceneObject& go = Engine::Instantiate(original, parent);
    // Set after parenting, so the values given are the final world pose whatever the parent's own
    // pose is.
    go.transform().SetPosition(position);
    go.transform().SetRotation(rotation);
    return go;
}

}  // namespace Game
