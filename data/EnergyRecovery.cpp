/*
 * Bounds single energy steps and converts time away into points and the seconds left of the next
 * countdown.
 */
#include "data/EnergyRecovery.h"

#include <algorithm>

namespace Game {

int EnergyRecovery::Step(int current, int value, int max) {
    if (current > max) return value;
    // With max 5, going from 5 to 6 stores 5, but from 5 to 8 stores 8.
    const int64_t change = static_cast<int64_t>(value) - current;  // no overflow at the int bounds
    if (change == 1 && value > max) return max;
    if (change == -1 && value < 0) return 0;
    return value;
}

EnergyRecovery::Offline EnergyRecovery::Grant(int energy, int max, int64_t interval, int64_t awaySeconds,
                                              int64_t remainSeconds) {
    if (energy >= max) return {energy, 0};
    const int64_t away = std::max<int64_t>(0, awaySeconds);
    const int64_t remain = (remainSeconds > 0 && remainSeconds <= interval) ? remainSeconds : interval;
    if (away < remain) return {energy, static_cast<int>(remain - away)};
    // With interval 300, 100 seconds remaining and 750 away, beyond is 650: 1 + 2 points, and 300
    // - 50 = 250 seconds left.
    const int64_t beyond = away - remain;
    const int64_t points = 1 + beyond / interval;
    return {static_cast<int>(std::min<int64_t>(energy + points, max)),
            static_cast<int>(interval - beyond % interval)};
}

}  // namespace Game
