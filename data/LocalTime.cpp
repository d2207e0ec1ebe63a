#include "data/LocalTime.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace Game {

namespace {
using namespace std::chrono;

/// The save file's tick: 100 ns.
using Ticks = duration<int64_t, std::ratio<1, LocalTime::TicksPerSecond>>;
/// Tick 0: the first day of year 1 of the proleptic Gregorian calendar.
constexpr sys_days kYearOne = year{1} / January / 1;
static_assert(Ticks(sys_days{} - kYearOne).count() == LocalTime::UnixEpochTicks);

std::mutex g_ClockMutex;
std::function<int64_t()> g_TestClock;

int64_t SystemLocalTicks() {
    const auto now = floor<microseconds>(system_clock::now());
    const std::time_t utcSeconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&utcSeconds, &local);
    const seconds offset{local.tm_gmtoff};  // east of UTC, daylight saving included
    return duration_cast<Ticks>(now + offset - kYearOne).count();
}
}  // namespace

int64_t LocalTime::NowTicks() {
    std::lock_guard lock(g_ClockMutex);
    return g_TestClock ? g_TestClock() : SystemLocalTicks();
}

int64_t LocalTime::FromDate(int yearNumber, int monthNumber, int dayNumber, int hour, int minute,
                            int second) {
    // A day past the month's end counts on into the next month, as sys_days defines it.
    const sys_days date =
        year{yearNumber} / month{static_cast<unsigned>(monthNumber)} / day{static_cast<unsigned>(dayNumber)};
    const auto time = date + hours{hour} + minutes{minute} + seconds{second};
    return duration_cast<Ticks>(time - kYearOne).count();
}

void LocalTime::SetClockForTests(std::function<int64_t()> clock) {
    std::lock_guard lock(g_ClockMutex);
    g_TestClock = std::move(clock);
}

}  // namespace Game
