#pragma once
// One computer-against-computer 8-ball match on a headless engine with a manual clock: the versus
// table of the shipped layout, both players played by the computer, run frame after frame at full
// speed until the game ends or stops making progress. The seed varies where the balls start.
#include <cstdint>
#include <string>

#include "data/LevelInfo.h"
#include "table/TableDescription.h"

namespace Soak {

struct MatchResult {
    bool finished = false;  ///< the game ended with a winner
    int strokes = 0;        ///< strokes played (time-outs not counted)
    int rounds = 0;         ///< rounds judged (strokes and time-outs)
    int winner = 0;         ///< id of the winning player, 0 when unfinished
    std::string why;        ///< what stalled, when not finished
};

struct MatchLimits {
    int rounds = 400;          ///< a match without a winner after this many judged rounds is stuck
    float roundSeconds = 120;  ///< a round that lasts longer (game time) is stuck
    bool verbose = false;      ///< print each judged round and its tip
};

/// Plays one match. Must run in a fresh process: it creates the game's singletons and leaves them.
MatchResult PlayMatch(uint32_t seed, const Game::TableDescription& table, const Game::LevelInfo& layout,
                      const MatchLimits& limits);

}  // namespace Soak
