// pool_levels: plays every arcade level on the real table with the real rules and physics and prints,
// one line a level, whether a clearing line of play was found, with the strokes and cues or seconds it
// used, its score and stars, then the summary. The output is committed as
// content/data/levels/solver.txt; run it again after a change to layouts, level rules or table values.
//   pool_levels [--source DIR] [--level ID]
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "data/JsonRead.h"
#include "engine/core/Log.h"
#include "table/TableDescription.h"
#include "tools/levels/Fingerprint.h"
#include "tools/levels/LevelSolver.h"

namespace {

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    std::string source = POOL_SOURCE_DIR_DEFAULT;
    int only = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--source") {
            source = argv[i + 1];
        } else if (a == "--level") {
            only = std::atoi(argv[i + 1]);
        } else {
            std::fprintf(stderr, "usage: pool_levels [--source DIR] [--level ID]\n");
            return 2;
        }
    }
    Engine::Log::SetConsoleLevel(Engine::LogType::Error);
    const auto started = std::chrono::steady_clock::now();
    auto table = Game::TableDescription::Load(source + "/content/table/table.json");
    const Game::Json::Value rules =
        Game::Json::ParseWithBomRetry(ReadText(source + "/content/data/Levelinfo.json"));
    const Game::Json::Value layouts =
        Game::Json::ParseWithBomRetry(ReadText(source + "/content/data/level.json"));
    if (!table || !rules.contains("Levelinfo") || !layouts.is_array()) {
        std::fprintf(stderr, "pool_levels: cannot read the table, the level rules or the layouts under %s\n",
                     source.c_str());
        return 2;
    }
    Tools::LevelSolver solver(*table, rules, layouts);
    std::printf("# pool_levels: inputs %s, aiming %d s a stroke\n",
                Tools::SolverInputsFingerprint(source).c_str(), Tools::LevelSolver::kAimSeconds);
    int levels = 0, cleared = 0, threeStars = 0;
    for (const Game::Json::Value& record : rules["Levelinfo"]) {
        const int id = record.value("c_id", 0);
        if (only && id != only) continue;
        const Tools::LevelResult r = solver.Solve(id);
        ++levels;
        cleared += r.cleared;
        threeStars += r.cleared && r.stars == 3;
        if (r.type == 1)
            std::printf("%d %s strokes %d time %.1f/%d s score %d stars %d\n", r.id,
                        r.cleared ? "cleared" : "NOT-CLEARED", r.strokes, r.seconds, r.timeLimit, r.score,
                        r.stars);
        else
            std::printf("%d %s strokes %d cues-left %d score %d stars %d\n", r.id,
                        r.cleared ? "cleared" : "NOT-CLEARED", r.strokes, r.cuesLeft, r.score, r.stars);
        std::fflush(stdout);
    }
    std::printf("cleared %d/%d, three stars %d/%d\n", cleared, levels, threeStars, levels);
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::fprintf(stderr, "pool_levels: %d levels in %.0f s\n", levels, secs);
    return cleared == levels ? 0 : 1;
}
