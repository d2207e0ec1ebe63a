#include "framework/ObjPool/PoolHelper.h"

#include "framework/ObjPool/ObjPoolManager.h"

namespace Game {

using ObjPool::ObjPoolManager;

void PoolHelper::PreLoad(const ObjPool::Core::TemplatePtr& prefab, int count) {
    ObjPoolManager::Instance()->PreInitPool(prefab, count);
}
void PoolHelper::PreLoad(std::string_view prefabPath, int count) {
    ObjPoolManager::Instance()->PreInitPool(prefabPath, count);
}
Engine::SceneObject* PoolHelper::Pop(const ObjPool::Core::TemplatePtr& prefab) {
    return ObjPoolManager::Instance()->TakeOut(prefab);
}
Engine::SceneObject* PoolHelper::Pop(std::string_view prefabPath) {
    return ObjPoolManager::Instance()->TakeOut(prefabPath);
}
bool PoolHelper::Push(Engine::SceneObject* object) {
    ObjPoolManager* manager = ObjPoolManager::InstanceNotAutoCreate();
    return manager && manager->PutBack(object);
}

}  // namespace Game
