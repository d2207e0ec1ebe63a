#pragma once
// A first-in first-out queue shared between threads under one lock. Producers push from any thread;
// the main thread takes entries. A queue may be bounded in entries and, with a measure of its entries,
// in bytes: a push that would pass either bound is refused, so a producer faster than the consumer
// never makes it grow without end. WaitForSize blocks until enough entries are there (or a limit
// passes), for code that must wait for another thread's result without spinning.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <limits>
#include <mutex>
#include <optional>

namespace Net {

template <class T>
class LockedQueue {
public:
    static constexpr std::size_t Unbounded = std::numeric_limits<std::size_t>::max();
    /// The bytes an entry holds, as the byte bound counts them.
    using Measure = std::size_t (*)(const T&);

    LockedQueue() = default;
    LockedQueue(std::size_t maxEntries, std::size_t maxBytes, Measure measure)
        : m_MaxEntries(maxEntries), m_MaxBytes(maxBytes), m_Measure(measure) {}

    /// Appends `value`; false (and `value` dropped) when the queue is full.
    bool Push(T value) {
        {
            std::lock_guard lock(m_Mutex);
            const std::size_t bytes = m_Measure ? m_Measure(value) : 0;
            if (m_Items.size() >= m_MaxEntries || bytes > m_MaxBytes - m_Bytes) return false;
            m_Items.push_back(std::move(value));
            m_Bytes += bytes;
            m_PeakEntries = std::max(m_PeakEntries, m_Items.size());
            m_PeakBytes = std::max(m_PeakBytes, m_Bytes);
        }
        m_Changed.notify_all();
        return true;
    }
    /// The oldest entry, taken out; nothing when empty.
    std::optional<T> TryPop() {
        std::lock_guard lock(m_Mutex);
        if (m_Items.empty()) return std::nullopt;
        T value = std::move(m_Items.front());
        m_Items.pop_front();
        if (m_Measure) m_Bytes -= m_Measure(value);
        return value;
    }
    std::size_t Size() const {
        std::lock_guard lock(m_Mutex);
        return m_Items.size();
    }
    /// The most entries and bytes the queue has held at one time.
    std::size_t PeakSize() const {
        std::lock_guard lock(m_Mutex);
        return m_PeakEntries;
    }
    std::size_t PeakBytes() const {
        std::lock_guard lock(m_Mutex);
        return m_PeakBytes;
    }
    std::size_t MaxEntries() const { return m_MaxEntries; }
    std::size_t MaxBytes() const { return m_MaxBytes; }
    /// Blocks until at least `count` entries are queued; false when `limit` passed first.
    bool WaitForSize(std::size_t count, std::chrono::milliseconds limit) const {
        std::unique_lock lock(m_Mutex);
        return m_Changed.wait_for(lock, limit, [&] { return m_Items.size() >= count; });
    }

private:
    const std::size_t m_MaxEntries = Unbounded;
    const std::size_t m_MaxBytes = Unbounded;
    const Measure m_Measure = nullptr;
    mutable std::mutex m_Mutex;
    mutable std::condition_variable m_Changed;
    std::deque<T> m_Items;
    std::size_t m_Bytes = 0;
    std::size_t m_PeakEntries = 0;
    std::size_t m_PeakBytes = 0;
};

}  // namespace Net
