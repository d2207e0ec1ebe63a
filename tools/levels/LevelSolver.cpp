#include "tools/levels/LevelSolver.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "controls3d/MenuControllerGenerator.h"
#include "data/DataMgr.h"
#include "data/GameTableLink.h"
#include "data/GlobalData.h"
#include "data/LevelSetInfo.h"
#include "engine/core/HeadlessHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/Singleton/SingletonRegistry.h"
#include "table/BallController.h"
#include "table/CueController.h"
#include "table/CueControllerData.h"
#include "table/CueFSMController.h"
#include "table/CueInit.h"
#include "table/GameResponse.h"
#include "table/TableBuilder.h"

namespace Tools {
namespace {

constexpr float kStep = 0.01f;        ///< seconds per frame and per fixed step, as the game plays
constexpr int kRestLimit = 6000;      ///< frames a stroke may take to come to rest
constexpr int kStrokeLimit = 40;      ///< strokes before a level counts as not cleared
constexpr int kShotsPerRound = 10;    ///< pots tried per round, the easiest first
constexpr int kSweepDirections = 48;  ///< directions tried when no pot is clean
constexpr float kPowers[] = {0.35f, 0.55f, 0.8f};
constexpr float kSpins[] = {0.f, -0.6f, 0.6f};  ///< vertical tip offset: none, draw, follow

/// Forgets every process-wide manager, so that each level starts as in a fresh game.
void ForgetManagers() {
    Game::SingletonRegistry::ResetAllForTests();
    Game::GlobalData::ResetForTests();
    Game::GameTableLink::ResetForTests();
    Game::MenuControllerGenerator::ResetForTests();
}

float Flat(const glm::vec3& v) {
    return std::sqrt(v.x * v.x + v.z * v.z);
}

/// Distance in the cloth plane from `p` to the segment a-b.
float SegmentDistance(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec2 ab{b.x - a.x, b.z - a.z}, ap{p.x - a.x, p.z - a.z};
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0.f ? std::clamp(glm::dot(ap, ab) / len2, 0.f, 1.f) : 0.f;
    return glm::length(ap - t * ab);
}

struct Shot {
    glm::vec3 aim{0.f};
    float ease = 0.f;  ///< 0..1, higher for a straighter, shorter, open pot
};

}  // namespace

/// One level on an engine of its own.
class LevelSolver::Run {
public:
    Run(const Game::TableDescription& table, const Game::Json::Value& rules, Game::LevelInfoPtr layout)
        : m_Host(kStep) {
        m_Host.engine().AddModule<Engine::PhysicsWorld>();
        Game::MenuControllerGenerator::SceneCount() = [] { return 3; };
        Game::DataMgr* data = Game::DataMgr::Instance();
        data->GameLevelSetInfo().InitLevelSetInfo(&rules);
        m_Rules = data->GameLevelSetInfo().GetLevelSetInfoDetail(layout->id);
        if (!m_Rules) return;
        layout->CueRound = 1;
        layout->CueNumber = m_Rules->LevelCueMax();
        layout->Cuetime = m_Rules->LevelTimeMax();
        layout->CueScore = 0;
        auto built = Game::TableBuilder::Build(m_Host.engine(), table);
        if (!built) return;
        m_Table = *built;
        m_Facade = Game::GameResponse::Instance();
        m_Facade->OnGameEnd += Game::Delegate<void(Game::LevelEndInfoPtr)>::FromCallable(
            [this](Game::LevelEndInfoPtr end) { m_End = end; });
        data->SetGameLevelInfo(layout);
        m_Table.init->StartGame(GameMode::PlayAlone);
        Frames(3);
        m_Controller = m_Table.cueRoot->GetComponent<Game::CueController>();
    }
    ~Run() { m_Host.engine().Shutdown(); }

