/*
 * Turns ball ids into kinds and kinds into their Chinese names, throwing on unknown values instead
 * of returning a default.
 */
#include "table/BallType.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace Game {

// Id 11 gives colored, which is -1, so a negative result is a valid kind and not an error code.
int BallType::BallID_To_BallType(int ballId) {
    if (ballId == 0) return white;
    if (ballId >= 1 && ballId <= 7) return pure;
    if (ballId == 8) return black;
    if (ballId >= 9 && ballId <= 15) return colored;
    throw std::invalid_argument(Engine::Format("can't find BallType from ballId, ballId = {0}", ballId));
}

std::string BallType::BallType_To_String(int ballType) {
    switch (ballType) {
        case colored:
            return "花色球";
        case white:
            return "白球";
        case pure:
            return "纯色球";
        case black:
            return "黑球";
        default:
            throw std::invalid_argument(Engine::Format("can't find ballType, ballType = {0}", ballType));
    }
}

}  // namespace Game
