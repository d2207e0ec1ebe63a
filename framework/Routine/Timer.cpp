/*
 * Takes the real time between fixed steps off timeTarget. StartCountTime only sets the state;
 * FixedUpdate then picks its phase from isStart and isComplete: idle, counting, or finished and
 * calling TimeComplete.
 */
#include "framework/Routine/Timer.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Game {

void Timer::StartCountTime(float target, std::function<void(float)> tp, std::function<void()> tc,
                           bool destroyed) {
    timeTarget = target;
    isComplete = false;
    // The first fixed step reads the clock, so time between this call and that step is not
    // counted.
    timeStart = -1.0;
    timeCur = -1.f;
    IsRunning = true;
    isDestroyed = destroyed;
    if (tp) TimeProcess = std::move(tp);
    if (tc) TimeComplete = std::move(tc);
    isStart = true;
}

float Timer::GetRemainTime() const {
    if (!IsRunning || isComplete) return -1.f;
    return timeTarget;
}

void Timer::Start() {
    sceneObject().engine().KeepAcrossLoads(sceneObject());
}

void Timer::FixedUpdate() {
    if (!isStart) return;
    if (timeStart == -1.0) timeStart = Engine::Time::realtimeSinceStartup();
    if (isComplete) {
        if (TimeComplete) {
            // Both flags are cleared before the call, so a StartCountTime made inside it can set
            // them again and keep counting.
            isStart = false;
            IsRunning = false;
            std::function<void()> complete = TimeComplete;  // the call may restart or replace it
            complete();
            if (isDestroyed) sceneObject().engine().Destroy(&sceneObject());
        }
        return;
    }
    const double now = Engine::Time::realtimeSinceStartup();
    const double elapsed = now - timeStart;
    timeStart = Engine::Time::realtimeSinceStartup();
    timeTarget -= static_cast<float>(elapsed);
    if (timeTarget > 0.f) {
        // A target of 3 reports 3, stays silent until 2 seconds are left, then reports 2. timeCur
        // starts at -1, which no value here equals, so the first one is reported.
        const float c = std::ceil(timeTarget);
        if (c != timeCur) {
            if (TimeProcess) TimeProcess(c);
            timeCur = c;
        }
    } else {
        if (TimeProcess) TimeProcess(0.f);
        isComplete = true;
    }
}

}  // namespace Game
