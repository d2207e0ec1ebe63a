#pragma once
// Delayed actions: run a callback after some seconds of game time (stands still at time scale 0) or
// of real time. An action bound to a host object is dropped when the host is destroyed first; an
// unbound one survives scene loads. The token cancels it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine::UI {

class DelayToken {
public:
    DelayToken() = default;
    /// The action will not run. Safe to call at any time, also after it ran.
    void Cancel() {
        if (m_State) m_State->cancelled = true;
    }
    /// Still waiting: neither run, cancelled nor dropped with its host.
    bool pending() const { return m_State && !m_State->cancelled && !m_State->done; }

private:
    friend class DelayedActions;
    struct State {
        bool cancelled = false;
        bool done = false;
    };
    std::shared_ptr<State> m_State;
};

class DelayedActions : public Component {
public:
    /// Runs `action` after `seconds` (game time unless `realTime`); bound to `host` when given.
    static DelayToken Run(float seconds, std::function<void()> action, bool realTime = false,
                          const Object* host = nullptr);
    /// Number of actions still waiting (tests).
    int pendingCount() const;

    void Update() override;

private:
    struct Entry {
        double at;
        bool realTime;
        std::function<void()> action;
        std::shared_ptr<DelayToken::State> state;
        std::shared_ptr<LifeToken> host;  ///< null for unbound actions
    };
    std::vector<Entry> m_Entries;
};

}  // namespace Engine::UI
