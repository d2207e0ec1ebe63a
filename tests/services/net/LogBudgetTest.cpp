// The budget of log lines a server can cause: lines past it are counted and told once.
#include "services/net/LogBudget.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(LogBudgetTest, LinesPastTheBudgetAreCountedAndToldWithTheNextWindowsFirstLine) {
    Net::LogBudget budget(3, 1000ms);
    const Net::LogBudget::Clock::time_point t0{};
    const struct {
        std::chrono::milliseconds at;
        bool write;
        long leftOut;
    } steps[] = {
        {0ms, true, 0},    {10ms, true, 0},   {20ms, true, 0},    {30ms, false, 0},
        {999ms, false, 0}, {1000ms, true, 2}, {1001ms, true, 0},  {5000ms, true, 0},
        {5001ms, true, 0}, {5002ms, true, 0}, {5003ms, false, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.at.count());
        const Net::LogBudget::Verdict verdict = budget.Take(t0 + 1h + step.at);
        EXPECT_EQ(verdict.write, step.write);
        EXPECT_EQ(verdict.leftOut, step.leftOut);
    }
    EXPECT_EQ(budget.TakeLeftOut(), 1);  // the owner tells the last count itself, once
    EXPECT_EQ(budget.TakeLeftOut(), 0);
}

}  // namespace
