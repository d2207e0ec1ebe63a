#pragma once
// PoolManager: pools of pool-aware items (IPoolObject) keyed by an id made from the template path. Each
// handed-out item carries a PoolContext whose putback returns it here.
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "framework/ObjPool/Core/ObjectPool.h"
#include "framework/ObjPool/IPoolObject.h"
#include "framework/Singleton/ComponentSingleton.h"

namespace Game::ObjPool {

class PoolManager final : public ComponentSingleton<PoolManager> {
public:
    using Pool = Core::ObjectPool<IPoolObject>;

    void PreInitPool(std::string_view prefabPath);
    /// An item from the path's pool (created without pre-fill on first use); nullptr when exhausted.
    IPoolObject* TakeOut(std::string_view prefabPath);
    bool PutBack(IPoolObject* item);
    Pool* GetPool(int poolId);
    Pool* CreateNewPool(int poolId, std::string_view prefabPath, bool preInit);
    /// A hash of the path, stable within the run; an empty path is logged and gives 0.
    static int GeneratePoolId(std::string_view prefabPath);
    Core::TemplatePtr LoadPrefab(std::string_view prefabPath);
    void Clear();

protected:
    void OnInit() override;

private:
    inline static Engine::Ref<Engine::SceneObject> m_PoolsHolder;
    std::unordered_map<int, std::unique_ptr<Pool>> m_PoolsDic;
};

}  // namespace Game::ObjPool
