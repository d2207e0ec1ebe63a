#pragma once
// ObjPoolManager: the effect pools of the current scene, keyed by template name, under the scene object
// "[ObjPools]" (one child "pool_<template name>" per pool). Made on first use within a scene and
// destroyed with it, together with every pooled instance.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "framework/ObjPool/Core/ObjectPool.h"
#include "framework/Singleton/ComponentSingleton.h"

namespace Game::ObjPool {

class ObjPoolManager final : public ComponentSingleton<ObjPoolManager> {
public:
    using Pool = Core::ObjectPool<>;

    /// Creates the template's pool with `initCount` instances unless one of its name exists.
    void PreInitPool(const Core::TemplatePtr& prefab, int initCount);
    void PreInitPool(std::string_view prefabPath, int initCount);
    /// An instance from the template's pool (created on first use, growing one at a time).
    Engine::SceneObject* TakeOut(const Core::TemplatePtr& prefab);
    Engine::SceneObject* TakeOut(std::string_view prefabPath);
    /// Returns an instance to the pool named `poolName`, or to the pool of its own name less a trailing
    /// "(Clone)". False when there is no such pool or the pool refuses it.
    bool PutBack(Engine::SceneObject* object, std::string_view poolName = {});
    Pool* GetPool(std::string_view poolName);
    Pool* CreateNewPool(const Core::TemplatePtr& prefab, bool preInit, int preInitCount);
    Core::TemplatePtr LoadPrefab(std::string_view prefabPath);
    void Clear();

    static Engine::SceneObject* poolsHolder() { return m_PoolsHolder.Get(); }

protected:
    void OnInit() override;

private:
    inline static Engine::Ref<Engine::SceneObject> m_PoolsHolder;
    std::unordered_map<std::string, std::unique_ptr<Pool>> m_PoolDic;
};

}  // namespace Game::ObjPool
