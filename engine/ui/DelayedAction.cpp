/*
 * Queues callbacks on one component, found or created on first use, and runs them from its Update
 * once their clock has reached the due time. Each entry shares a small state with the token given
 * to the caller, so a cancel there is seen here, and running or dropping here is seen there.
 */
#include "engine/ui/DelayedAction.h"

#include "engine/core/Engine.h"

namespace Engine::UI {

DelayToken DelayedActions::Run(float seconds, std::function<void()> action, bool realTime,
                               const Object* host) {
    Engine& engine = Engine::Current();
    DelayedActions* runner = engine.FindObjectOfType<DelayedActions>(true);
    if (!runner) {
        SceneObject& o = engine.CreateObject("[DelayedActions]");
        engine.KeepAcrossLoads(o);
        runner = &o.AddComponent<DelayedActions>();
    }
    DelayToken token;
    token.m_State = std::make_shared<DelayToken::State>();
    const TimeState& t = engine.time();
    Entry e{(realTime ? t.unscaledTime : t.time) + std::max(0.f, seconds), realTime, std::move(action),
            token.m_State, host ? host->Token() : nullptr};
    runner->m_Entries.push_back(std::move(e));
    return token;
}

int DelayedActions::pendingCount() const {
    int n = 0;
    for (const Entry& e : m_Entries)
        if (!e.state->cancelled) ++n;
    return n;
}

void DelayedActions::Update() {
    const TimeState& t = sceneObject().engine().time();
    // Actions added by a running action wait for a later frame.
    std::vector<Entry> due;
    // Due entries leave the list before one of them runs, because an action may call Run and grow
    // m_Entries.
    std::erase_if(m_Entries, [&](Entry& e) {
        if (e.state->cancelled) return true;
        if (e.host && !e.host->alive) {
            e.state->cancelled = true;  // dropped with its host: no longer pending
            return true;
        }
        if ((e.realTime ? t.unscaledTime : t.time) < e.at) return false;
        due.push_back(std::move(e));
        return true;
    });
    for (Entry& e : due) {
        // Checked again: an earlier action of this batch may have cancelled this one or destroyed
        // its host.
        if (e.state->cancelled || (e.host && !e.host->alive)) continue;
        // Set before the call, so the token no longer reads as pending inside its own action.
        e.state->done = true;
        Engine::Guard("DelayedActions", [&] { e.action(); });
    }
}

}  // namespace Engine::UI
