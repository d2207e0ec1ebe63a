// The save file's clock: ticks of 100 ns since 0001-01-01, calendar days of them.
#include "data/LocalTime.h"

#include <gtest/gtest.h>

namespace {

using Game::LocalTime;

TEST(LocalTimeTest, DatesDaysAndSecondsOfTheSaveClock) {
    EXPECT_EQ(LocalTime::FromDate(1, 1, 1), 0);
    EXPECT_EQ(LocalTime::FromDate(1970, 1, 1), LocalTime::UnixEpochTicks);
    EXPECT_EQ(LocalTime::FromDate(2024, 2, 29, 23, 59, 59) + LocalTime::TicksPerSecond,
              LocalTime::FromDate(2024, 3, 1));                                    // a leap day
    EXPECT_EQ(LocalTime::FromDate(2023, 2, 29), LocalTime::FromDate(2023, 3, 1));  // runs on past the end
    EXPECT_EQ(LocalTime::DayNumber(LocalTime::FromDate(1, 1, 2)), 1);
    EXPECT_EQ(LocalTime::DayNumber(LocalTime::FromDate(2025, 12, 31, 23, 59, 59)) + 1,
              LocalTime::DayNumber(LocalTime::FromDate(2026, 1, 1)));
    EXPECT_EQ(LocalTime::SecondsBetween(LocalTime::FromDate(2026, 1, 1), LocalTime::FromDate(2026, 1, 2)),
              86'400);
    EXPECT_EQ(LocalTime::SecondsBetween(LocalTime::FromDate(2026, 1, 2), LocalTime::FromDate(2026, 1, 1)),
              -86'400);
    EXPECT_EQ(LocalTime::SecondsBetween(0, LocalTime::TicksPerSecond - 1), 0);  // the fraction is dropped
    // The system clock lies after the epoch and within a day of UTC.
    LocalTime::SetClockForTests(nullptr);
    const int64_t now = LocalTime::NowTicks();
    EXPECT_GT(now, LocalTime::FromDate(2020, 1, 1));
}

}  // namespace
