#pragma once
// The routines of one engine: each is owned by the component that started it, stepped at the frame's
// routine points (after Update, at the end of the frame, after each fixed step) and stopped by handle,
// by name, with its owner or when its owner is destroyed. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"

namespace Engine {

class Clock;
class Component;
struct LifeToken;
struct TimeState;

class RoutineRunner {
public:
    /// Where in the frame the routines are stepped; each wait is ready at its own point.
    enum class Phase { Frame, EndOfFrame, Fixed };

    /// Reads the engine's time and real-time clock; both outlive the runner.
    RoutineRunner(const TimeState& time, const Clock& clock);
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    /// Runs the routine at once up to its first wait, then at the points its waits name.
    RoutineId Start(Component& owner, Routine routine, std::string name);
    void Stop(const Component& owner, RoutineId id);
    void StopNamed(const Component& owner, std::string_view name);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineId id) const;

    /// Steps every routine whose wait is ready at this point; frees the finished ones.
    void Run(Phase phase);
    /// Frees the frames of stopped routines (with what they captured) that are not running now.
    void FreeStopped();
    /// Frees every routine (engine destruction).
    void Clear();

private:
    struct Entry;
    void Step(Entry& entry, Phase phase);

    const TimeState& m_Time;
    const Clock& m_Clock;
    std::vector<std::unique_ptr<Entry>> m_Routines;
    long m_NextId = 1;
};

}  // namespace Engine
