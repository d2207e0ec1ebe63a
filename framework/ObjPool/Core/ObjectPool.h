#pragma once
// Pools of instances of one template.
//   ObjectPool<>  (ObjectPool<void>): plain scene objects, as the effect pools keep them.
//   ObjectPool<T>: items found on each instance as the pool-aware component T (every pool of the game
//                  uses T = IPoolObject); the pool calls OnSpawn / OnUnspawn.
// Idle instances are deactivated children of the pool's holder; a handed-out one stays a child of the
// holder until its taker places it. Growth (when the pool runs dry) and cap (on all instances made):
// 0 or less means none. Main thread only.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Template.h"

namespace Game::ObjPool::Core {

using TemplatePtr = std::shared_ptr<Engine::Template>;

/// How many of `allocCount` new instances a pool holding `count` may make under `maxCount` (0: no cap).
inline int AllowedAllocCount(int allocCount, int count, int maxCount) {
    if (maxCount <= 0) return allocCount;
    return std::max(0, std::min(allocCount, maxCount - count));
}

template <class T = void>
class ObjectPool;

template <>
class ObjectPool<void> {
public:
    ObjectPool(TemplatePtr prefab, int increaseCount, Engine::SceneObject* idleParent, int maxCount);

    /// Makes up to `allocCount` idle instances, within the cap.
    void Alloc(int allocCount);
    /// The first idle instance, activated (growing the pool when dry); nullptr when none can be had.
    Engine::SceneObject* Pop();
    /// Takes back an instance this pool handed out; false for anything else (pushed twice, foreign, gone).
    bool Push(Engine::SceneObject* object);
    /// Destroys every instance at once, and the holder too when asked.
    void Clear(bool deleteHolderObject);
    /// Idle plus handed out.
    int Count() const { return static_cast<int>(m_IdleList.size() + m_UsingList.size()); }
    int idleCount() const { return static_cast<int>(m_IdleList.size()); }
    int usingCount() const { return static_cast<int>(m_UsingList.size()); }
    const TemplatePtr& prefab() const { return m_Prefab; }
    Engine::SceneObject* idleParent() const { return m_IdleParent.Get(); }

private:
    TemplatePtr m_Prefab;
    int m_IncreaseCount = 0;
    int m_MaxCount = 0;
    Engine::Ref<Engine::SceneObject> m_IdleParent;
    std::vector<Engine::Ref<Engine::SceneObject>> m_IdleList;
    std::vector<Engine::Ref<Engine::SceneObject>> m_UsingList;
};

template <class T>
class ObjectPool {
public:
    ObjectPool(TemplatePtr prefab, int increaseCount, Engine::SceneObject* idleParent, int maxCount)
        : m_Prefab(std::move(prefab)),
          m_IncreaseCount(std::max(0, increaseCount)),
          m_MaxCount(std::max(0, maxCount)),
          m_IdleParent(idleParent) {}

    /// Makes up to `allocCount` idle items. An instance without T is a set-up fault: it throws
    /// std::logic_error "ObjectPool<T> : Alloc() : T is null! T = T", leaving that instance idle.
    void Alloc(int allocCount) {
        allocCount = AllowedAllocCount(allocCount, Count(), m_MaxCount);
        if (!m_Prefab) return;
        for (int i = 0; i < allocCount; ++i) {
            Engine::SceneObject& go = Engine::Instantiate(*m_Prefab, m_IdleParent.Get());
            if (!m_HasPrefabScale) {
                m_PrefabScale = go.transform().localScale();  // the template's own scale, as built
                m_HasPrefabScale = true;
            }
            go.SetActive(false);
            T* item = go.GetComponent<T>();
            if (!item) {
                const std::string type = Engine::TypeName<T>();
                throw std::logic_error(
                    Engine::Format("ObjectPool<{0}> : Alloc() : T is null! T = {0}", type));
            }
            m_IdleList.push_back(
                Item{item, Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(item))});
        }
    }

    /// The first idle item: OnSpawn, then its object activated. nullptr when the pool is exhausted.
    T* Pop() {
        std::erase_if(m_IdleList, [](const Item& i) { return !i.alive(); });
        if (m_IdleList.empty() && m_IncreaseCount > 0) Alloc(m_IncreaseCount);
        if (m_IdleList.empty()) return nullptr;
        Item item = m_IdleList.front();
        m_UsingList.push_back(item);
        m_IdleList.erase(m_IdleList.begin());
        item.item->OnSpawn();
        if (Engine::SceneObject* go = item.item->AttachedGameObject()) go->SetActive(true);
        return item.item;
    }

    /// Takes back an item this pool handed out: OnUnspawn, deactivated, placed at the origin with the
    /// template's scale, back under the holder. False for anything else.
    bool Push(T* item) {
        if (!item) return false;
        auto it = std::find_if(m_UsingList.begin(), m_UsingList.end(),
                               [item](const Item& i) { return i.item == item; });
        if (it == m_UsingList.end() || !it->alive()) return false;
        item->OnUnspawn();
        if (Engine::SceneObject* go = item->AttachedGameObject()) {
            go->SetActive(false);
            go->transform().SetPosition(glm::vec3(0.f));
            go->transform().SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
            go->transform().SetLocalScale(m_PrefabScale);
            go->SetParent(m_IdleParent.Get(), false);
        }
        Item taken = *it;
        m_UsingList.erase(it);
        m_IdleList.push_back(taken);
        return true;
    }

    /// Destroys every item's object at once, and the holder too when asked.
    void Clear(bool deleteHolderObject) {
        Engine::Engine* engine = Engine::Engine::CurrentOrNull();
        for (auto* list : {&m_IdleList, &m_UsingList}) {
            for (const Item& i : *list)
                if (i.alive() && engine) engine->DestroyImmediate(i.item->AttachedGameObject());
            list->clear();
        }
        if (deleteHolderObject && engine && m_IdleParent) engine->DestroyImmediate(m_IdleParent.Get());
    }

    int Count() const { return static_cast<int>(m_IdleList.size() + m_UsingList.size()); }
    int idleCount() const { return static_cast<int>(m_IdleList.size()); }
    int usingCount() const { return static_cast<int>(m_UsingList.size()); }
    const TemplatePtr& prefab() const { return m_Prefab; }

private:
    struct Item {
        T* item = nullptr;
        Engine::Ref<Engine::Component> component;  ///< liveness of the item
        bool alive() const { return item && component; }
    };

    TemplatePtr m_Prefab;
    int m_IncreaseCount = 0;
    int m_MaxCount = 0;
    Engine::Ref<Engine::SceneObject> m_IdleParent;
    glm::vec3 m_PrefabScale{1.f};
    bool m_HasPrefabScale = false;
    std::vector<Item> m_IdleList;
    std::vector<Item> m_UsingList;
};

}  // namespace Game::ObjPool::Core
