#pragma once
// SceneObject: a node of the scene with a transform, children and owned components.
// The engine owns every scene object; destroy with Engine::Destroy (deferred to the end of the frame).
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Engine {

class Engine;

enum class SendOptions { RequireReceiver, DontRequireReceiver };

class SceneObject final : public Object {
public:
    SceneObject(Engine& engine, std::string name);
    ~SceneObject() override;

    Engine& engine() const { return m_Engine; }
    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }
    /// Layer index 0..31; see Layers for names.
    int layer() const { return m_Layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    Transform& transform() { return m_Transform; }
    const Transform& transform() const { return m_Transform; }

    bool activeSelf() const { return m_ActiveSelf; }
    /// Active itself and every ancestor active (kept current by SetActive and SetParent, so the frame's
    /// many asks cost no walk up the tree).
    bool activeInHierarchy() const { return m_ActiveInTree && IsAlive(); }
    /// Activation runs Awake/OnEnable (or OnDisable) on the subtree's components at once.
    void SetActive(bool active);

    SceneObject* parent() const { return m_Parent; }
    const std::vector<SceneObject*>& children() const { return m_Children; }
    int childCount() const { return static_cast<int>(m_Children.size()); }
    SceneObject* GetChild(int index) const;
    /// First direct child with that name; a path "a/b" walks down.
    SceneObject* FindChild(std::string_view path) const;
    /// Reparents; with worldPositionStays the world pose is kept, otherwise the local one.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const SceneObject& ancestor) const;

    // ---- components ----
    /// Adds and, on an active object, runs Awake and OnEnable before returning.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_DestroyQueued) return t;
        return nullptr;
    }
    template <class T>
    T& GetOrAddComponent() {
        if (T* t = GetComponent<T>()) return *t;
        return AddComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_DestroyQueued) out.push_back(t);
        return out;
    }
    /// This object first, then its descendants depth-first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (SceneObject* child : m_Children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    /// This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* o = this; o; o = o->m_Parent) {
            if (!includeInactive && !o->activeInHierarchy()) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    Component* GetComponentByTypeName(std::string_view simpleName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return m_Components; }

    // ---- messages by method name ----
    /// Calls the method on every component of this object that declares it; false when none did.
    bool SendMessage(std::string_view method, const std::any& arg = {},
                     SendOptions options = SendOptions::RequireReceiver);
    /// This object and all its active descendants.
    void BroadcastMessage(std::string_view method, const std::any& arg = {},
                          SendOptions options = SendOptions::RequireReceiver);
    /// This object and its ancestors.
    void SendMessageUpwards(std::string_view method, const std::any& arg = {},
                            SendOptions options = SendOptions::RequireReceiver);

    bool destroyQueued() const { return m_DestroyQueued; }
    bool keptAcrossLoads() const;

private:
    friend class Engine;
    friend class Component;
    void Attach(std::unique_ptr<Component> component);
    void ActivationChanged(bool nowActive);
    /// Recomputes the cached active state of this object and its subtree from the parent's.
    void RefreshActiveInTree();
    bool CallOnComponents(std::string_view method, const std::any& arg);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (SceneObject* child : m_Children) child->CollectInChildren<T>(out, includeInactive);
    }

    Engine& m_Engine;
    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInTree = true;  ///< m_ActiveSelf and every ancestor's
    bool m_DestroyQueued = false;
    bool m_KeepAcrossLoads = false;
    SceneObject* m_Parent = nullptr;
    std::vector<SceneObject*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    Transform m_Transform;
};

}  // namespace Engine
