#pragma once
// A multicast callback list in subscription order. Subscribers can be counted, removed by id,
// cleared or replaced as a whole; invoking works on a copy, so a subscriber may change the list.
#include <functional>
#include <utility>
#include <vector>

namespace Engine::UI {

template <class... Args>
class UIEvent {
public:
    using Fn = std::function<void(Args...)>;

    /// Adds a subscriber; returns its id (never 0). An empty function is not stored and gives 0.
    int Add(Fn fn) {
        if (!fn) return 0;
        m_Entries.push_back({++m_NextId, std::move(fn)});
        return m_NextId;
    }
    void Remove(int id) {
        std::erase_if(m_Entries, [id](const Entry& e) { return e.id == id; });
    }
    void Clear() { m_Entries.clear(); }
    /// Replaces every subscriber with `fn` (none when `fn` is empty).
    int Set(Fn fn) {
        Clear();
        return Add(std::move(fn));
    }
    int Count() const { return static_cast<int>(m_Entries.size()); }
    bool Empty() const { return m_Entries.empty(); }
    bool Contains(int id) const {
        for (const Entry& e : m_Entries)
            if (e.id == id) return true;
        return false;
    }

    void Invoke(Args... args) const {
        if (m_Entries.empty()) return;
        std::vector<Entry> copy = m_Entries;
        for (const Entry& e : copy) e.fn(args...);
    }

private:
    struct Entry {
        int id;
        Fn fn;
    };
    std::vector<Entry> m_Entries;
    int m_NextId = 0;
};

}  // namespace Engine::UI
