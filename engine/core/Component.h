#pragma once
// Component: behaviour attached to a scene object. The engine calls its hooks; each hook says when.
#include <any>
#include <string>
#include <string_view>

#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class SceneObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object, public MethodHost {
public:
    Component() = default;
    ~Component() override;

    SceneObject& sceneObject() const { return *m_Owner; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and its scene object active in the hierarchy.
    bool isActiveAndEnabled() const;
    /// Destroy() was called on it; it goes at the end of the frame.
    bool destroyQueued() const { return m_DestroyQueued; }

    // ---- life cycle (all on the main thread) ----
    /// Once, when first added to an object active in the hierarchy (else at its first activation).
    virtual void Awake() {}
    /// Each time it becomes enabled and active; after Awake the first time.
    virtual void OnEnable() {}
    /// Once, before its first Update (or first FixedUpdate, whichever comes first).
    virtual void Start() {}
    /// Every frame while active and enabled. (Reaching these empty ones means the component's class has
    /// none of its own: the frame stops asking it.)
    virtual void Update() { m_NoUpdate = true; }
    /// Every frame after every Update and routine step of the frame.
    virtual void LateUpdate() { m_NoLateUpdate = true; }
    /// Every fixed step (Time::fixedDeltaTime of scaled time), before the physics step.
    virtual void FixedUpdate() { m_NoFixedUpdate = true; }
    /// When it stops being enabled and active, and before OnDestroy when destroyed while active.
    virtual void OnDisable() {}
    /// Once, when destroyed (also at engine shutdown), if Awake ran.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // ---- contacts, dispatched after each physics step; the other side may be destroyed by then ----
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    /// True when the class overrides any contact hook; lets physics skip the others.
    virtual bool WantsContacts() const { return false; }

    // ---- timed routines; owned by this component, killed when it is destroyed or deactivated ----
    RoutineId StartCoroutine(Routine routine, std::string name = {});
    /// Starts the routine of that name from the class's method table.
    RoutineId StartCoroutine(std::string_view methodName, const std::any& arg = {});
    void StopCoroutine(RoutineId id);
    void StopCoroutine(std::string_view methodName);
    void StopAllCoroutines();

    // ---- delayed calls by method name; they die with the component ----
    void Invoke(std::string_view methodName, float delaySeconds);
    void InvokeRepeating(std::string_view methodName, float delaySeconds, float repeatSeconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view methodName);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view methodName) const;

    /// Call target for calls by name. A relay component answers with the object it relays to.
    virtual MethodHost& MethodTarget() { return *this; }

private:
    friend class SceneObject;
    friend class Engine;
    SceneObject* m_Owner = nullptr;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_EnabledCalled = false;  ///< OnEnable ran more recently than OnDisable
    bool m_DestroyQueued = false;
    // The class has no hook of its own for these phases (found at the first call).
    bool m_NoUpdate = false;
    bool m_NoLateUpdate = false;
    bool m_NoFixedUpdate = false;
};

}  // namespace Engine
