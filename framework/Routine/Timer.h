#pragma once
// Timer: a countdown on real (unscaled) time, advanced at each fixed step. It reports the whole seconds
// left (rounded up) each time that value changes, 0 in the step the count runs out, and calls its
// completion one step later. Real time that passes while no fixed step runs (time scale 0) is taken off
// all at once at the next step: the reports pause, the countdown does not. Keeps its scene object across
// scene loads; optionally destroys it after completion.
#include <functional>

#include "engine/core/Component.h"

namespace Game {

class Timer final : public Engine::Component {
public:
    /// Progress report: the whole seconds left.
    std::function<void(float)> TimeProcess;
    std::function<void()> TimeComplete;
    /// Counting, or completed but its completion not yet called.
    bool IsRunning = false;

    /// (Re)starts at once. An absent callable keeps the one stored before.
    void StartCountTime(float target, std::function<void(float)> tp, std::function<void()> tc,
                        bool destroyed);
    /// Seconds left (fractional); -1 when not running or completed.
    float GetRemainTime() const;

    void Start() override;
    void FixedUpdate() override;

private:
    float timeTarget = 0.f;   ///< seconds left
    double timeStart = -1.0;  ///< real-time clock at the previous step; -1 = not yet read
    float timeCur = -1.f;     ///< the last whole-second value reported
    bool isStart = false;
    bool isComplete = false;
    bool isDestroyed = true;  ///< destroy the scene object when finished
};

}  // namespace Game
