#include "data/LocalTime.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace Game {

namespace {
std::mutex g_ClockMutex;
std::function<int64_t()> g_TestClock;

int64_t SystemLocalTicks() {
    using namespace std::chrono;
    const auto now = time_point_cast<LocalTime::Ticks>(system_clock::now());
    // GCC 12 has no time-zone database in <chrono>: the C library gives the local offset.
    const std::time_t unixSeconds = system_clock::to_time_t(time_point_cast<system_clock::duration>(now));
    std::tm local{};
    localtime_r(&unixSeconds, &local);
    const seconds offset{local.tm_gmtoff};  // east of UTC, daylight saving included
    return LocalTime::UnixEpochTicks + (now.time_since_epoch() + offset).count();
}
}  // namespace

int64_t LocalTime::NowTicks() {
    std::lock_guard lock(g_ClockMutex);
    return g_TestClock ? g_TestClock() : SystemLocalTicks();
}

int64_t LocalTime::FromDate(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    // The first of the month plus the days, so a day past the month's end runs on into the next one.
    const sys_days first = std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} / 1;
    const auto time = first + days{day - 1} + hours{hour} + minutes{minute} + seconds{second};
    return UnixEpochTicks + duration_cast<Ticks>(time.time_since_epoch()).count();
}

void LocalTime::SetClockForTests(std::function<int64_t()> clock) {
    std::lock_guard lock(g_ClockMutex);
    g_TestClock = std::move(clock);
}

}  // namespace Game
