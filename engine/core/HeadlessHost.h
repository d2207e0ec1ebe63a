#pragma once
// An engine with a manual clock and no window, for tests: each Step advances real time by dt.
#include <memory>

#include "engine/core/Engine.h"

namespace Engine {

class HeadlessHost {
public:
    explicit HeadlessHost(float fixedDeltaTime = 0.02f) {
        auto clock = std::make_unique<ManualClock>();
        m_Clock = clock.get();
        m_Engine = std::make_unique<Engine>(std::move(clock));
        m_Engine->time().fixedDeltaTime = fixedDeltaTime;
    }
    Engine& engine() { return *m_Engine; }
    ManualClock& clock() { return *m_Clock; }

    /// Runs `frames` frames of `dt` real seconds each.
    void Step(int frames = 1, double dt = 1.0 / 30.0) {
        for (int i = 0; i < frames; ++i) {
            m_Clock->Advance(dt);
            m_Engine->StepWithDelta(dt);
        }
    }
    /// Runs frames of `dt` until `seconds` of real time have passed.
    void RunFor(double seconds, double dt = 1.0 / 30.0) {
        int frames = static_cast<int>(seconds / dt + 0.5);
        Step(frames, dt);
    }

private:
    ManualClock* m_Clock = nullptr;
    std::unique_ptr<Engine> m_Engine;
};

}  // namespace Engine
