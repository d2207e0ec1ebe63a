/*
 * Keeps a flat list of pending calls by name: adding stamps a due time on the scaled clock,
 * cancelling only marks records dead, and a run makes the due calls in list order, then erases the
 * dead records in one pass. Since records leave the list only at the end of a run, a callback may
 * add or cancel calls while the loop is going.
 */
#include "engine/core/InvokeRunner.h"

#include <algorithm>
#include <any>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace Engine {

InvokeRunner::InvokeRunner(const TimeState& time) : m_Time(time) {}

void InvokeRunner::Add(Component& owner, std::string_view method, float delay, float repeat) {
    m_Invokes.push_back(
        {&owner, owner.Token(), std::string(method), m_Time.time + std::max(0.f, delay), repeat, false});
}

void InvokeRunner::Cancel(const Component& owner, std::string_view method, bool all) {
    for (auto& inv : m_Invokes)
        if (inv.owner == &owner && (all || inv.method == method)) inv.dead = true;
}

bool InvokeRunner::IsPending(const Component& owner, std::string_view method, bool any) const {
    for (const auto& inv : m_Invokes)
        if (!inv.dead && inv.token->alive && inv.owner == &owner && (any || inv.method == method))
            return true;
    return false;
}

void InvokeRunner::Run() {
    // A call that lands exactly on a frame's time is due (a nanosecond of slack).
    constexpr double kSlack = 1e-9;
    // Indexing with the size read afresh each pass survives a callback growing the vector; a
    // record added with zero delay is reached, and is due, in this same run.
    for (size_t i = 0; i < m_Invokes.size(); ++i) {
        if (m_Invokes[i].dead || !m_Invokes[i].token->alive) {
            m_Invokes[i].dead = true;
            continue;
        }
        if (m_Time.time < m_Invokes[i].at - kSlack) continue;
        Component* owner = m_Invokes[i].owner;
        // A copy, because a push_back during the call may move the records.
        std::string method = m_Invokes[i].method;
        if (m_Invokes[i].repeat > 0) {
            // Stepping from the due time, not from now, prevents drift: due at 1.0 with repeat 0.5
            // and run at 1.2, the next call is at 1.5.
            m_Invokes[i].at += m_Invokes[i].repeat;
        } else {
            m_Invokes[i].dead = true;
        }
        if (owner->destroyQueued()) continue;
        MethodHost& target = owner->MethodTarget();
        const auto* fn = target.Methods().FindCall(method);
        if (!fn) {
            Log::Error(Format("Trying to Invoke method: {0}.{1} couldn't be called.",
                              SimpleName(DemangledName(typeid(target))), method));
            continue;
        }
        Engine::Guard("Invoke", [&] { (*fn)(target, std::any{}); });  // may append to m_Invokes
    }
    std::erase_if(m_Invokes, [](const Entry& inv) { return inv.dead; });
}

}  // namespace Engine
