/*
 * Drives coroutines as stacks of nested frames, one stack per entry, where the innermost frame is
 * the one resumed. Start adds an entry and steps it at once, and Run later steps each live entry
 * whose wait suits the current phase. Stopping only sets a dead flag. The frames are released by
 * FreeStopped, which passes over entries that are still executing, so a routine can stop itself or
 * its siblings from inside its own body.
 */
#include "engine/core/RoutineRunner.h"

#include <utility>
#include <variant>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace Engine {

struct RoutineRunner::Entry {
    long id = 0;
    std::string name;
    Component* owner = nullptr;
    std::shared_ptr<LifeToken> ownerToken;
    std::vector<Detail::RoutineHandle> stack;  ///< outermost first; the top is the one running
    bool dead = false;
    bool running = false;

    // Frames go innermost first, so a nested routine is gone before the one awaiting it.
    ~Entry() {
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) it->destroy();
    }
};

namespace {

bool Ready(Detail::WaitState& wait, RoutineRunner::Phase phase, const TimeState& t, double realNow) {
    using namespace Detail;
    using Phase = RoutineRunner::Phase;
    // No pending wait is ready in every phase, which lets a nested routine begin at once whichever
    // phase is running.
    if (std::holds_alternative<WaitNone>(wait)) return true;
    if (phase == Phase::EndOfFrame) return std::holds_alternative<WaitEnd>(wait);
    if (phase == Phase::Fixed) return std::holds_alternative<WaitFixed>(wait);
    // Waits compare with a nanosecond of slack, so a wait that ends exactly on a frame's time is ready.
    constexpr double kSlack = 1e-9;
    if (auto* s = std::get_if<WaitScaled>(&wait)) return t.time >= s->until - kSlack;
    if (auto* r = std::get_if<WaitReal>(&wait)) return realNow >= r->until - kSlack;
    // A wait with afterFrame 10 is first ready in frame 11.
    if (auto* f = std::get_if<WaitFrame>(&wait)) return t.frameCount > f->afterFrame;
    if (auto* p = std::get_if<WaitPredicate>(&wait)) return !p->ready || p->ready();
    // End-of-frame and fixed-step waits land here during the Frame phase and stay suspended.
    return false;
}

}  // namespace

RoutineRunner::RoutineRunner(const TimeState& time, const Clock& clock) : m_Time(time), m_Clock(clock) {}

RoutineRunner::~RoutineRunner() = default;

RoutineId RoutineRunner::Start(Component& owner, Routine routine, std::string name) {
    auto entry = std::make_unique<Entry>();
    entry->id = m_NextId++;
    entry->name = std::move(name);
    entry->owner = &owner;
    entry->ownerToken = owner.Token();
    entry->stack.push_back(routine.Release());
    // The entry lives on the heap, so this pointer stays good when routines started inside Step
    // make the vector grow.
    Entry* raw = entry.get();
    m_Routines.push_back(std::move(entry));
    // A routine runs at once up to its first wait, inside the call that starts it.
    if (!raw->ownerToken->alive) {
        raw->dead = true;
    } else if (!raw->running) {
        Step(*raw, Phase::Frame);
    }
    return RoutineId{raw->id};
}

// An id that belongs to another component's routine is ignored, since the owner must match too.
void RoutineRunner::Stop(const Component& owner, RoutineId id) {
    for (auto& e : m_Routines)
        if (e->owner == &owner && e->id == id.id) e->dead = true;
}

void RoutineRunner::StopNamed(const Component& owner, std::string_view name) {
    for (auto& e : m_Routines)
        if (e->owner == &owner && !e->name.empty() && e->name == name) e->dead = true;
}

void RoutineRunner::StopAll(const Component& owner) {
    for (auto& e : m_Routines)
        if (e->owner == &owner) e->dead = true;
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    for (const auto& e : m_Routines)
        if (e->id == id.id) return !e->dead;
    return false;
}

void RoutineRunner::Step(Entry& e, Phase phase) {
    e.running = true;
    while (!e.dead) {
        auto h = e.stack.back();
        auto& promise = h.promise();
        bool ready = false;
        // The flag starts false, so the routine stays suspended unless the check completes.
        Engine::Guard("routine wait", [&] { ready = Ready(promise.wait, phase, m_Time, m_Clock.Now()); });
        if (!ready) break;
        // Cleared before resuming, because the routine may set its next wait during the resume. It
        // also leaves a routine that awaits a child ready as soon as the child is popped.
        promise.wait = Detail::WaitNone{};
        h.resume();
        if (promise.error) {
            try {
                std::rethrow_exception(promise.error);
            } catch (const std::exception& ex) {
                Log::Exception(DemangledName(typeid(ex)) + ": " + ex.what(), "routine " + e.name);
            } catch (...) {
                Log::Exception("unknown exception", "routine " + e.name);
            }
            // An error in a nested routine ends the whole stack; it is not passed on to the
            // awaiting routine.
            e.dead = true;
            break;
        }
        if (promise.child) {
            // The exchange empties the promise's child, so the same frame is not pushed again when
            // this routine resumes.
            e.stack.push_back(std::exchange(promise.child, {}));
            continue;  // the nested routine runs at once
        }
        if (h.done()) {
            // The handle and promise are dangling from here on; the loop fetches the new top
            // before touching either again.
            h.destroy();
            e.stack.pop_back();
            if (e.stack.empty()) {
                e.dead = true;
                break;
            }
            continue;  // the awaiting routine resumes in the same pass
        }
        break;  // suspended on a new wait
    }
    e.running = false;
}

void RoutineRunner::Run(Phase phase) {
    // Routines started meanwhile are appended and, once past their first wait, stepped in this pass.
    for (size_t i = 0; i < m_Routines.size(); ++i) {
        Entry* e = m_Routines[i].get();
        // A running entry is met when Run is called from inside a routine; resuming it again would
        // be undefined behaviour.
        if (e->dead || e->running) continue;
        // The shared token can be read after the owner is gone, so the owner pointer is not
        // dereferenced here.
        if (!e->ownerToken->alive) {
            e->dead = true;
            continue;
        }
        Step(*e, phase);
    }
    FreeStopped();
}

void RoutineRunner::FreeStopped() {
    std::erase_if(m_Routines, [](const std::unique_ptr<Entry>& e) { return e->dead && !e->running; });
}

void RoutineRunner::Clear() {
    m_Routines.clear();
}

}  // namespace Engine
