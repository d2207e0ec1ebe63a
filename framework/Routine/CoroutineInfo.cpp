#include "framework/Routine/CoroutineInfo.h"

#include <exception>
#include <utility>
#include <variant>

#include "engine/core/Time.h"
#include "framework/Routine/CoroutineController.h"

namespace Game {
namespace {

/// Owns a released coroutine frame until the wrapper ends.
struct FrameOwner {
    Engine::Detail::RoutineHandle handle;
    ~FrameOwner() {
        if (handle) handle.destroy();
    }
};

}  // namespace

CoroutineInfo::CoroutineInfo(Engine::Routine routine) : m_Coroutine(std::move(routine)) {}

Engine::RoutineId CoroutineInfo::Start() {
    if (m_Running) return {};
    m_Running = true;
    return CoroutineController::Instance()->StartCoroutine(Wrapper(shared_from_this()));
}

Engine::Routine CoroutineInfo::Wrapper(std::shared_ptr<CoroutineInfo> self) {
    using namespace Engine::Detail;
    FrameOwner inner{self->m_Coroutine.Release()};
    while (self->m_Running) {
        if (self->m_Paused) {
            co_await Engine::NextFrame{};
            continue;
        }
        if (!inner.handle || inner.handle.done()) {
            self->m_Running = false;
            break;
        }
        // One step of the wrapped routine, then its wait is re-posed as the wrapper's own.
        inner.handle.resume();
        RoutinePromise& promise = inner.handle.promise();
        if (promise.error) {
            self->m_Running = false;
            std::rethrow_exception(std::exchange(promise.error, nullptr));
        }
        if (promise.child) {
            Engine::Routine nested(std::exchange(promise.child, {}));
            co_await std::move(nested);
            continue;
        }
        if (inner.handle.done()) {
            self->m_Running = false;
            break;
        }
        // The wait is held in a named local: g++ 12 destroys a non-trivial temporary of a co_await
        // expression twice when the frame is destroyed at that suspension.
        WaitState wait = std::exchange(promise.wait, WaitNone{});
        if (auto* s = std::get_if<WaitScaled>(&wait)) {
            const double until = s->until;
            Engine::WaitUntil next{[until] { return Engine::Time::time() >= until - 1e-9; }};
            co_await std::move(next);
        } else if (auto* r = std::get_if<WaitReal>(&wait)) {
            const double until = r->until;
            Engine::WaitUntil next{[until] { return Engine::Time::realtimeSinceStartup() >= until - 1e-9; }};
            co_await std::move(next);
        } else if (std::holds_alternative<WaitEnd>(wait)) {
            co_await Engine::WaitForEndOfFrame{};
        } else if (std::holds_alternative<WaitFixed>(wait)) {
            co_await Engine::WaitForFixedUpdate{};
        } else if (auto* p = std::get_if<WaitPredicate>(&wait)) {
            Engine::WaitUntil next{std::move(p->ready)};
            co_await std::move(next);
        } else {
            co_await Engine::NextFrame{};
        }
    }
    if (self->onFinished.HasSubscribers()) self->onFinished.Invoke();
}

}  // namespace Game
