#pragma once
// Ball kinds and the fixed id ranges: 0 the cue ball, 1..7 solids, 8 the black, 9..15 stripes.
#include <string>

namespace Game {

class BallType {
public:
    static constexpr int colored = -1;  ///< stripes
    static constexpr int white = 0;     ///< the cue ball
    static constexpr int pure = 1;      ///< solids
    static constexpr int black = 2;

    /// The kind of a ball id; std::invalid_argument for an id outside 0..15.
    static int BallID_To_BallType(int ballId);
    /// The kind's name; std::invalid_argument for another value.
    static std::string BallType_To_String(int ballType);
};

}  // namespace Game
