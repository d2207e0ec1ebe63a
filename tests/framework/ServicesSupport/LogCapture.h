/*
 * Hooks into the engine's log for the lifetime of the object and stores a copy of each line with
 * its type. The hook may run on any thread, so writing and reading share one mutex. Tests create
 * it before the code they watch, since earlier lines are not seen.
 */
#pragma once
// Collects the engine's log lines (from every thread) while alive.
#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace FrameworkTest {

class LogCapture {
public:
    struct Line {
        Engine::LogType type;
        std::string text;
    };
    LogCapture() {
        m_Hook = Engine::Log::AddThreadedHook(
            [this](const std::string& text, const std::string&, Engine::LogType type) {
                std::lock_guard lock(m_Mutex);
                m_Lines.push_back({type, text});
            });
    }
    // The hook holds this pointer, so it is removed before the list and the mutex are destroyed.
    ~LogCapture() { Engine::Log::RemoveHook(m_Hook); }
    // A copy would hold the same hook number and remove the hook while the original still relies
    // on it.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> lines() const {
        std::lock_guard lock(m_Mutex);
        // Returns a copy made under the lock, so the caller can walk it while other threads go on
        // logging.
        return m_Lines;
    }
    /// Lines of that type whose text contains `part`.
    int Count(Engine::LogType type, const std::string& part) const {
        std::lock_guard lock(m_Mutex);
        return static_cast<int>(std::count_if(m_Lines.begin(), m_Lines.end(), [&](const Line& l) {
            return l.type == type && l.text.find(part) != std::string::npos;
        }));
    }

private:
    mutable std::mutex m_Mutex;
    std::vector<Line> m_Lines;
    int m_Hook = 0;
};

}  // namespace FrameworkTest
