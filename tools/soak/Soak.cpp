// pool_soak --matches N [--seed S] [--source DIR] [--verbose]: plays N computer-against-computer 8-ball
// matches headless at full speed (the seed moves the cue ball at the break and nudges every aim by
// under a degree, since the computer repeats a stroke exactly from the same spot), each in a child process of
// its own (so a crash is counted, not fatal), and prints "matches N, finished F, stuck S, crashed C, mean
// strokes M, wall W s". A match is stuck when it has no winner after 400 judged rounds or a round makes no
// progress for 120 s of game time; its seed is printed. The exit status is 0 only when every match finished.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "data/DataInfoManager.h"
#include "engine/core/Log.h"
#include "table/CueControlPVP.h"
#include "tools/soak/SoakMatch.h"

namespace {

/// What a child writes back to its parent through the pipe.
struct Report {
    int finished = 0;
    int strokes = 0;
    int rounds = 0;
    int winner = 0;
    char why[120] = {};
};

int Usage() {
    std::fprintf(stderr, "usage: pool_soak --matches N [--seed S] [--source DIR] [--verbose]\n");
    return 2;
}

bool ParsePositive(const char* text, long& out) {
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    return end && *end == '\0' && out > 0 && out <= 1000000;
}

}  // namespace

int main(int argc, char** argv) {
    long matches = 0, firstSeed = 1;
    std::string source = POOL_SOAK_SOURCE_DIR;
    Soak::MatchLimits limits;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--verbose") {
            limits.verbose = true;
            continue;
        }
        if (i + 1 >= argc) return Usage();
        if (a == "--matches") {
            if (!ParsePositive(argv[++i], matches)) return Usage();
        } else if (a == "--seed") {
            if (!ParsePositive(argv[++i], firstSeed)) return Usage();
        } else if (a == "--source") {
            source = argv[++i];
        } else {
            return Usage();
        }
    }
    if (matches <= 0) return Usage();

    Engine::Log::SetConsoleLevel(Engine::LogType::Error);
    auto table = Game::TableDescription::Load(source + "/content/table/table.json");
    std::ifstream levels(source + "/content/data/level.json", std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(levels), {}};
    Game::DataInfoManager layouts;
    layouts.ParseData(bytes);
    Game::LevelInfoPtr layout = layouts.GetLevelData(Game::CueControlPVP::kVersusTable, false);
    if (!table || !layout) {
        std::fprintf(stderr, "pool_soak: the shipped table or the versus layout does not load from %s\n",
                     source.c_str());
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    long finished = 0, stuck = 0, crashed = 0, strokes = 0;
    for (long m = 0; m < matches; ++m) {
        const auto seed = static_cast<uint32_t>(firstSeed + m);
        int fds[2];
        if (pipe(fds) != 0) return 2;
        std::fflush(stdout);
        const pid_t child = fork();
        if (child < 0) return 2;
        if (child == 0) {
            close(fds[0]);
            Report report;
            try {
                const Soak::MatchResult r = Soak::PlayMatch(seed, *table, *layout, limits);
                report.finished = r.finished;
                report.strokes = r.strokes;
                report.rounds = r.rounds;
                report.winner = r.winner;
                std::snprintf(report.why, sizeof report.why, "%s", r.why.c_str());
            } catch (const std::exception& e) {
                std::fprintf(stderr, "pool_soak: seed %u threw: %s\n", seed, e.what());
                _exit(3);
            }
            std::fflush(stdout);
            const ssize_t written = write(fds[1], &report, sizeof report);
            _exit(written == static_cast<ssize_t>(sizeof report) ? 0 : 4);
        }
        close(fds[1]);
        Report report;
        const ssize_t got = read(fds[0], &report, sizeof report);
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (got != static_cast<ssize_t>(sizeof report) || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            ++crashed;
            std::printf("crashed: seed %u (%s %d)\n", seed, WIFSIGNALED(status) ? "signal" : "status",
                        WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
        } else if (!report.finished) {
            ++stuck;
            std::printf("stuck: seed %u after %d rounds: %s\n", seed, report.rounds, report.why);
        } else {
            ++finished;
            strokes += report.strokes;
            if (limits.verbose)
                std::printf("seed %u: player %d wins after %d strokes, %d rounds\n", seed, report.winner,
                            report.strokes, report.rounds);
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("matches %ld, finished %ld, stuck %ld, crashed %ld, mean strokes %.1f, wall %.1f s\n",
                matches, finished, stuck, crashed, finished ? static_cast<double>(strokes) / finished : 0.0,
                wall);
    return finished == matches ? 0 : 1;
}
