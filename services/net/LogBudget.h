#pragma once
// A budget of log lines per time window, for lines a server can make the client write as often as it
// likes: within the budget a line is written, past it counted, and the count is told once the next
// line is allowed (or when the owner asks). One thread.
#include <chrono>

namespace Net {

class LogBudget {
public:
    using Clock = std::chrono::steady_clock;

    LogBudget(int linesPerWindow, std::chrono::milliseconds window)
        : m_LinesPerWindow(linesPerWindow), m_Window(window) {}

    struct Verdict {
        bool write = false;  ///< the line may be written
        long leftOut = 0;    ///< lines left out before this one and not told yet (only when `write`)
    };
    /// Spends one line of the window `now` falls in.
    Verdict Take(Clock::time_point now = Clock::now());
    /// The lines left out and not told yet; the count starts again from 0.
    long TakeLeftOut();

private:
    const int m_LinesPerWindow;
    const std::chrono::milliseconds m_Window;
    Clock::time_point m_WindowStart{};
    int m_Used = 0;
    long m_LeftOut = 0;
};

}  // namespace Net
