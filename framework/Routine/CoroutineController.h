#pragma once
// CoroutineController: the process-wide host of timed routines for code that is not itself a component.
// Its scene object survives scene loads, so a pending action survives scene switches; delays are in
// scaled game time and do not pass while the game is paused.
#include <functional>
#include <memory>

#include "engine/core/Routine.h"
#include "framework/Singleton/ComponentSingleton.h"

namespace Game {

class CoroutineInfo;

class CoroutineController final : public ComponentSingleton<CoroutineController> {
public:
    /// Calls `action` once after max(0, delay) scaled seconds, never inside this call. An absent action
    /// does nothing. The action is responsible for re-checking whatever it refers to.
    Engine::RoutineId DelayDoAction(float delay, std::function<void()> action);
    /// A pausable wrapper around `routine`, not started; nullptr for an empty routine.
    static std::shared_ptr<CoroutineInfo> CreateCoroutine(Engine::Routine routine);

protected:
    void OnInit() override;

private:
    static Engine::Routine DelayRoutine(float delay, std::function<void()> action);
};

}  // namespace Game
