#pragma once
// Game time as the engine advances it. Read through the static accessors on the main thread.
#include <chrono>
#include <memory>

namespace Engine {

/// Source of real time in seconds. The default reads a steady clock; tests use ManualClock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
};

class SteadyClock final : public Clock {
public:
    SteadyClock() : m_Start(std::chrono::steady_clock::now()) {}
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count();
    }

private:
    std::chrono::steady_clock::time_point m_Start;
};

class ManualClock final : public Clock {
public:
    double Now() const override { return m_Now; }
    void Advance(double seconds) { m_Now += seconds; }
    void Set(double seconds) { m_Now = seconds; }

private:
    double m_Now = 0.0;
};

/// Per-engine time state. Values in seconds.
struct TimeState {
    float deltaTime = 0.f;          ///< scaled delta of this frame (0 while the time scale is 0)
    float unscaledDeltaTime = 0.f;  ///< real delta of this frame, capped at maximumDeltaTime
    float fixedDeltaTime = 0.02f;   ///< scaled seconds per fixed step
    float maximumDeltaTime = 1.f / 3.f;
    float timeScale = 1.f;
    double time = 0.0;  ///< scaled seconds since start; during a fixed step, the step's time
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    long frameCount = 0;
    bool inFixedStep = false;
};

/// Static view of the running engine's time (the engine layer's equivalent of a global Time class).
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    static void SetTimeScale(float scale);
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup();  ///< the engine clock, advances even at time scale 0
    static long frameCount();
};

}  // namespace Engine
