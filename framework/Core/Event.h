#pragma once
// Event<Args...>: a multicast event with subscribe/unsubscribe by delegate identity.
// Raising calls a snapshot of the subscribers taken when the raise begins (a handler that subscribes or
// unsubscribes during the raise changes the next raise, not this one), and skips subscribers whose
// receiver is gone. Subscribing the same handler twice adds it twice; unsubscribing removes the most
// recent equal entry. Main thread only.
#include <algorithm>
#include <utility>
#include <vector>

#include "framework/Core/Delegate.h"

namespace Game {

template <class... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    void Add(Handler handler) {
        if (handler) m_Handlers.push_back(std::move(handler));
    }
    void Remove(const Handler& handler) {
        if (!handler) return;
        for (auto it = m_Handlers.rbegin(); it != m_Handlers.rend(); ++it) {
            if (*it == handler) {
                m_Handlers.erase(std::next(it).base());
                return;
            }
        }
    }
    Event& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    Event& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }
    void Clear() { m_Handlers.clear(); }

    /// At least one subscriber whose receiver is alive.
    bool HasSubscribers() const {
        return std::any_of(m_Handlers.begin(), m_Handlers.end(),
                           [](const Handler& h) { return h.IsAlive(); });
    }
    size_t Count() const { return m_Handlers.size(); }

    /// Calls every subscriber of the moment, in subscription order. Exceptions reach the caller.
    void Invoke(Args... args) const {
        std::erase_if(m_Handlers, [](const Handler& h) { return !h.IsAlive(); });
        const std::vector<Handler> snapshot = m_Handlers;
        for (const Handler& h : snapshot) h(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    mutable std::vector<Handler> m_Handlers;
};

}  // namespace Game
