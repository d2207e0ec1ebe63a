#include "services/net/LogBudget.h"

namespace Net {

LogBudget::Verdict LogBudget::Take(Clock::time_point now) {
    if (m_Used == 0 || now - m_WindowStart >= m_Window) {
        m_WindowStart = now;
        m_Used = 0;
    }
    if (m_Used >= m_LinesPerWindow) {
        ++m_LeftOut;
        return {};
    }
    ++m_Used;
    return {true, TakeLeftOut()};
}

long LogBudget::TakeLeftOut() {
    const long leftOut = m_LeftOut;
    m_LeftOut = 0;
    return leftOut;
}

}  // namespace Net