    LevelResult Play() {
        LevelResult result;
        if (!m_Controller || !m_Rules) return result;
        result.id = m_Rules->LevelID();
        result.type = m_Rules->LevelType();
        result.timeLimit = m_Rules->LevelTimeMax();
        Game::CueControllerData& d = Data();
        while (!d.isEnd && result.strokes < kStrokeLimit) {
            const Stroke best = Best();
            ++result.strokes;
            result.seconds += static_cast<float>(Strike(best)) * kStep + kAimSeconds;
        }
        result.cuesLeft = d.cueNumber;
        result.score = d.score;
        const bool inTime = result.type != 1 || result.seconds <= static_cast<float>(result.timeLimit);
        result.cleared = d.isEnd && d.isWin && inTime;
        result.stars = result.cleared && m_End ? m_End->Start : 0;
        return result;
    }

private:
    struct Stroke {
        glm::vec3 aim{1.f, 0.f, 0.f};
        float power = 0.5f, spin = 0.f;
    };
    /// The round's state: its snapshot holds the balls; a foul replay keeps counters of its own.
    struct RoundState {
        int round, combo, cues, seconds, score;
        float clock, clockSecond;
        bool foulRound, backRound, canGoBack;
    };

    Game::CueControllerData& Data() { return *m_Table.data; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) m_Host.Step(1, kStep);
    }

    /// Plays a stroke to rest; the frames it took (kRestLimit when it did not come to rest).
    int Strike(const Stroke& s) {
        Game::CueControllerData& d = Data();
        if (m_Rules->LevelType() == 1) {
            // The aiming time passes on the level clock before the stroke.
            d.cuePlayTime -= static_cast<float>(kAimSeconds);
            d._cuePlayTime -= kAimSeconds;
        }
        m_Facade->SetCueForward(s.aim);
        m_Facade->ControllBallPivot(0.f, s.spin, false);
        m_Facade->MoveCue(s.power);
        Frames(1);
        if (!m_Facade->ShotCue()) return 1;
        for (int i = 1; i < kRestLimit; ++i) {
            Frames(1);
            if (d.isEnd || (d.allIsSleeping && !d.shotingInProgress && d.IsCueComponentShow)) return i + 1;
        }
        return kRestLimit;
    }

    RoundState Keep() {
        Game::CueControllerData& d = Data();
        return {d.roundNumber, d.cueCombo,   d.cueNumber,   d._cuePlayTime, d.score,
                d.cuePlayTime, d.timeSecond, d.isFoulRound, d.isBackRound,  d.canGoBackLastCueState};
    }

    /// Back to the start of the kept round: its snapshot, and the state the snapshot does not carry.
    void Restore(const RoundState& k) {
        Game::CueControllerData& d = Data();
        for (auto it = d.CueRoundStates.begin(); it != d.CueRoundStates.end();)
            it = it->first > k.round ? d.CueRoundStates.erase(it) : std::next(it);
        if (d.isEnd) {
            d.isEnd = d.isWin = false;
            d.canSaveProgress = true;
            if (d.cueFSMController) d.cueFSMController->SetEnabled(true);
            m_End = nullptr;
        }
        d.isBlackInHole = d.isMainInHole = false;
        d.isFoulRound = k.foulRound;
        m_Controller->GoBackLastCueState(k.round, false);
        d.cueNumber = k.cues;
        d._cuePlayTime = k.seconds;
        d.cuePlayTime = k.clock;
        d.timeSecond = k.clockSecond;
        d.SetScore(k.score);
        d.cueCombo = k.combo;
        d.isBackRound = k.backRound;
        d.canGoBackLastCueState = k.canGoBack;
    }

    /// The value of the outcome on the table now, after a stroke from `before`.
    float Value(const RoundState& before, int scoreBefore, int cuesBefore, int secondsBefore, int frames) {
        Game::CueControllerData& d = Data();
        if (d.isEnd) return d.isWin ? 1e6f + static_cast<float>(d.score) : -1e6f;
        // Penalties are worth what the end bonus would pay for the cues and seconds they take.
        float v = static_cast<float>(d.score - scoreBefore) +
                  1000.f * static_cast<float>(d.cueNumber - cuesBefore) +
                  50.f * static_cast<float>(d._cuePlayTime - secondsBefore);
        if (d.roundNumber == before.round) return v - 2000.f;  // a foul: the balls came back
        if (m_Rules->LevelType() == 1) v -= 5.f * static_cast<float>(frames) * kStep;
        // The leave: how easy the next pot is.
        const std::vector<Shot> next = Shots();
        return v + 300.f * (next.empty() ? 0.f : next.front().ease);
    }

