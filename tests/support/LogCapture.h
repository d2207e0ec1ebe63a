/*
 * Registers a hook with the engine's log on construction, stores a typed copy of each line it is
 * given, and removes the hook on destruction. Lines may arrive on other threads while a test
 * reads, so one mutex guards the list on both sides. Both counting overloads share one locked
 * search, and readers get a copy of the list.
 */
#pragma once
// Collects the engine's log lines (from every thread) while alive.
#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace TestSupport {

class LogCapture {
public:
    struct Line {
        Engine::LogType type;
        std::string text;
    };
    LogCapture() {
        // The hook holds `this`, which is why copying is deleted; it is registered in the body,
        // when the mutex and the list already exist.
        m_Hook = Engine::Log::AddThreadedHook(
            [this](const std::string& text, const std::string&, Engine::LogType type) {
                std::lock_guard lock(m_Mutex);
                m_Lines.push_back({type, text});
            });
    }
    ~LogCapture() { Engine::Log::RemoveHook(m_Hook); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> lines() const {
        std::lock_guard lock(m_Mutex);
        return m_Lines;
    }
    /// Lines of any type whose text contains `part`.
    int Count(const std::string& part) const {
        return CountIf([&](const Line& l) { return l.text.find(part) != std::string::npos; });
    }
    /// Lines of that type whose text contains `part`.
    int Count(Engine::LogType type, const std::string& part) const {
        return CountIf(
            [&](const Line& l) { return l.type == type && l.text.find(part) != std::string::npos; });
    }

private:
    template <class P>
    int CountIf(P&& match) const {
        std::lock_guard lock(m_Mutex);
        return static_cast<int>(std::count_if(m_Lines.begin(), m_Lines.end(), match));
    }

    mutable std::mutex m_Mutex;
    std::vector<Line> m_Lines;
    int m_Hook = 0;
};

}  // namespace TestSupport
