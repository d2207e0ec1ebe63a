#pragma once
// CoroutineInfo: a pausable wrapper around one routine, run on CoroutineController. The wrapper steps the
// wrapped routine wait by wait; while paused it waits frame by frame; Stop ends it at its next pass.
// `onFinished` is raised once when the wrapped routine ends or is stopped.
// Hold it by std::shared_ptr: the running wrapper keeps it alive.
#include <memory>

#include "engine/core/Routine.h"
#include "framework/Core/Event.h"

namespace Game {

class CoroutineInfo : public std::enable_shared_from_this<CoroutineInfo> {
public:
    using FinishedDelegate = Delegate<void()>;

    explicit CoroutineInfo(Engine::Routine routine);

    /// Starts the wrapper on CoroutineController; an empty id when already running.
    Engine::RoutineId Start();
    void Pause() { m_Paused = true; }
    void Unpause() { m_Paused = false; }
    void Stop() {
        m_Running = false;
        m_Paused = false;
    }
    bool isRunning() const { return m_Running; }
    bool isPaused() const { return m_Paused; }

    Event<> onFinished;

private:
    static Engine::Routine Wrapper(std::shared_ptr<CoroutineInfo> self);

    Engine::Routine m_Coroutine;
    bool m_Running = false;
    bool m_Paused = false;
};

}  // namespace Game
