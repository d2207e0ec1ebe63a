#pragma once
// A first-in first-out queue shared between threads under one lock. Producers push from any thread;
// the main thread takes entries. WaitForSize blocks until enough entries are there (or a limit passes),
// for code that must wait for another thread's result without spinning.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>

namespace Net {

template <class T>
class LockedQueue {
public:
    void Push(T value) {
        {
            std::lock_guard lock(m_Mutex);
            m_Items.push_back(std::move(value));
        }
        m_Changed.notify_all();
    }
    /// The oldest entry, taken out; nothing when empty.
    std::optional<T> TryPop() {
        std::lock_guard lock(m_Mutex);
        if (m_Items.empty()) return std::nullopt;
        T value = std::move(m_Items.front());
        m_Items.pop_front();
        return value;
    }
    std::size_t Size() const {
        std::lock_guard lock(m_Mutex);
        return m_Items.size();
    }
    /// Blocks until at least `count` entries are queued; false when `limit` passed first.
    bool WaitForSize(std::size_t count, std::chrono::milliseconds limit) const {
        std::unique_lock lock(m_Mutex);
        return m_Changed.wait_for(lock, limit, [&] { return m_Items.size() >= count; });
    }

private:
    mutable std::mutex m_Mutex;
    mutable std::condition_variable m_Changed;
    std::deque<T> m_Items;
};

}  // namespace Net
