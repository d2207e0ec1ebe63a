#pragma once
// BaseMono: a plain game object (scene logic, window manager, windows, views) that borrows the life cycle
// of one scene object. Bind adds a relay component, MonoDispatcher, to the scene object; the relay passes
// the engine's events to the hooks below, and the component operations are forwarded to the relay.
//
// Ownership: a BaseMono is owned by whoever created it (the scene registry, its singleton, the window
// manager), normally through std::shared_ptr; the scene object and the relay belong to the engine, and the
// relay holds only a weak link back. Routines and delayed calls started through the forwarders belong to
// the relay: they end when the relay is destroyed, and at once when the BaseMono itself is destroyed.
//
// Calls by name (Invoke, StartCoroutine by name, SendMessage) reach the method table of the BaseMono:
//   const Engine::MethodTable& Methods() const override { ...
//   MethodTableBuilder<MyScene>(BaseScene::Methods()) ... }
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Template.h"
#include "framework/Mono/IMono.h"

namespace Game {

namespace Mono {
class MonoDispatcher;
}

class BaseMono : public Mono::IMono,
                 public Engine::MethodHost,
                 public std::enable_shared_from_this<BaseMono> {
public:
    BaseMono();
    ~BaseMono() override;
    BaseMono(const BaseMono&) = delete;
    BaseMono& operator=(const BaseMono&) = delete;

    // ---- binding ----
    /// Binds to `go`: OnWakeUp runs inside the call, then OnActivated when `go` is active. A missing
    /// object, or the one already bound, is ignored. A bound object moves over (old relay removed silently).
    void Bind(Engine::SceneObject* go);
    void Bind(Engine::SceneObject& go) { Bind(&go); }
    /// Removes the relay (at the end of the frame) without running any hook; nothing when no live relay.
    void DeBind();
    /// The same as DeBind.
    void Dispose() { DeBind(); }

    // ---- hooks, empty here; see IMonoEvent for when each runs ----
    void OnWakeUp() override {}
    void OnFirstFrame() override {}
    void OnFrame() override {}
    void OnLateFrame() override {}
    void OnActivated() override {}
    void OnDeactivated() override {}
    void OnDestroyed() override {}
    void OnAppFocus(bool) override {}
    void OnAppPause(bool) override {}
    void OnAppQuit() override {}

    // ---- forwarders to the relay component ----
    Engine::RoutineId StartCoroutine(std::string_view methodName) final;
    Engine::RoutineId StartCoroutine(std::string_view methodName, const std::any& value) final;
    Engine::RoutineId StartCoroutine(Engine::Routine routine) final;
    void StopAllCoroutines() final;
    void StopCoroutine(Engine::RoutineId routine) final;
    void StopCoroutine(std::string_view methodName) final;
    void CancelInvoke(std::string_view methodName) final;
    void CancelInvoke() final;
    void Invoke(std::string_view methodName, float time) final;
    void InvokeRepeating(std::string_view methodName, float time, float repeatRate) final;
    bool IsInvoking() final;
    bool IsInvoking(std::string_view methodName) final;
    bool enabled() final;
    void SetEnabled(bool value) final;
    bool isActiveAndEnabled() final;
    /// The bound scene object; nullptr while unbound or once it is destroyed (no warning).
    Engine::SceneObject* gameObject() final;
    /// The bound scene object's tag; empty while unbound (no warning).
    std::string tag() final;
    void SetTag(const std::string& value) final;
    Engine::Transform* transform() final;
    void BroadcastMessage(std::string_view methodName, const std::any& parameter = {},
                          Engine::SendOptions options = Engine::SendOptions::RequireReceiver) final;
    void BroadcastMessage(std::string_view methodName, Engine::SendOptions options) final;
    bool CompareTag(std::string_view tag) final;
    /// A component on the bound object by its simple class name.
    Engine::Component* GetComponent(std::string_view typeName) final;
    void SendMessage(std::string_view methodName, const std::any& value = {},
                     Engine::SendOptions options = Engine::SendOptions::RequireReceiver) final;
    void SendMessage(std::string_view methodName, Engine::SendOptions options) final;
    void SendMessageUpwards(std::string_view methodName, const std::any& value = {},
                            Engine::SendOptions options = Engine::SendOptions::RequireReceiver) final;
    void SendMessageUpwards(std::string_view methodName, Engine::SendOptions options) final;
    /// The bound scene object's name; empty while unbound (no warning).
    std::string name() final;
    void SetName(const std::string& value) final;

    // ---- component look-ups on the bound object (nullptr / empty / list untouched while unbound) ----
    template <class T>
    T* GetComponent() {
        Engine::SceneObject* go = BoundOrWarn();
        return go ? go->GetComponent<T>() : nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        Engine::SceneObject* go = BoundOrWarn();
        return go ? go->GetComponentInChildren<T>(includeInactive) : nullptr;
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) {
        Engine::SceneObject* go = BoundOrWarn();
        return go ? go->GetComponentInParent<T>(includeInactive) : nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() {
        Engine::SceneObject* go = BoundOrWarn();
        return go ? go->GetComponents<T>() : std::vector<T*>{};
    }
    template <class T>
    void GetComponents(std::vector<T*>& results) {
        if (Engine::SceneObject* go = BoundOrWarn()) results = go->GetComponents<T>();
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        Engine::SceneObject* go = BoundOrWarn();
        return go ? go->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
    }
    template <class T>
    void GetComponentsInChildren(bool includeInactive, std::vector<T*>& results) {
        if (Engine::SceneObject* go = BoundOrWarn())
            results = go->GetComponentsInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) {
        std::vector<T*> out;
        CollectInParents(BoundOrWarn(), includeInactive, out);
        return out;
    }
    template <class T>
    void GetComponentsInParent(bool includeInactive, std::vector<T*>& results) {
        if (Engine::SceneObject* go = BoundOrWarn()) {
            results.clear();
            CollectInParents(go, includeInactive, results);
        }
    }

    // ---- class-level forwarders to the engine (no state) ----
    static void Print(std::string_view message);
    /// Destroys at the end of the frame (or after `delaySeconds` of scaled time).
    static void Destroy(Engine::Object* object, float delaySeconds = 0.f);
    static void DestroyImmediate(Engine::Object* object);
    static void DontDestroyOnLoad(Engine::SceneObject* object);
    template <class T>
    static T* FindObjectOfType() {
        Engine::Engine* e = Engine::Engine::CurrentOrNull();
        return e ? e->FindObjectOfType<T>() : nullptr;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType() {
        Engine::Engine* e = Engine::Engine::CurrentOrNull();
        return e ? e->FindObjectsOfType<T>() : std::vector<T*>{};
    }
    /// A new instance of a template, named "<name>(Clone)": at the root; under `parent` with the
    /// template's local pose (or its world pose kept when `worldPositionStays`); at a world position
    /// and rotation, optionally under `parent`.
    static Engine::SceneObject& Instantiate(const Engine::Template& original);
    static Engine::SceneObject& Instantiate(const Engine::Template& original, Engine::SceneObject* parent,
                                            bool worldPositionStays = false);
    static Engine::SceneObject& Instantiate(const Engine::Template& original, const glm::vec3& position,
                                            const glm::quat& rotation, Engine::SceneObject* parent = nullptr);

    /// Liveness of this plain object, for handles and delegates that refer to it.
    const std::shared_ptr<Engine::LifeToken>& Token() const { return m_Life; }
    /// The bound relay, or nullptr (unbound, or destroyed with its scene object).
    Mono::MonoDispatcher* monoDispatcher() const;

protected:
    /// The live relay, or nullptr after writing the not-bound warning.
    Mono::MonoDispatcher* RelayOrWarn();
    Engine::SceneObject* BoundOrWarn();
    void Warn() const;

private:
    friend class Mono::MonoDispatcher;
    template <class T>
    static void CollectInParents(Engine::SceneObject* go, bool includeInactive, std::vector<T*>& out) {
        for (Engine::SceneObject* o = go; o; o = o->parent()) {
            if (!includeInactive && !o->activeInHierarchy()) continue;
            for (T* t : o->GetComponents<T>()) out.push_back(t);
        }
    }

    Engine::Ref<Mono::MonoDispatcher> m_Mono;
    Engine::Ref<Engine::SceneObject> m_SceneObject;
    std::shared_ptr<Engine::LifeToken> m_Life;
};

}  // namespace Game
