/*
 * Puts the computer on both sides of a versus game and steps it on a manual clock until it ends or
 * stalls. Callbacks on the game's events keep the tallies: they set the ended flag, the judged
 * count and the result, while the frame loop reads these to decide when to stop. The callbacks and
 * the controller factory go in before StartGame, since the factory fills the referee pointer they
 * share. One seed feeds two random streams, one for the cue ball's spot and one for the aim.
 */
#include "tools/soak/SoakMatch.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <random>

#include "controls3d/MenuControllerGenerator.h"
#include "data/DataMgr.h"
#include "engine/core/HeadlessHost.h"
#include "engine/physics/PhysicsWorld.h"
#include "table/BallController.h"
#include "table/CueControlPVP.h"
#include "table/CueControllerData.h"
#include "table/CueInit.h"
#include "table/GameResponse.h"
#include "table/TableBuilder.h"

namespace Soak {
namespace {

constexpr double kFrameSeconds = 0.02;  ///< game time per frame: two physics steps
/// When the aim is nudged: after the computer's cue turn (1.1 s) and before its stroke (3.5 s).
constexpr int kNudgeFrame = static_cast<int>(3.2 / kFrameSeconds);
/// The largest nudge, degrees: the computer repeats a stroke exactly from the same spot, a player
/// never does.
constexpr float kNudgeDegrees = 0.5f;

/// The layout with the cue ball moved to a seeded spot near the head string.
Game::LevelInfoPtr Varied(const Game::LevelInfo& layout, uint32_t seed) {
    Game::LevelInfoPtr varied = layout.Clone();
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> dx(-1.2f, 0.8f), dz(-2.5f, 2.5f);
    if (varied->balls)
        for (Game::BallInfo& b : *varied->balls)
            if (b.ballId == 0) {
                // dx is drawn before dz from the same generator, so swapping these two lines would
                // give the same seed a different match. Only ball 0 moves; the rack keeps its
                // place.
                b.posX += dx(rng);
                b.posZ += dz(rng);
            }
    return varied;
}

}  // namespace

MatchResult PlayMatch(uint32_t seed, const Game::TableDescription& table, const Game::LevelInfo& layout,
                      const MatchLimits& limits) {
    MatchResult result;
    Engine::HeadlessHost host(0.01f);
    Engine::Engine& engine = host.engine();
    engine.AddModule<Engine::PhysicsWorld>();
    Game::MenuControllerGenerator::SceneCount() = [] { return 3; };
    Game::GameResponse* facade = Game::GameResponse::Instance();
    // Null until the factory below has run, which is why the callbacks test it before use.
    Game::CueControlPVP* referee = nullptr;
    bool ended = false;
    // Goes up for time-outs as well as strokes; the frame loop takes a change in it as progress.
    int judged = 0;
    // One line per judged round: who shot, what went down, the verdict.
    auto trace = [&](const char* verdict) {
        if (!limits.verbose || !referee) return;
        const Game::CueControllerData& d = *referee->cueControllerData;
        std::string down;
        // Looked up with find because a round in which nothing dropped may have no entry, and
        // tracing must not add one to the game's own records.
        for (const auto* records : {&d.BallInHolleRecords, &d.OtherBallInHolleRecords})
            if (auto it = records->find(d.roundNumber); it != records->end())
                for (const Game::BallController* b : it->second) down += " " + std::to_string(b->id);
        const Game::CuePVPData& p = *referee->PVPData();
        std::printf("  seed %u round %d: down [%s ] foul %d timeout %d groups %d cushions %d next %d %s\n",
                    seed, d.roundNumber, down.c_str(), p.isFoul, p.isTimeOut, p.ensureBallGroup,
                    p.ballHitWallCount, p.current_ID, verdict);
    };
    facade->OnGameEnd +=
        Game::Delegate<void(Game::LevelEndInfoPtr)>::FromCallable([&](Game::LevelEndInfoPtr) {
            ended = true;
            ++judged;
            trace("end");
            if (!referee) return;
            for (int id : {1, 2})
                if (Game::CuePlayer* p = referee->PVPData()->Player(id); p && p->IsWin()) result.winner = id;
            if (!referee->PVPData()->isTimeOut) ++result.strokes;
        });
    facade->OnGameRound +=
        Game::Delegate<void(Game::GameRoundInfoPtr)>::FromCallable([&](Game::GameRoundInfoPtr) {
            ++judged;
            trace("");
            if (referee && !referee->PVPData()->isTimeOut) ++result.strokes;
        });
    // Both players are the computer.
    Game::CueInit::VersusControllerFactory() = [&](Engine::SceneObject& rig, GameMode mode) {
        Game::CueController* c = Game::CueControlPVP::AddTo(rig, mode);
        referee = static_cast<Game::CueControlPVP*>(c);
        // Only player 1 is switched over here, as the game is started in PlayWithAI mode below.
        if (Game::CuePlayer* p1 = referee->PVPData()->Player(1)) p1->OpenAI(true);
        return c;
    };
    auto built = Game::TableBuilder::Build(engine, table);
    if (!built) {
        result.why = "the table does not build";
        return result;
    }
    // Has to come before StartGame, so that the match opens with the shifted cue ball.
    Game::DataMgr::Instance()->SetGameLevelInfo(Varied(layout, seed));
    built->init->StartGame(GameMode::PlayWithAI);
    // The loop below uses referee without testing it, so a start that never reached the factory
    // must stop here.
    if (!referee) {
        result.why = "no versus controller";
        return result;
    }
    // Each turn's aim is nudged by a seeded fraction of a degree.
    std::mt19937 aimRng(seed ^ 0x9e3779b9u);
    // The XOR gives the aim a stream of its own; with the plain seed the nudges would reuse the
    // draws that moved the cue ball.
    std::uniform_real_distribution<float> nudge(-kNudgeDegrees, kNudgeDegrees);
    int framesInTurn = 0;
    facade->OnStartRound += Game::Delegate<void(Game::GameRoundInfoPtr)>::FromCallable(
        [&](Game::GameRoundInfoPtr) { framesInTurn = 0; });
    // With the default 120 s this is 6000 frames, so the match is given up on the 6001st frame in
    // a row without a judged round.
    const int roundFrames = static_cast<int>(limits.roundSeconds / kFrameSeconds);
    int lastJudged = 0, framesInRound = 0;
    while (!ended) {
        host.Step(1, kFrameSeconds);
        // The equality makes this fire once a turn, on frame 160 (3.2 / 0.02), until OnStartRound
        // sets the counter back to 0.
        if (++framesInTurn == kNudgeFrame)
            if (Engine::SceneObject* pivot = referee->cueControllerData->cuePivot) {
                // Turns the aim about the vertical axis and drops its y, so the cue direction
                // stays level. A forward of (1, 0, 0) nudged by 0.5 degrees becomes about
                // (0.99996, 0, 0.0087).
                const float a = glm::radians(nudge(aimRng));
                const glm::vec3 f = pivot->transform().forward();
                facade->SetCueForward(
                    {f.x * std::cos(a) - f.z * std::sin(a), 0.f, f.x * std::sin(a) + f.z * std::cos(a)});
            }
        if (judged != lastJudged) {
            lastJudged = judged;
            framesInRound = 0;
        } else if (++framesInRound > roundFrames) {
            result.why = "a round made no progress for " +
                         std::to_string(static_cast<int>(limits.roundSeconds)) + " s";
            break;
        }
        if (judged >= limits.rounds) {
            result.why = "no winner after " + std::to_string(limits.rounds) + " rounds";
            break;
        }
    }
    result.rounds = judged;
    // Decided from the end event and the winner, not from how the loop was left, so a match won on
    // exactly the last allowed round still counts as finished.
    result.finished = ended && result.winner != 0;
    if (ended && !result.winner) result.why = "the game ended without a winner";
    engine.Shutdown();
    return result;
}

}  // namespace Soak
