/*
 * Advances a linear factor between 0 and 1 each frame and hands its eased value to OnUpdate of the
 * derived class. Restart sets up a play and Play starts it; Update then waits out the delay, moves
 * the factor and ends in Complete unless the style repeats. m_Playing guards the finish callback,
 * so each way of ending a play clears it before anything else can react.
 */
#include "engine/ui/Tween.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace Engine::UI {

Tween* Tween::current = nullptr;

void Tween::Play(bool forward) {
    m_Direction = forward ? 1.f : -1.f;
    m_Playing = true;
    SetEnabled(true);
}

void Tween::ResetToBeginning() {
    m_DelayLeft = delay;
    m_DelayPending = false;
    m_Factor = m_Direction > 0.f ? 0.f : 1.f;
    Sample(m_Factor);
}

void Tween::Stop() {
    // Cleared before Destroy, so that OnDestroy finds no play to report.
    m_Playing = false;
    SetEnabled(false);
    if (autoDestroy) sceneObject().engine().Destroy(this);
}

void Tween::Finish() {
    if (!m_Playing) return;
    m_Factor = m_Direction > 0.f ? 1.f : 0.f;
    Sample(m_Factor);
    Complete();
}

void Tween::Restart(float newDuration, float newDelay) {
    Stop();
    onFinished = nullptr;
    duration = newDuration;
    delay = newDelay;
    m_Direction = 1.f;
    m_Factor = 0.f;
    m_DelayLeft = 0.f;
    m_DelayPending = true;
}

void Tween::Sample(float factor) {
    float eased = curve ? curve(std::clamp(factor, 0.f, 1.f)) : Evaluate(ease, factor);
    OnUpdate(eased);
}

void Tween::Complete() {
    m_Playing = false;
    SetEnabled(false);
    if (autoDestroy) sceneObject().engine().Destroy(this);
    // Comes last, so that a callback may start this tween again without the new play being
    // switched off here.
    Notify(TweenResult::Completed);
}

void Tween::Notify(TweenResult result) {
    if (!onFinished) return;
    // Moved out before the call, so that a new onFinished set by the callback survives. `current`
    // is put back afterwards because one callback may finish another tween.
    auto fn = std::move(onFinished);
    onFinished = nullptr;
    Tween* previous = current;
    current = this;
    fn(result);
    current = previous;
}

void Tween::Update() {
    if (!m_Playing) return;
    float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (m_DelayPending) {
        m_DelayLeft = delay;
        m_DelayPending = false;
    }
    if (m_DelayLeft > 0.f) {
        m_DelayLeft -= dt;
        if (m_DelayLeft > 0.f) return;
        // Time beyond the delay already moves the tween: with 0.01 left, a frame of 0.016 passes
        // on 0.006.
        dt = -m_DelayLeft;
        m_DelayLeft = 0.f;
    }
    const float step = duration > 0.f ? dt / duration : 1000.f;
    m_Factor += step * m_Direction;
    if (style == Style::Loop) {
        // The test is strict, so a factor of exactly 1 still shows the end value, while 1.25 wraps
        // to 0.25.
        if (m_Factor > 1.f) m_Factor -= std::floor(m_Factor);
        if (m_Factor < 0.f) m_Factor += std::ceil(-m_Factor);
    } else if (style == Style::PingPong) {
        if (m_Factor > 1.f) {
            m_Factor = 2.f - m_Factor;
            m_Direction = -1.f;
        } else if (m_Factor < 0.f) {
            m_Factor = -m_Factor;
            m_Direction = 1.f;
        }
        m_Factor = std::clamp(m_Factor, 0.f, 1.f);
    }
    if (style == Style::Once && (m_Direction > 0.f ? m_Factor >= 1.f : m_Factor <= 0.f)) {
        m_Factor = std::clamp(m_Factor, 0.f, 1.f);
        Sample(m_Factor);
        Complete();
        return;
    }
    Sample(m_Factor);
}

void Tween::OnDestroy() {
    if (!m_Playing) return;
    m_Playing = false;
    Notify(TweenResult::TargetDestroyed);
}

}  // namespace Engine::UI
