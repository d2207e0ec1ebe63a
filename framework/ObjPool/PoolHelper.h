#pragma once
// PoolHelper: the static facade of the effect pools (ObjPoolManager of the current scene). Every
// operation but Push makes the manager on first use; Push never does (without one it gives false).
#include <string_view>

#include "framework/ObjPool/Core/ObjectPool.h"

namespace Game {

class PoolHelper {
public:
    static void PreLoad(const ObjPool::Core::TemplatePtr& prefab, int count);
    static void PreLoad(std::string_view prefabPath, int count);
    static Engine::SceneObject* Pop(const ObjPool::Core::TemplatePtr& prefab);
    static Engine::SceneObject* Pop(std::string_view prefabPath);
    static bool Push(Engine::SceneObject* object);
};

}  // namespace Game
