// The table's effects on the fixture table, played with real strokes: the target markers on the legal
// targets while the aim meets none, the sequence marker on the ball after the one that went down, the
// double-score pocket's glow in the round its list names, none of them in the replay after a foul, the
// versus markers of the player at the table; their look (the ball or pocket mouth under each stays
// clear, and they move); and the drop into a pocket, which takes less time the faster the ball came.
#include <algorithm>
#include <cmath>
#include <functional>

#include "RulesFixture.h"
#include "VersusFixture.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "framework/ObjPool/ObjPoolManager.h"
#include "framework/ObjPool/PoolHelper.h"
#include "table/BallType.h"
#include "table/EffectMotion.h"
#include "table/HolleController.h"

namespace TableTest {
namespace {

using Game::CueControllerData;

const char* const kTarget = CueControllerData::targetBallEff;
const char* const kSequence = CueControllerData::dbBallEff;
const char* const kGlow = CueControllerData::dbHoleEff;

/// The scene name of an instance of the effect template at `path`.
std::string CloneName(const char* path) {
    const std::string p = path;
    return p.substr(p.find_last_of('/') + 1) + "(Clone)";
}

/// Where the shown instances of an effect stand: the roots of its active instances.
std::vector<glm::vec3> Shown(Engine::Engine& engine, const char* path) {
    std::vector<glm::vec3> out;
    for (Game::EffectMotion* m : engine.FindObjectsOfType<Game::EffectMotion>(false)) {
        Engine::SceneObject* root = m->sceneObject().parent();
        if (m->sceneObject().name() == "Layer_0" && root && root->name() == CloneName(path))
            out.push_back(root->transform().position());
    }
    return out;
}

bool SameSpot(const glm::vec3& a, const glm::vec3& b) {
    return std::abs(a.x - b.x) < 0.02f && std::abs(a.z - b.z) < 0.02f;
}

Game::BallInfo B(int id, float x, float z) {
    return {Game::BallType::BallID_To_BallType(id), id, x, z};
}

/// Which of the spots (id and position) each shown instance of the effect stands on: their ids, sorted
/// (-1 for one that stands on none).
std::vector<int> StandingOn(Engine::Engine& engine, const char* path,
                            const std::vector<std::pair<int, glm::vec3>>& spots) {
    std::vector<int> ids;
    for (const glm::vec3& at : Shown(engine, path)) {
        int id = -1;
        for (const auto& [spotId, spot] : spots)
            if (SameSpot(spot, at)) id = spotId;
        ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

/// The balls on the table an effect is shown on.
std::vector<int> MarkedBalls(Engine::Engine& engine, Game::CueControllerData& data, const char* path) {
    std::vector<std::pair<int, glm::vec3>> spots;
    for (Game::BallController* b : data.ballControllers) spots.push_back({b->id, b->transform().position()});
    return StandingOn(engine, path, spots);
}

/// The pockets the glow is shown on.
std::vector<int> GlowingPockets(Engine::Engine& engine, Game::CueControllerData& data) {
    std::vector<std::pair<int, glm::vec3>> spots;
    for (Game::HolleController* h : data.HolleControllers)
        spots.push_back({h->id, h->transform().position()});
    return StandingOn(engine, kGlow, spots);
}

// The fixture's pocket 3 is the corner at (10.2, 5.2); a ball at (7.7, 2.7) lies 2.5 units from it on
// the diagonal, and a cue ball at (4.7, -0.3) sends it there straight along (1, 0, 1).
const glm::vec3 kToPocket3{1.f, 0.f, 1.f};
const glm::vec3 kToLeftCushion{-1.f, 0.f, 0.f};

class EffectsTest : public RulesFixture {
protected:
    /// Ball 1 ready to go into pocket 3, balls 2 and 3 and the black out of the way on the left.
    static Game::LevelInfoPtr Record(const LevelRules& rules) {
        auto record = Layout({B(0, 4.7f, -0.3f), B(1, 7.7f, 2.7f), B(2, -3.f, -2.f), B(3, -6.f, 3.f),
                              B(8, -1.f, -3.5f), B(9, 2.f, -3.5f)});
        record->CueNumber = rules.cues;
        return record;
    }
    /// A real stroke to rest; the next round starts when it returns.
    void StrokeToRest(const glm::vec3& dir, float power) {
        ASSERT_TRUE(Strike(dir, power));
        ASSERT_GT(RunToRest(), 0);
    }
    /// Aims along the first of the table's axes on which the aim meets a cushion and no ball.
    void AimAtACushion() {
        for (glm::vec3 dir :
             {kToLeftCushion, -kToLeftCushion, glm::vec3(0.f, 0.f, 1.f), glm::vec3(0.f, 0.f, -1.f)}) {
            facade->SetCueForward(dir);
            if (!data().currentHitBallController) return;
        }
        FAIL() << "every axis meets a ball";
    }
    /// Round 1: ball 1 goes down pocket 3; round 2 starts.
    void PotBallOne() {
        StrokeToRest(kToPocket3, 0.6f);
        ASSERT_FALSE(OnTable(1));
        ASSERT_EQ(data().roundNumber, 2);
    }
};

TEST_F(EffectsTest, TargetMarkersStandOnTheLegalTargetsWhileTheAimMeetsNoneAndGoAtTheStroke) {
    StartLevel(LevelRules{});
    // The pools of the sequence marker and the glow were filled at the table start.
    auto* pools = Game::ObjPool::ObjPoolManager::Instance();
    for (const char* path : {kSequence, kGlow}) {
        const std::string name = CloneName(path).substr(0, CloneName(path).size() - 7);
        ASSERT_NE(pools->GetPool(name), nullptr) << name;
        EXPECT_EQ(pools->GetPool(name)->idleCount(), 6) << name;
    }
    // The round start aims at ball 1: a legal target is met, so nothing is marked.
    EXPECT_EQ(MarkedBalls(engine(), data(), kTarget), std::vector<int>{});

    struct Aim {
        const char* at;
        glm::vec3 dir;
        std::vector<int> marked;
    };
    const std::vector<int> solids{1, 2, 3, 4};
    // The cue ball is at (-6, 0); the black at (0, -2) is no target while solids are left.
    const Aim aims[] = {
        {"the left cushion", kToLeftCushion, solids},  {"stripe 9", {10.f, 0.f, -2.f}, solids},
        {"the black", {6.f, 0.f, -2.f}, solids},       {"solid 1", {4.f, 0.f, 2.f}, {}},
        {"the cushion again", kToLeftCushion, solids},
    };
    for (const Aim& aim : aims) {
        facade->SetCueForward(aim.dir);
        EXPECT_EQ(MarkedBalls(engine(), data(), kTarget), aim.marked) << aim.at;
        EXPECT_EQ(MarkedBalls(engine(), data(), kSequence), std::vector<int>{}) << aim.at;
    }
    // Without the automatic aim the cue keeps its line into the next round, which starts with the marks.
    facade->SetAutoLookAtBall(false);
    ASSERT_TRUE(Strike(kToLeftCushion, 0.3f));
    Frames(2);
    EXPECT_EQ(MarkedBalls(engine(), data(), kTarget), std::vector<int>{}) << "cleared at the stroke";
    ASSERT_GT(RunToRest(), 0);
    ASSERT_EQ(data().roundNumber, 2);
    ASSERT_EQ(data().currentHitBallController, nullptr) << "the aim still meets the cushion";
    EXPECT_EQ(MarkedBalls(engine(), data(), kTarget), solids) << "marked at the round start";
}

TEST_F(EffectsTest, TheDoublePocketGlowsInTheRoundsItsListNames) {
    struct Case {
        const char* list;
        std::vector<int> round1;
    };
    const Case cases[] = {{R"(["3"])", {3}}, {R"(["-1", "6"])", {}}, {R"(["9"])", {}}, {"[]", {}}};
    for (const Case& c : cases) {
        LevelRules rules;
        rules.doublePockets = c.list;
        StartLevel(rules, Record(rules));
        EXPECT_EQ(GlowingPockets(engine(), data()), c.round1) << c.list;
        TearDown();
        SetUp();
    }
}

TEST_F(EffectsTest, AfterABallGoesDownTheNextOneIsMarkedToScoreInSequenceAndTheRoundsPocketGlows) {
    LevelRules rules;
    rules.doublePockets = R"(["-1", "6"])";
    StartLevel(rules, Record(rules));
    EXPECT_EQ(GlowingPockets(engine(), data()), std::vector<int>{});
    PotBallOne();

    EXPECT_EQ(GlowingPockets(engine(), data()), std::vector<int>{6});
    AimAtACushion();
    EXPECT_EQ(MarkedBalls(engine(), data(), kSequence), std::vector<int>{2});
    EXPECT_EQ(MarkedBalls(engine(), data(), kTarget), std::vector<int>{3});
    // The sequence marker goes where its ball goes.
    Move(2, -2.5f, -1.f);
    Frames(1);
    EXPECT_EQ(MarkedBalls(engine(), data(), kSequence), std::vector<int>{2});

    // Round 2 pots nothing: round 3 has no double pocket and nothing follows in sequence.
    StrokeToRest(kToLeftCushion, 0.2f);
    ASSERT_EQ(data().roundNumber, 3);
    EXPECT_EQ(GlowingPockets(engine(), data()), std::vector<int>{});
    AimAtACushion();
    EXPECT_EQ(MarkedBalls(engine(), data(), kSequence), std::vector<int>{});
    EXPECT_EQ(MarkedBalls(engine(), data(), kTarget), (std::vector<int>{2, 3}));
}

TEST_F(EffectsTest, TheReplayAfterAFoulShowsNeitherTheSequenceMarkerNorTheGlow) {
    LevelRules rules;
    rules.doublePockets = R"(["-1", "6"])";
    StartLevel(rules, Record(rules));
    PotBallOne();
    ASSERT_EQ(GlowingPockets(engine(), data()), std::vector<int>{6});

    // The cue ball follows ball 1 into pocket 3: a foul, the balls go back and round 2 is replayed.
    StrokeToRest(kToPocket3, 0.6f);
    ASSERT_TRUE(data().isFoulRound);
    ASSERT_EQ(data().roundNumber, 2);
    ASSERT_FALSE(tips.empty());
    EXPECT_NE(tips.back().find("Cue ball potted."), std::string::npos);
    EXPECT_EQ(GlowingPockets(engine(), data()), std::vector<int>{});
    AimAtACushion();
    EXPECT_EQ(MarkedBalls(engine(), data(), kSequence), std::vector<int>{});
    EXPECT_EQ(MarkedBalls(engine(), data(), kTarget), (std::vector<int>{2, 3}));
}

// ---------------------------------------------------------------- versus

TEST_F(VersusFixture, AVersusPlayersMarkersFollowTheirGroupAndTheBlackOnceItIsTheirs) {
    StartVersus();
    std::vector<int> solids{2, 3, 4, 5, 6, 7}, stripes{9, 10, 11, 12, 13, 14, 15}, open{1};
    open.insert(open.end(), solids.begin(), solids.end());
    open.insert(open.end(), stripes.begin(), stripes.end());
    auto markedAimingAway = [&] {
        facade->SetCueForward(kToLeftCushion);
        return MarkedBalls(engine(), data(), kTarget);
    };
    auto judge = [&](const std::function<void()>& stroke) {
        Stroke();
        stroke();
        referee->OnRoundMoment();
    };
    struct Step {
        const char* what;
        std::function<void()> play;
        int player;
        std::vector<int> marked;
    };
    const Step steps[] = {
        {"the break: the open table, the black excepted", [] {}, 1, open},
        {"player 1 pots solid 1 and has the solids",
         [&] {
             data().isFirsTime = false;
             judge([&] {
                 Touch(0, 1);
                 Pot(1);
             });
         },
         1, solids},
        {"player 1 misses: player 2 has the stripes",
         [&] {
             judge([&] {
                 Touch(0, 2);
                 Cushions({2});
             });
         },
         2, stripes},
        {"player 2's time runs out: player 1 again, the stripes unmarked", [&] { Frames(2 * 100 + 20); }, 1,
         solids},
        {"player 1 clears the solids: the black is his",
         [&] {
             judge([&] {
                 Touch(0, 2);
                 for (int id : solids) Pot(id);
             });
         },
         1,
         {8}},
    };
    for (const Step& step : steps) {
        step.play();
        ASSERT_EQ(pvp->CurrentID(), step.player) << step.what;
        EXPECT_EQ(markedAimingAway(), step.marked) << step.what;
    }
    // Aiming at one of his targets clears them.
    facade->SetCueForward(Ball(8)->transform().position() - Ball(0)->transform().position());
    EXPECT_EQ(MarkedBalls(engine(), data(), kTarget), std::vector<int>{});
    EXPECT_EQ(MarkedBalls(engine(), data(), kSequence), std::vector<int>{});
    EXPECT_EQ(GlowingPockets(engine(), data()), std::vector<int>{});
}

// ---------------------------------------------------------------- look

TEST_F(TableFixture, EachEffectLeavesItsBallOrPocketMouthClearTurnsOrPulsesAndHasNoCollider) {
    Start(Layout({B(0, -5.f, 0.f)}));
    struct Look {
        const char* path;
        float clear;  ///< the world radius it must leave untouched
    };
    const Look looks[] = {{kTarget, data().ballRadius},
                          {kSequence, data().ballRadius},
                          {kGlow, FixtureTable().pockets[0].radius}};
    for (const Look& look : looks) {
        Engine::SceneObject* eff = Game::PoolHelper::Pop(look.path);
        ASSERT_NE(eff, nullptr) << look.path;
        eff->transform().SetPosition({0.f, 1.f, 0.f});
        EXPECT_EQ(eff->GetComponentInChildren<Engine::Collider>(true), nullptr) << look.path;
        auto motions = eff->GetComponentsInChildren<Game::EffectMotion>();
        ASSERT_FALSE(motions.empty()) << look.path;
        Frames(1);
        for (Game::EffectMotion* m : motions) {
            Engine::MeshRenderer* r = m->renderer;
            ASSERT_NE(r, nullptr);
            const Engine::Texture& tex = *r->material().mainTexture;
            // The quad's half size on the cloth at the pulse's smallest.
            const float half = 0.5f * r->transform().localScale().x * m->settings.scaleLow;
            int covered = 0;
            for (int k = 0; k < 64; ++k) {
                const float a = glm::two_pi<float>() * static_cast<float>(k) / 64.f;
                for (float rho : {0.f, 0.5f, 0.98f}) {
                    const float u = 0.5f + 0.5f * rho * look.clear / half * std::cos(a);
                    const float v = 0.5f + 0.5f * rho * look.clear / half * std::sin(a);
                    const int x = std::clamp(static_cast<int>(u * tex.width()), 0, tex.width() - 1);
                    const int y = std::clamp(static_cast<int>(v * tex.height()), 0, tex.height() - 1);
                    covered += tex.pixels()[(static_cast<size_t>(y) * tex.width() + x) * 4 + 3] > 0;
                }
            }
            EXPECT_EQ(covered, 0) << look.path << " " << m->sceneObject().name();
            // Something shows round it.
            int shown = 0;
            for (size_t i = 3; i < tex.pixels().size(); i += 4) shown += tex.pixels()[i] > 128;
            EXPECT_GT(shown, tex.width()) << look.path;
        }
        // It moves: after half a second every layer has turned or changed in size or brightness.
        std::vector<std::pair<glm::quat, float>> before;
        for (Game::EffectMotion* m : motions)
            before.push_back(
                {m->transform().localRotation(),
                 m->renderer->material().GetFloat("_Alpha", 1.f) + m->transform().localScale().x});
        Frames(50);
        for (size_t i = 0; i < motions.size(); ++i) {
            const bool turned =
                glm::abs(glm::dot(motions[i]->transform().localRotation(), before[i].first)) < 0.9999f;
            const float now = motions[i]->renderer->material().GetFloat("_Alpha", 1.f) +
                              motions[i]->transform().localScale().x;
            EXPECT_TRUE(turned || std::abs(now - before[i].second) > 0.05f) << look.path << " layer " << i;
        }
        EXPECT_TRUE(Game::PoolHelper::Push(eff));
    }
}

// ---------------------------------------------------------------- the drop

TEST_F(TableFixture, ABallClaimedFastDropsIntoThePocketSoonerThanOneClaimedSlowly) {
    struct Drop {
        float power;
        float speed = 0.f, seconds = 0.f;
    };
    Drop drops[] = {{1.f}, {0.12f}};
    for (Drop& drop : drops) {
        Start(Layout({B(0, 4.7f, -0.3f), B(1, 7.7f, 2.7f)}));
        ASSERT_TRUE(Strike(kToPocket3, drop.power));
        int frames = 0;
        while (!Ball(1)->ballIsOut && frames < 1000) Frames(1), ++frames;
        ASSERT_TRUE(Ball(1)->ballIsOut) << drop.power;
        int dropping = 0;
        while (Ball(1)->sceneObject().activeSelf() && dropping < 300) Frames(1), ++dropping;
        drop.speed = Ball(1)->InHodeSpeed;
        drop.seconds = 0.01f * static_cast<float>(dropping);
        // The drop lasts 1 - speed / 85 s from the speed at the claim, give or take a frame.
        EXPECT_NEAR(drop.seconds, Game::BallController::DropDuration(drop.speed, 85.f), 0.025f) << drop.power;
        TearDown();
        SetUp();
    }
    EXPECT_GT(drops[0].speed, 40.f) << "a full-power pot arrives fast";
    EXPECT_GT(drops[1].speed, 0.f);
    EXPECT_LT(drops[0].seconds, 0.5f);
    EXPECT_GT(drops[1].seconds, 0.8f);
}

}  // namespace
}  // namespace TableTest
