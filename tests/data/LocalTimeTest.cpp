// Local calendar times as the save file's ticks: dates across leap days and centuries, and day numbers.
#include "data/LocalTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

namespace {

using Game::LocalTime;

// Each expected value is worked out apart from FromDate, so an error in its calendar arithmetic
// can't hide in the expectation. The two leap cases pin the century rule from both sides.
TEST(LocalTimeTest, DatesBecomeTicksSinceYearOne) {
    struct Case {
        int year, month, day, hour, minute, second;
        int64_t ticks;  // independently computed
    };
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0},
        {1970, 1, 1, 0, 0, 0, LocalTime::UnixEpochTicks},
        {2000, 2, 29, 23, 59, 59, 630'874'655'990'000'000},  // a leap day of a leap century
        {2024, 3, 5, 7, 8, 9, 638'452'192'890'000'000},
        {2100, 3, 1, 0, 0, 0, 662'431'392'000'000'000},  // 2100 has no 29 February
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalTime::FromDate(c.year, c.month, c.day, c.hour, c.minute, c.second), c.ticks)
            << c.year << "-" << c.month << "-" << c.day;
}

TEST(LocalTimeTest, DayNumbersChangeAtMidnightOnly) {
    const int64_t lateEvening = LocalTime::FromDate(2025, 12, 31, 23, 59, 59);
    const int64_t midnight = LocalTime::FromDate(2026, 1, 1);
    EXPECT_EQ(LocalTime::DayNumber(lateEvening), LocalTime::DayNumber(LocalTime::FromDate(2025, 12, 31)));
    // One second separates the two times, yet the day number rises by exactly one, also across a
    // change of year.
    EXPECT_EQ(LocalTime::DayNumber(midnight), LocalTime::DayNumber(lateEvening) + 1);
    // The sign follows the argument order: positive when the second time is the later one.
    EXPECT_EQ(LocalTime::SecondsBetween(lateEvening, midnight), 1);
    EXPECT_EQ(LocalTime::SecondsBetween(midnight, lateEvening), -1);
}

TEST(LocalTimeTest, TheSystemClockIsUniversalTimeShiftedByAZoneOffset) {
    const auto utc = std::chrono::system_clock::now().time_since_epoch();
    const int64_t utcTicks =
        LocalTime::UnixEpochTicks +
        std::chrono::duration_cast<std::chrono::seconds>(utc).count() * LocalTime::TicksPerSecond;
    // utcTicks is cut to whole seconds and the clock is read a second time here, so the bound
    // below allows one second beyond the widest zone offset of 14 hours, in either direction.
    const int64_t offset = LocalTime::NowTicks() - utcTicks;
    EXPECT_LE(std::abs(offset), 14 * 3600 * LocalTime::TicksPerSecond + LocalTime::TicksPerSecond) << offset;
}

}  // namespace
