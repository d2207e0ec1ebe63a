#pragma once
// Timed routines: C++20 coroutines stepped by the engine on the component that started them.
//
//   Engine::Routine Blink() {
//       co_await Engine::WaitForSeconds{0.5f};   // scaled time: does not pass at time scale 0
//       co_await Engine::NextFrame{};
//       co_await OtherRoutine();                   // runs the nested routine to its end
//   }
//
// A routine captures `this` of the component that owns it; it is killed when that component is
// destroyed or its scene object deactivated, so `this` is valid whenever the body runs.
// Other objects must be held as Ref<T> and checked again after every wait.
//
// g++ 12 destroys a non-trivial temporary of a co_await expression twice when the routine is killed
// while suspended there. Name such awaitables first:
//   Engine::WaitUntil ready{[ref] { return !ref; }};  co_await std::move(ready);
//   Engine::Routine sub = Fade(callback);             co_await std::move(sub);
// Waits made only of numbers (WaitForSeconds{1.f}, NextFrame{}) are safe inline.
#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace Engine {

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

class Routine;

namespace Detail {

/// What a suspended routine waits for.
struct WaitNone {};
struct WaitScaled {
    double until;
};
struct WaitReal {
    double until;
};
struct WaitFrame {
    long afterFrame;  ///< resume in a frame later than this one
};
struct WaitEnd {};
struct WaitFixed {};
struct WaitPredicate {
    std::function<bool()> ready;
};
using WaitState = std::variant<WaitNone, WaitScaled, WaitReal, WaitFrame, WaitEnd, WaitFixed, WaitPredicate>;

WaitState MakeWait(const WaitForSeconds& w);
WaitState MakeWait(const WaitForSecondsRealtime& w);
WaitState MakeWait(const NextFrame&);
WaitState MakeWait(const WaitForEndOfFrame&);
WaitState MakeWait(const WaitForFixedUpdate&);
WaitState MakeWait(WaitUntil w);
WaitState MakeWait(WaitWhile w);

struct RoutinePromise;
using RoutineHandle = std::coroutine_handle<RoutinePromise>;

struct RoutinePromise {
    WaitState wait;
    RoutineHandle child;  ///< a nested routine this one awaits, handed to the scheduler
    std::exception_ptr error;

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    template <class W>
    std::suspend_always await_transform(W w) {
        wait = MakeWait(std::move(w));
        return {};
    }
    /// `co_await nullptr`: wait for the next frame.
    std::suspend_always await_transform(std::nullptr_t) {
        wait = MakeWait(NextFrame{});
        return {};
    }
    std::suspend_always await_transform(Routine&& nested);
};

}  // namespace Detail

/// An owned coroutine. Move-only; destroying an unstarted Routine destroys its frame.
class Routine {
public:
    using promise_type = Detail::RoutinePromise;

    Routine() = default;
    explicit Routine(Detail::RoutineHandle h) : m_Handle(h) {}
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_Handle = std::exchange(other.m_Handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(m_Handle); }
    Detail::RoutineHandle Release() { return std::exchange(m_Handle, {}); }

private:
    void Reset() {
        if (m_Handle) m_Handle.destroy();
        m_Handle = {};
    }
    Detail::RoutineHandle m_Handle;
};

/// Handle of a started routine; compares by id. An empty handle (id 0) means "not started".
struct RoutineId {
    long id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineId a, RoutineId b) { return a.id == b.id; }
};

}  // namespace Engine
