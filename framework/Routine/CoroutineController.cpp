#include "framework/Routine/CoroutineController.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "framework/Routine/CoroutineInfo.h"

namespace Game {

void CoroutineController::OnInit() {
    sceneObject().engine().KeepAcrossLoads(sceneObject());
}

Engine::Routine CoroutineController::DelayRoutine(float delay, std::function<void()> action) {
    co_await Engine::WaitForSeconds{std::max(0.f, delay)};
    action();
}

Engine::RoutineId CoroutineController::DelayDoAction(float delay, std::function<void()> action) {
    if (!action) return {};
    return StartCoroutine(DelayRoutine(delay, std::move(action)));
}

std::shared_ptr<CoroutineInfo> CoroutineController::CreateCoroutine(Engine::Routine routine) {
    if (!routine.Valid()) return nullptr;
    return std::make_shared<CoroutineInfo>(std::move(routine));
}

}  // namespace Game
