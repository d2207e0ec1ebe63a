#pragma once
// Local clock time in ticks of 100 ns since 1 January of year 1 (the save file's time stamps), and
// calendar days of such times. Tests replace the clock.
#include <chrono>
#include <cstdint>
#include <functional>
#include <ratio>

namespace Game {

class LocalTime {
public:
    /// The save file's unit of time as a <chrono> duration.
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 86'400;
    /// Ticks of 1970-01-01 00:00.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    /// Now, in local time. Thread-safe.
    static int64_t NowTicks();
    /// Calendar day number of a local time (days since 0001-01-01); two times share a date exactly when
    /// their day numbers are equal.
    static int64_t DayNumber(int64_t ticks) {
        return std::chrono::floor<std::chrono::days>(Ticks{ticks}).count();
    }
    /// Whole seconds from `from` to `to` (negative when `to` is earlier), fraction dropped.
    static int64_t SecondsBetween(int64_t from, int64_t to) {
        return std::chrono::duration_cast<std::chrono::seconds>(Ticks{to - from}).count();
    }

    /// Ticks of a local calendar date and time (proleptic Gregorian calendar).
    static int64_t FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Tests: replaces the clock; an empty function restores the system clock. Main thread, before use.
    static void SetClockForTests(std::function<int64_t()> clock);
};

}  // namespace Game
