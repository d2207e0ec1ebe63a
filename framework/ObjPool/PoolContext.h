#pragma once
// PoolContext: what a handed-out pool-aware item carries: the id of the pool it came from and the
// function that returns it there (cleared after a successful return).
#include <functional>

namespace Game::ObjPool {

class IPoolObject;

struct PoolContext {
    int poolId = 0;
    std::function<bool(IPoolObject*)> putback;
};

}  // namespace Game::ObjPool
