#pragma once
// The energy rules apart from the profile's state: the bounds of a single step, and what time away from
// the game turns into. Pure functions; any thread.
#include <cstdint>

namespace Game {

class EnergyRecovery {
public:
    /// The value a change from `current` to `value` stores. At or below the maximum a single step never
    /// crosses a bound (+1 stops at `max`, -1 at 0); any other change (a purchase) is stored as it is.
    static int Step(int current, int value, int max);

    struct Offline {
        int energy;         ///< the energy after the grant (at most `max`, never below what it was)
        int countdownLeft;  ///< seconds the next countdown runs; 0 when energy is at or above `max`
    };
    /// Energy for `awaySeconds` since the save (negative: the clock was set back, nothing), when the
    /// countdown then running had `remainSeconds` left (0, or more than `interval`: it had just started).
    static Offline Grant(int energy, int max, int64_t interval, int64_t awaySeconds, int64_t remainSeconds);
};

}  // namespace Game
