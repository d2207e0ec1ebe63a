#pragma once
// BaseUITween: the timed tweens and the delayed action every window inherits.
//   MoveTo / ScaleTo: a routine on the window's own object; sets `from`, waits a frame, then blends
//   towards `to` on scaled game time (clamped, or through `curve`, which may overshoot), ends exactly at
//   `to` and calls onComplete.
//   DelayDoAction: runs on the window manager's object, so it survives the window's hiding; it runs
//   only if the window's object still exists by then.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/Mono/BaseMono.h"

namespace Game::UI::Core {

class BaseUITween : public BaseMono {
public:
    enum class TweenType { Position = 0, Scale = 1 };
    /// Easing curve: progress 0..1 to blend factor. An empty curve blends linearly (clamped).
    using Curve = std::function<float(float)>;

    void MoveTo(Engine::SceneObject* target, glm::vec3 from, glm::vec3 to, float duration,
                std::function<void()> onComplete = {}, Curve curve = {});
    void ScaleTo(Engine::SceneObject* target, glm::vec3 from, glm::vec3 to, float duration,
                 std::function<void()> onComplete = {}, Curve curve = {});
    /// Runs `action` once after max(0, delay) seconds of scaled game time.
    void DelayDoAction(float delay, std::function<void()> action);

private:
    Engine::Routine _TweenRun(TweenType type, Engine::Ref<Engine::SceneObject> target, glm::vec3 from,
                              glm::vec3 to, float duration, std::function<void()> onComplete, Curve curve);
};

}  // namespace Game::UI::Core
