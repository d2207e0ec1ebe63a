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
    auto now = system_clock::now();
    auto micros = duration_cast<microseconds>(now.time_since_epoch()).count();
    std::time_t seconds = static_cast<std::time_t>(micros / 1'000'000);
    std::tm local{};
    localtime_r(&seconds, &local);
    int64_t offset = local.tm_gmtoff;  // seconds east of UTC, daylight saving included
    return LocalTime::UnixEpochTicks + (micros + offset * 1'000'000) * 10;
}
}  // namespace

int64_t LocalTime::NowTicks() {
    std::lock_guard lock(g_ClockMutex);
    return g_TestClock ? g_TestClock() : SystemLocalTicks();
}

int64_t LocalTime::FromDate(int year, int month, int day, int hour, int minute, int second) {
    // Days from 1970-01-01 of a civil date (H. Hinnant's days_from_civil).
    int64_t y = year - (month <= 2 ? 1 : 0);
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    int64_t mp = (month + 9) % 12;
    int64_t doy = (153 * mp + 2) / 5 + day - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    int64_t days = era * 146097 + doe - 719468;
    int64_t seconds = days * 86'400 + hour * 3600 + minute * 60 + second;
    return UnixEpochTicks + seconds * TicksPerSecond;
}

void LocalTime::SetClockForTests(std::function<int64_t()> clock) {
    std::lock_guard lock(g_ClockMutex);
    g_TestClock = std::move(clock);
}

}  // namespace Game
