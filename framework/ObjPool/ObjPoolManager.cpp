#include "framework/ObjPool/ObjPoolManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/Resource/ResourceManager.h"

namespace Game::ObjPool {

namespace {
constexpr std::string_view kCloneSuffix = "(Clone)";
}

void ObjPoolManager::OnInit() {
    Engine::Engine& engine = sceneObject().engine();
    Engine::SceneObject* holder = engine.Find("[ObjPools]");
    m_PoolsHolder = holder ? holder : &engine.CreateObject("[ObjPools]");
}

ObjPoolManager::Pool* ObjPoolManager::GetPool(std::string_view poolName) {
    if (poolName.empty()) return nullptr;
    auto it = m_PoolDic.find(std::string(poolName));
    if (it == m_PoolDic.end()) return nullptr;
    if (!it->second) {
        m_PoolDic.erase(it);
        return nullptr;
    }
    return it->second.get();
}

ObjPoolManager::Pool* ObjPoolManager::CreateNewPool(const Core::TemplatePtr& prefab, bool preInit,
                                                    int preInitCount) {
    if (!prefab || !prefab->IsAlive()) {
        Engine::Log::Info("ObjPoolManager : CreateNewPool() : prefab is null!");
        return nullptr;
    }
    Engine::SceneObject& holder = sceneObject().engine().CreateObject("pool_" + prefab->name());
    holder.SetParent(m_PoolsHolder.Get(), true);
    auto pool = std::make_unique<Pool>(prefab, 1, &holder, 0);
    if (preInit) pool->Alloc(preInitCount);
    Pool* raw = pool.get();
    m_PoolDic[prefab->name()] = std::move(pool);
    return raw;
}

Core::TemplatePtr ObjPoolManager::LoadPrefab(std::string_view prefabPath) {
    return ResourceManager::Instance()->Load<Engine::Template>(prefabPath);
}

void ObjPoolManager::PreInitPool(const Core::TemplatePtr& prefab, int initCount) {
    if (!prefab || !prefab->IsAlive() || GetPool(prefab->name())) return;
    CreateNewPool(prefab, true, initCount);
}

void ObjPoolManager::PreInitPool(std::string_view prefabPath, int initCount) {
    PreInitPool(LoadPrefab(prefabPath), initCount);
}

Engine::SceneObject* ObjPoolManager::TakeOut(const Core::TemplatePtr& prefab) {
    if (!prefab || !prefab->IsAlive()) return nullptr;
    if (Pool* pool = GetPool(prefab->name())) return pool->Pop();
    Pool* pool = CreateNewPool(prefab, false, 1);
    return pool ? pool->Pop() : nullptr;
}

Engine::SceneObject* ObjPoolManager::TakeOut(std::string_view prefabPath) {
    return TakeOut(LoadPrefab(prefabPath));
}

bool ObjPoolManager::PutBack(Engine::SceneObject* object, std::string_view poolName) {
    if (!Engine::IsAlive(object)) return false;
    std::string name(poolName.empty() ? std::string_view(object->name()) : poolName);
    if (name.size() >= kCloneSuffix.size() && name.ends_with(kCloneSuffix))
        name.resize(name.size() - kCloneSuffix.size());
    Pool* pool = GetPool(name);
    return pool && pool->Push(object);
}

void ObjPoolManager::Clear() {
    for (auto& [name, pool] : m_PoolDic)
        if (pool) pool->Clear(false);
    m_PoolDic.clear();
}

}  // namespace Game::ObjPool
