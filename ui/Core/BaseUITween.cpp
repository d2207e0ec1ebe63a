/*
 * Moves or scales an object over time and runs actions after a delay. MoveTo and ScaleTo differ
 * only in the type they hand to _TweenRun, which advances once a frame and writes each value
 * through SetTweenResult. DelayDoAction uses no routine of its own but hands the action to the
 * manager's object.
 */
#include "ui/Core/BaseUITween.h"

#include <algorithm>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/ui/DelayedAction.h"
#include "ui/Core/UIManager.h"

namespace Game::UI::Core {

namespace {
// The target can vanish during a tween; the write is then skipped, while the routine runs on and
// still reports completion.
void SetTweenResult(BaseUITween::TweenType type, Engine::SceneObject* target, const glm::vec3& value) {
    if (!target) return;
    if (type == BaseUITween::TweenType::Position) {
        target->transform().SetLocalPosition(value);
    } else {
        target->transform().SetLocalScale(value);
    }
}
}  // namespace

void BaseUITween::MoveTo(Engine::SceneObject* target, glm::vec3 from, glm::vec3 to, float duration,
                         std::function<void()> onComplete, Curve curve) {
    StartCoroutine(_TweenRun(TweenType::Position, Engine::Ref<Engine::SceneObject>(target), from, to,
                             duration, std::move(onComplete), std::move(curve)));
}

void BaseUITween::ScaleTo(Engine::SceneObject* target, glm::vec3 from, glm::vec3 to, float duration,
                          std::function<void()> onComplete, Curve curve) {
    StartCoroutine(_TweenRun(TweenType::Scale, Engine::Ref<Engine::SceneObject>(target), from, to, duration,
                             std::move(onComplete), std::move(curve)));
}

Engine::Routine BaseUITween::_TweenRun(TweenType type, Engine::Ref<Engine::SceneObject> target,
                                       glm::vec3 from, glm::vec3 to, float duration,
                                       std::function<void()> onComplete, Curve curve) {
    // With nothing to animate, onComplete still runs, so a caller waiting for it goes on.
    if (!target) {
        if (onComplete) onComplete();
        co_return;
    }
    // Keeps the division below valid for a zero or negative duration, which becomes a speed of
    // 10000.
    duration = std::max(duration, 0.0001f);
    const float speed = 1.f / duration;
    float progress = 0.f;
    SetTweenResult(type, target.Get(), from);
    co_await Engine::NextFrame{};
    for (;;) {
        progress += Engine::Time::deltaTime() * speed;
        // The curve gets the raw progress, which can pass 1 on the last step: steps of 0.4 give
        // 0.4, 0.8, 1.2. Only the linear blend clamps.
        const glm::vec3 value = curve ? from + (to - from) * curve(progress)
                                      : from + (to - from) * std::clamp(progress, 0.f, 1.f);
        SetTweenResult(type, target.Get(), value);
        if (progress >= 1.f) break;
        co_await Engine::NextFrame{};
    }
    // Replaces whatever the last curve step produced with the exact end value before onComplete
    // sees it.
    SetTweenResult(type, target.Get(), to);
    if (onComplete) onComplete();
}

void BaseUITween::DelayDoAction(float delay, std::function<void()> action) {
    if (!action) return;
    UIManager* manager = UIManager::Instance();
    Engine::Ref<Engine::SceneObject> self(gameObject());
    Engine::UI::DelayedActions::Run(
        std::max(0.f, delay),
        [self, action = std::move(action)] {
            if (self) action();
        },
        false, manager->gameObject());
}

}  // namespace Game::UI::Core
