#pragma once
// LevelSolver: plays one arcade level on the real table with the real rules and physics, headless, and
// searches a clearing line of play greedily: at each round it tries candidate strokes (each target ball
// into each pocket at a few powers and spins), each from the round's snapshot, keeps the best outcome
// and plays it. Single-threaded; deterministic for the same inputs.
#include <memory>
#include <string>

#include "data/JsonRead.h"
#include "data/LevelInfo.h"
#include "table/TableDescription.h"

namespace Tools {

struct LevelResult {
    int id = 0;
    int type = 0;  ///< 0 cue-count level, 1 time level
    bool cleared = false;
    int strokes = 0;
    int cuesLeft = 0;
    float seconds = 0.f;  ///< rest time of every stroke plus the aiming time of each
    int timeLimit = 0;
    int score = 0;  ///< the final score, end bonus included
    int stars = 0;
};

class LevelSolver {
public:
    /// The aiming time counted for every stroke, in seconds: the clock of a time level runs this long
    /// before each stroke, and the time budget counts it with the rest time.
    static constexpr int kAimSeconds = 6;

    /// `rules` is the parsed rule table, `layouts` the parsed layout file.
    LevelSolver(Game::TableDescription table, Game::Json::Value rules, Game::Json::Value layouts);
    ~LevelSolver();

    LevelResult Solve(int levelId);

private:
    class Run;
    Game::TableDescription m_Table;
    Game::Json::Value m_Rules;
    Game::Json::Value m_Layouts;
};

}  // namespace Tools