    /// The best stroke of the round, found by trying candidates from the round's snapshot.
    Stroke Best() {
        Game::CueControllerData& d = Data();
        const RoundState kept = Keep();
        const int score = d.score, cues = d.cueNumber, seconds = d._cuePlayTime;
        std::vector<Shot> shots = Shots();
        if (shots.size() > kShotsPerRound) shots.resize(kShotsPerRound);
        std::vector<Stroke> pots;
        for (const Shot& shot : shots)
            for (float power : kPowers)
                for (float spin : kSpins) pots.push_back({shot.aim, power, spin});
        Stroke best;
        float bestValue = -1e9f;
        auto tryAll = [&](const std::vector<Stroke>& strokes) {
            for (const Stroke& c : strokes) {
                if (bestValue >= 1e6f) return;  // a win
                const int frames = Strike(c);
                const float v = Value(kept, score, cues, seconds, frames);
                Restore(kept);
                if (v > bestValue) bestValue = v, best = c;
            }
        };
        tryAll(pots);
        if (bestValue < 0.f) {
            // No clean pot: a sweep of directions all round, for a kick, a plant or a safe stroke.
            std::vector<Stroke> sweep;
            for (int i = 0; i < kSweepDirections; ++i) {
                const float a = 6.2831853f * static_cast<float>(i) / kSweepDirections;
                for (float power : {0.4f, 0.75f})
                    sweep.push_back({{std::cos(a), 0.f, std::sin(a)}, power, 0.f});
            }
            tryAll(sweep);
        }
        return best;
    }

    glm::vec3 CueBall() { return Data().ballController->transform().position(); }

    /// Straight pots of every target into every pocket, the easiest first.
    std::vector<Shot> Shots() {
        Game::CueControllerData& d = Data();
        const float r = d.ballRadius;
        const glm::vec3 cue = CueBall();
        std::vector<Shot> shots;
        for (Game::BallController* target : d.ballControllers) {
            if (!m_Controller->IsTargetBall(target->id)) continue;
            const glm::vec3 ball = target->transform().position();
            for (const Game::Target& pocket : d.targetsAI) {
                if (!pocket.point) continue;
                const glm::vec3 toGhost = m_Controller->GetTargetBallDir(target->id, pocket.holeID);
                const glm::vec3 ghost = cue + toGhost;
                const glm::vec3 mouth = pocket.point->transform().position();
                const glm::vec3 toPocket = mouth - ball;
                const float a = Flat(toGhost), b = Flat(toPocket);
                if (a < 1e-4f || b < 1e-4f) continue;
                const float cosCut = (toGhost.x * toPocket.x + toGhost.z * toPocket.z) / (a * b);
                if (cosCut < 0.26f) continue;  // thinner than 75 degrees
                bool open = true;
                for (Game::BallController* other : d.ballControllers) {
                    if (other == target || other->isMain) continue;
                    const glm::vec3 p = other->transform().position();
                    if (SegmentDistance(p, cue, ghost) < 2.f * r || SegmentDistance(p, ball, mouth) < 2.f * r)
                        open = false;
                }
                if (!open) continue;
                shots.push_back({toGhost, cosCut * cosCut * std::exp(-(a + b) / 40.f)});
            }
        }
        std::stable_sort(shots.begin(), shots.end(),
                         [](const Shot& x, const Shot& y) { return x.ease > y.ease; });
        return shots;
    }

    Engine::HeadlessHost m_Host;
    const Game::LevelSetInfoDetail* m_Rules = nullptr;
    Game::PlayTable m_Table;
    Game::GameResponse* m_Facade = nullptr;
    Game::CueController* m_Controller = nullptr;
    Game::LevelEndInfoPtr m_End;
};

LevelSolver::LevelSolver(Game::TableDescription table, Game::Json::Value rules, Game::Json::Value layouts)
    : m_Table(std::move(table)), m_Rules(std::move(rules)), m_Layouts(std::move(layouts)) {}

LevelSolver::~LevelSolver() = default;

LevelResult LevelSolver::Solve(int levelId) {
    Game::LevelInfoPtr layout;
    for (const Game::Json::Value& record : m_Layouts)
        if (auto level = Game::LevelInfo::FromJson(record); level && level->id == levelId)
            layout = std::make_shared<Game::LevelInfo>(*level);
    LevelResult result;
    result.id = levelId;
    if (!layout) return result;
    ForgetManagers();
    {
        Run run(m_Table, m_Rules, layout);
        result = run.Play();
    }
    ForgetManagers();
    return result;
}

}  // namespace Tools
