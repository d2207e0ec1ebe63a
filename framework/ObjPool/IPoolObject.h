#pragma once
// IPoolObject: the contract of a pool-aware component on a pooled template. The pool calls OnSpawn when
// it hands the item out and OnUnspawn when it takes it back; the counts size the item's pool.
#include <memory>

#include "framework/ObjPool/PoolContext.h"

namespace Engine {
class SceneObject;
}

namespace Game::ObjPool {

class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    virtual void OnSpawn() = 0;
    virtual void OnUnspawn() = 0;
    /// Instances made when the pool is created with pre-fill.
    virtual int PreInitCountInPool() const = 0;
    /// Growth step of the pool.
    virtual int IncreaseCountInPool() const = 0;
    /// Cap of the pool; 0 or less: none.
    virtual int MaxCountInPool() const = 0;
    /// The scene object that carries the component.
    virtual Engine::SceneObject* AttachedGameObject() = 0;
    virtual const std::shared_ptr<PoolContext>& poolContext() const = 0;
    virtual void SetPoolContext(std::shared_ptr<PoolContext> context) = 0;
};

}  // namespace Game::ObjPool
