/*
 * Turns what a routine awaits into the wait state kept in its promise: delays become absolute
 * deadlines, and a nested routine becomes the promise's child.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace Engine::Detail {

Routine RoutinePromise::get_return_object() {
    return Routine(RoutineHandle::from_promise(*this));
}

std::suspend_always RoutinePromise::await_transform(Routine&& nested) {
    // Release empties the awaited Routine, so its destructor does not destroy the frame that child
    // now refers to.
    child = nested.Release();
    wait = WaitNone{};
    return {};
}

WaitState MakeWait(const WaitForSeconds& w) {
    return WaitScaled{Time::time() + (w.seconds > 0 ? w.seconds : 0)};
}
WaitState MakeWait(const WaitForSecondsRealtime& w) {
    return WaitReal{Time::realtimeSinceStartup() + (w.seconds > 0 ? w.seconds : 0)};
}
WaitState MakeWait(const NextFrame&) {
    return WaitFrame{Time::frameCount()};
}
WaitState MakeWait(const WaitForEndOfFrame&) {
    return WaitEnd{};
}
WaitState MakeWait(const WaitForFixedUpdate&) {
    return WaitFixed{};
}
WaitState MakeWait(WaitUntil w) {
    return WaitPredicate{std::move(w.predicate)};
}
WaitState MakeWait(WaitWhile w) {
    auto pred = std::move(w.predicate);
    // An empty predicate counts as ready, since calling an empty std::function throws.
    return WaitPredicate{[pred] { return !pred || !pred(); }};
}

}  // namespace Engine::Detail
