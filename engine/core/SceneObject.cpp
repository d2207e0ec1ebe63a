/*
 * Keeps the scene tree consistent and passes activation and named messages through it. Changes to
 * the active flag or the parent follow one order: links and cached flags are updated for the whole
 * subtree first, and only then do component callbacks run, so callbacks see the finished state.
 * Callbacks may change the tree or the component list, which is why loops that call out use
 * indexes, copies or an explicit stack. The engine does the waking, enabling and registering of
 * components.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Engine {

SceneObject::SceneObject(Engine& engine, std::string name)
    : m_Engine(engine), m_Name(std::move(name)), m_Transform(*this) {}

SceneObject::~SceneObject() {
    // Runs before the members are destroyed, so the object is already marked when its components
    // go.
    MarkDead();
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error(Format("SceneObject.SetLayer: layer {0} outside 0..31", layer));
        return;
    }
    m_Layer = layer;
}

void SceneObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (SceneObject* child : m_Children) child->SetLayerRecursively(layer);
}

void SceneObject::RefreshActiveInTree() {
    // Reads the parent's cached flag, so a parent has to be refreshed before its children.
    const bool inTree = m_ActiveSelf && (!m_Parent || m_Parent->m_ActiveInTree);
    if (inTree == m_ActiveInTree) return;  // the subtree below already agrees
    m_ActiveInTree = inTree;
    for (SceneObject* child : m_Children) child->RefreshActiveInTree();
}

void SceneObject::SetActive(bool active) {
    if (m_ActiveSelf == active) return;
    // The effective state can stay the same, for example under an inactive parent or on a dead
    // object; then no callbacks run.
    bool before = activeInHierarchy();
    m_ActiveSelf = active;
    RefreshActiveInTree();
    bool after = activeInHierarchy();
    if (before != after) ActivationChanged(after);
}

void SceneObject::ActivationChanged(bool nowActive) {
    // Components first, then children: parents wake and enable before their children.
    for (size_t i = 0; i < m_Components.size(); ++i) {
        // The component is reached through its own allocation, so the reference survives a
        // callback that adds components and moves the vector's storage.
        Component& c = *m_Components[i];
        if (!c.IsAlive() || c.m_DestroyQueued) continue;
        if (nowActive) {
            m_Engine.AwakeAndEnable(c);
        } else {
            if (c.m_EnabledCalled) {
                // Cleared before the call, so a nested deactivation from within OnDisable does not
                // call it twice.
                c.m_EnabledCalled = false;
                Engine::Guard("OnDisable", [&] { c.OnDisable(); });
            }
            m_Engine.StopAllRoutines(c);
        }
    }
    // A copy, because callbacks may reparent or reorder children during the walk.
    std::vector<SceneObject*> children = m_Children;
    for (SceneObject* child : children) {
        // A child that is switched off itself was inactive before and after, so its subtree is
        // skipped.
        if (child->IsAlive() && child->m_ActiveSelf) child->ActivationChanged(nowActive);
    }
}

SceneObject* SceneObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return m_Children[static_cast<size_t>(index)];
}

// For "a/b" the first pass matches "a" and leaves "b"; the second matches "b" and leaves nothing.
// There is no backtracking: if two children are named "a" and only the second has a "b", the
// result is null. Inactive children are found too, and an empty path gives null.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* node = this;
    while (!path.empty() && node) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (SceneObject* child : node->m_Children)
            if (child->IsAlive() && child->m_Name == part) {
                next = child;
                break;
            }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(node == this ? nullptr : node);
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == m_Parent) return;
    // A cycle would make the parent walks and subtree recursions endless.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Log::Error(Format("SceneObject.SetParent: '{0}' cannot become a child of its own subtree", m_Name));
        return;
    }
    bool before = activeInHierarchy();
    // The world pose has to be read while the old parent is still linked.
    glm::vec3 pos = m_Transform.position();
    glm::quat rot = m_Transform.rotation();
    glm::vec3 scale = m_Transform.lossyScale();
    if (m_Parent) std::erase(m_Parent->m_Children, this);
    m_Parent = parent;
    if (parent) {
        parent->m_Children.push_back(this);
        // Only a root's flag counts in keptAcrossLoads, so a child gives its own up.
        m_KeepAcrossLoads = false;
    }
    // The cached world pose still belongs to the old parent chain.
    m_Transform.Changed();
    RefreshActiveInTree();
    if (worldPositionStays) {
        m_Transform.SetPosition(pos);
        m_Transform.SetRotation(rot);
        glm::vec3 parentScale = parent ? parent->transform().lossyScale() : glm::vec3(1.f);
        // World scale 6 under a parent of scale 2 becomes local scale 3. The floor avoids dividing
        // by a zero parent scale.
        m_Transform.SetLocalScale(scale / glm::max(parentScale, glm::vec3(1e-6f)));
    }
    bool after = activeInHierarchy();
    if (before != after) ActivationChanged(after);
}

int SceneObject::GetSiblingIndex() const {
    if (!m_Parent) return 0;
    auto it = std::find(m_Parent->m_Children.begin(), m_Parent->m_Children.end(), this);
    return static_cast<int>(it - m_Parent->m_Children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!m_Parent) return;
    auto& siblings = m_Parent->m_Children;
    // Removal comes first, so the index refers to the list without this object: in A, B, C, moving
    // A to 2 gives B, C, A, and an index of 9 is clamped to the same place.
    std::erase(siblings, this);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

// An object does not count as its own child; SetParent tests that case separately.
bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = m_Parent; o; o = o->m_Parent)
        if (o == &ancestor) return true;
    return false;
}

bool SceneObject::keptAcrossLoads() const {
    const SceneObject* root = this;
    while (root->m_Parent) root = root->m_Parent;
    return root->m_KeepAcrossLoads;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Owner, storage and registration are in place before Awake, which may already use them.
    c.m_Owner = this;
    m_Components.push_back(std::move(component));
    m_Engine.RegisterComponent(c);
    if (activeInHierarchy()) m_Engine.AwakeAndEnable(c);
}

Component* SceneObject::GetComponentByTypeName(std::string_view simpleName) const {
    for (const auto& c : m_Components) {
        if (c->m_DestroyQueued) continue;
        // Compares the component's most derived type, so the name of a base class does not match.
        if (SimpleName(DemangledName(typeid(*c))) == simpleName) return c.get();
    }
    return nullptr;
}

bool SceneObject::CallOnComponents(std::string_view method, const std::any& arg) {
    bool any = false;
    for (size_t i = 0; i < m_Components.size(); ++i) {
        Component* c = m_Components[i].get();
        if (!c->IsAlive() || c->m_DestroyQueued) continue;
        MethodHost& target = c->MethodTarget();
        if (const auto* fn = target.Methods().FindCall(method)) {
            // Set before the call, so a handler that fails still counts as a receiver.
            any = true;
            Engine::Guard("SendMessage", [&] { (*fn)(target, arg); });
        }
    }
    return any;
}

bool SceneObject::SendMessage(std::string_view method, const std::any& arg, SendOptions options) {
    bool any = CallOnComponents(method, arg);
    if (!any && options == SendOptions::RequireReceiver)
        Log::Error(Format("SendMessage {0} has no receiver! (object '{1}')", method, m_Name));
    return any;
}

void SceneObject::BroadcastMessage(std::string_view method, const std::any& arg, SendOptions options) {
    bool any = false;
    std::vector<SceneObject*> stack{this};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        // An inactive object cuts off its whole subtree, this object included.
        if (!o->IsAlive() || !o->activeInHierarchy()) continue;
        any |= o->CallOnComponents(method, arg);
        // Pushed in reverse so that the first child is popped first, giving parent-before-child
        // order. The children are read after the call and include those a handler has just added.
        for (auto it = o->m_Children.rbegin(); it != o->m_Children.rend(); ++it) stack.push_back(*it);
    }
    if (!any && options == SendOptions::RequireReceiver)
        Log::Error(Format("BroadcastMessage {0} has no receiver! (object '{1}')", method, m_Name));
}

void SceneObject::SendMessageUpwards(std::string_view method, const std::any& arg, SendOptions options) {
    bool any = false;
    // Unlike a broadcast, this climb does not test activity, so inactive ancestors receive the
    // message.
    for (SceneObject* o = this; o; o = o->m_Parent) any |= o->CallOnComponents(method, arg);
    if (!any && options == SendOptions::RequireReceiver)
        Log::Error(Format("SendMessage {0} has no receiver! (object '{1}')", method, m_Name));
}

}  // namespace Engine
