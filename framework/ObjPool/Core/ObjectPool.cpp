/*
 * Keeps instances of one template in two lists, idle and in use, and moves them between the two
 * instead of making new ones each time. Pop takes from the front of the idle list and Push appends
 * to its back, so the instance idle longest is reused first.
 */
#include "framework/ObjPool/Core/ObjectPool.h"

namespace Game::ObjPool::Core {

ObjectPool<void>::ObjectPool(TemplatePtr prefab, int increaseCount, Engine::SceneObject* idleParent,
                             int maxCount)
    : m_Prefab(std::move(prefab)),
      m_IncreaseCount(std::max(0, increaseCount)),
      m_MaxCount(std::max(0, maxCount)),
      m_IdleParent(idleParent) {}

void ObjectPool<void>::Alloc(int allocCount) {
    // Handed-out instances count towards the cap: with a cap of 10, 8 made and 5 asked for, 2 are
    // made.
    allocCount = AllowedAllocCount(allocCount, Count(), m_MaxCount);
    if (!m_Prefab) return;
    for (int i = 0; i < allocCount; ++i) {
        Engine::SceneObject& go = Engine::Instantiate(*m_Prefab, m_IdleParent.Get());
        go.SetActive(false);
        m_IdleList.emplace_back(&go);
    }
}

Engine::SceneObject* ObjectPool<void>::Pop() {
    // An idle instance destroyed meanwhile (by game code or with its holder) is not handed out.
    std::erase_if(m_IdleList, [](const Engine::Ref<Engine::SceneObject>& r) { return !r; });
    // Once the cap is reached Alloc adds nothing, so the list is tested again afterwards.
    if (m_IdleList.empty() && m_IncreaseCount > 0) Alloc(m_IncreaseCount);
    if (m_IdleList.empty()) return nullptr;
    Engine::Ref<Engine::SceneObject> taken = m_IdleList.front();
    m_UsingList.push_back(taken);
    m_IdleList.erase(m_IdleList.begin());
    taken->SetActive(true);
    return taken.Get();
}

bool ObjectPool<void>::Push(Engine::SceneObject* object) {
    if (!Engine::IsAlive(object)) return false;
    auto it = std::find_if(m_UsingList.begin(), m_UsingList.end(),
                           [object](const Engine::Ref<Engine::SceneObject>& r) { return r.Get() == object; });
    if (it == m_UsingList.end()) return false;
    object->SetActive(false);
    object->SetParent(m_IdleParent.Get(), false);
    // Copied before the erase, which invalidates the iterator.
    m_IdleList.push_back(*it);
    m_UsingList.erase(it);
    return true;
}

void ObjectPool<void>::Clear(bool deleteHolderObject) {
    // With no current engine the lists are still emptied, but nothing is destroyed.
    Engine::Engine* engine = Engine::Engine::CurrentOrNull();
    for (auto* list : {&m_IdleList, &m_UsingList}) {
        for (const auto& r : *list)
            if (r && engine) engine->DestroyImmediate(r.Get());
        list->clear();
    }
    if (deleteHolderObject && engine && m_IdleParent) engine->DestroyImmediate(m_IdleParent.Get());
}

}  // namespace Game::ObjPool::Core
