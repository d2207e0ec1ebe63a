#pragma once
// Tween: animates one property of its object from a start to an end value over a duration, after an
// optional delay, on scaled or real time, with an easing curve.
//
// The finish callback runs exactly once per play: with Completed when the tween reaches its end, or
// with TargetDestroyed when its object is destroyed first (also while inactive), so a caller waiting
// for the end is never left waiting. Stop() ends a play without completing it and without the
// callback. Begin() on a running tween stops the old play the same way.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Ease.h"

namespace Engine::UI {

enum class TweenResult { Completed, TargetDestroyed };

class Tween : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    Ease ease = Ease::Linear;
    /// A curve of its own (may overshoot); replaces `ease` when set.
    std::function<float(float)> curve;
    Style style = Style::Once;
    float duration = 1.f;
    /// Seconds to wait before moving; read when the play first updates, so it may be set after Begin().
    float delay = 0.f;
    bool ignoreTimeScale = false;
    /// Destroy this component once the play ended (completed or stopped); for one-shot tweens.
    bool autoDestroy = false;
    std::function<void(TweenResult)> onFinished;

    /// The tween whose onFinished is running.
    static Tween* current;

    float tweenFactor() const { return m_Factor; }
    bool isPlaying() const { return m_Playing && enabled(); }

    /// Plays towards the end (forward) or the start, from where it stands.
    void Play(bool forward = true);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    /// Back to the start value of the current direction, waiting out the delay again.
    void ResetToBeginning();
    /// Ends the play where it is, without completing and without the finish callback.
    void Stop();
    /// Jumps to the end and completes (the callback runs).
    void Finish();
    /// Applies the value at linear progress `factor`.
    void Sample(float factor);

    void Update() override;
    void OnDestroy() override;

protected:
    /// Applies the eased progress (0 = start value, 1 = end value; may lie outside).
    virtual void OnUpdate(float eased) = 0;
    /// Prepares a fresh play: stops the old one, factor 0, delay, forward.
    void Restart(float duration, float delay);

private:
    void Complete();
    /// Runs and clears onFinished, with `current` pointing at this tween meanwhile.
    void Notify(TweenResult result);

    float m_Factor = 0.f;
    float m_DelayLeft = 0.f;
    bool m_DelayPending = false;  ///< `delay` not yet read for this play
    float m_Direction = 1.f;
    bool m_Playing = false;
};

}  // namespace Engine::UI
