// The single-player rules on the fixture table: the points of a pocketed ball, the fouls in their order,
// the end bonus and the stars, the relive, and the round snapshots behind the foul rollback, the undo and
// the continue save. Stroke outcomes are put on the table by hand and judged as the settle routine does.
#include <algorithm>
#include <utility>

#include "RulesFixture.h"
#include "table/HolleController.h"

namespace TableTest {
namespace {

/// One stroke: the balls that go down with their pockets, and the first ball the cue ball met (-1 none).
struct Shot {
    std::vector<std::pair<int, int>> down;
    int firstHit = 1;
};

class RulesTest : public RulesFixture {
protected:
    void Play(const Shot& shot) {
        BeginStroke();
        for (auto [id, hole] : shot.down) Pocket(id, hole);
        Judge(shot.firstHit);
    }
};

// ---------------------------------------------------------------- points

struct ScoringCase {
    const char* name;
    std::vector<Shot> shots;
    int lastPoints;  ///< the points of the last ball pocketed
    int score;
    std::vector<Combo> combos;
};

TEST_F(RulesTest, PointsOfAPocketedBallWithComboSequenceAndDoublePocket) {
    using C = Combo;
    // Pocket 5 scores double in round 2.
    const std::vector<ScoringCase> cases = {
        {"single", {{{{1, 1}}}}, 100, 100, {}},
        {"combo", {{{{1, 1}}}, {{{3, 1}}, 3}}, 200, 300, {C{0, 1, 200}}},
        {"combo and sequence", {{{{1, 1}}}, {{{2, 1}}, 2}}, 400, 500, {C{1, 1, 400}}},
        {"combo, sequence, double pocket", {{{{1, 1}}}, {{{2, 5}}, 2}}, 800, 900, {C{1, 1, 400}}},
        {"double pocket after an empty stroke", {{{}}, {{{2, 5}}, 2}}, 200, 200, {}},
        {"two in one combo stroke",
         {{{{1, 1}}}, {{{3, 1}, {4, 2}}, 3}},
         200,
         500,
         {C{0, 1, 200}, C{0, 2, 200}}},
        // The cue ball goes down with ball 2: the stroke is replayed with every target at its base.
        {"foul replay", {{{{1, 1}}}, {{{2, 5}, {0, 2}}, 2}, {{{2, 5}}, 2}}, 100, 200, {C{1, 1, 400}}},
        {"black before it is a target", {{{{8, 1}}}}, 0, 0, {}},
        {"stripe", {{{{9, 1}}}}, 0, 0, {}},
    };
    for (const ScoringCase& c : cases) {
        SCOPED_TRACE(c.name);
        LevelRules rules;
        rules.cues = 9;
        rules.doublePockets = R"(["-1", "5"])";
        StartLevel(rules);
        for (const Shot& shot : c.shots) Play(shot);
        ASSERT_FALSE(pocketed.empty());
        EXPECT_EQ(pocketed.back()->Cur_Score, c.lastPoints);
        EXPECT_EQ(data().score, c.score);
        EXPECT_EQ(combos, c.combos);
        TearDown();
        SetUp();
        tips.clear(), combos.clear(), pocketed.clear();
    }
}

TEST_F(RulesTest, TheDoublePocketOfTheRoundIsTheOneItsListNamesOnThisTable) {
    LevelRules rules;
    rules.doublePockets = R"(["-1", "4", "7"])";
    StartLevel(rules);
    EXPECT_EQ(facade->GetDoubleGoldHolle(), nullptr);
    Play({{{2, 1}}, 2});
    ASSERT_NE(facade->GetDoubleGoldHolle(), nullptr);
    EXPECT_EQ(facade->GetDoubleGoldHolle(), facade->GetHoleById(4));
    for (Game::HolleController* h : data().HolleControllers)
        EXPECT_EQ(static_cast<bool>(h->curDoublEff), h->id == 4) << h->id;
    // Round 3 names pocket 7, which the table does not have: nothing glows.
    Play({{{4, 1}}, 4});
    EXPECT_EQ(facade->GetDoubleGoldHolle(), nullptr);
    for (Game::HolleController* h : data().HolleControllers) EXPECT_FALSE(h->curDoublEff) << h->id;
}

// ---------------------------------------------------------------- fouls

struct FoulCase {
    const char* name;
    std::vector<Shot> before;
    Shot shot;
    std::string tip;  ///< the tip of the judged stroke, "" for none
    bool rolledBack;
};

TEST_F(RulesTest, FoulsAreJudgedInTheirOrderAndEachCostsACue) {
    const std::vector<FoulCase> cases = {
        {"cue ball", {}, {{{0, 1}, {1, 2}}, 1}, "Cue ball potted. Cues -1", true},
        {"cue ball before the black and a stripe first",
         {},
         {{{8, 1}, {0, 2}}, 9},
         "Cue ball potted. Cues -1",
         true},
        {"black before the solids", {}, {{{8, 1}}, 8}, "Black too early. Cues -1", true},
        {"black before a stripe first", {}, {{{8, 1}}, 9}, "Black too early. Cues -1", true},
        {"black with the last solid",
         {{{{1, 1}}}, {{{2, 1}}, 2}, {{{3, 1}}, 3}},
         {{{4, 1}, {8, 2}}, 4},
         "Black too early. Cues -1",
         true},
        {"stripe first, a solid down", {}, {{{1, 1}}, 9}, "Wrong ball first. Cues -1", true},
        {"stripe first, nothing down", {}, {{}, 9}, "Nothing potted. Cues -1", false},
        {"solid first, only a stripe down", {}, {{{9, 1}}, 1}, "Nothing potted. Cues -1", false},
        {"cushion first, a solid down", {}, {{{1, 1}}, -1}, "", false},
    };
    for (const FoulCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartLevel(LevelRules{});
        for (const Shot& shot : c.before) Play(shot);
        const int round = data().roundNumber;
        const int score = data().score;
        tips.clear();
        Play(c.shot);
        EXPECT_EQ(tips, c.tip.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.tip});
        EXPECT_EQ(data().cueNumber, c.tip.empty() ? 5 : 4);
        EXPECT_EQ(data().roundNumber, c.rolledBack ? round : round + 1);
        if (c.rolledBack) {
            // Every ball of the stroke is back, its points lost; the black is no target again.
            for (auto [id, hole] : c.shot.down) EXPECT_TRUE(OnTable(id)) << id;
            EXPECT_EQ(data().score, score);
            EXPECT_FALSE(data().blackIsTarget);
            EXPECT_TRUE(data().isFoulRound);
        }
        TearDown();
        SetUp();
        tips.clear();
    }
}

// ---------------------------------------------------------------- end, stars and relive

TEST_F(RulesTest, AWinAddsTheEndBonusAndCountsTheStarsAfterIt) {
    struct Case {
        LevelRules rules;
        int bonus;
    };
    // Solids 1 to 4 in sequence, then the black (no sequence): 100 + 3 x 400 + 200 = 1500 before the bonus.
    LevelRules cues{.type = 0, .cues = 2, .star1 = 1500, .star2 = 3000, .star3 = 3500};
    LevelRules time{.type = 1, .cues = 0, .seconds = 17, .star1 = 1500, .star2 = 2350, .star3 = 2351};
    for (const Case& c : {Case{cues, 2000}, Case{time, 850}}) {
        SCOPED_TRACE(c.bonus);
        StartLevel(c.rules);
        for (int id = 1; id <= 4; ++id) Play({{{id, 1}}, id});
        EXPECT_TRUE(data().blackIsTarget);
        EXPECT_EQ(data().score, 1300);
        EXPECT_EQ(data().start, 0);
        Play({{{8, 3}}, 8});
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_TRUE(ends[0]->isWin);
        EXPECT_EQ(ends[0]->Cur_Score, c.bonus);
        EXPECT_EQ(ends[0]->Score, 1500 + c.bonus);
        // 3500 meets the third threshold exactly; 2350 falls one short of it.
        EXPECT_EQ(ends[0]->Start, c.bonus == 2000 ? 3 : 2);
        EXPECT_TRUE(data().isEnd);
        EXPECT_FALSE(data().canSaveProgress);
        EXPECT_FALSE(facade->SaveProgress());
        TearDown();
        SetUp();
        ends.clear();
    }
}

/// The economy table with these relive amounts (the other values as shipped).
void ConfigureRelive(int cues, int seconds) {
    const Game::Json::Value table = Game::Json::ParseWithBomRetry(
        "{\"Configdata\": [{\"c_adtl\": \"1.99\", \"c_tlmax\": 5, \"c_gold\": \"100\", \"c_relive\": 80, "
        "\"c_rnum\": " +
        std::to_string(cues) + ", \"c_rtime\": " + std::to_string(seconds) + "}]}");
    Game::DataMgr::Instance()->GamePlayerInfo().InitPlayerInfo(&table);
}

TEST_F(RulesTest, ReliveGrantsTheConfiguredAllowanceNotTheLevelsBudget) {
    // The listener hands the level as it started (its whole budget); the relive grants what the offer
    // shows: the configured cues and seconds.
    const struct {
        LevelRules rules;
        int frames;  ///< aiming frames that run the clock out (0: an empty stroke takes the last cue)
    } cases[] = {{LevelRules{.type = 0, .cues = 1}, 0},
                 {LevelRules{.type = 1, .cues = 0, .seconds = 2}, 250}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rules.type);
        ConfigureRelive(2, 45);
        StartLevel(c.rules);
        if (c.frames == 0) {
            Play({{}, 1});
        } else {
            Frames(c.frames);
        }
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_FALSE(ends[0]->isWin);
        Frames(50);
        EXPECT_EQ(ends.size(), 1u);  // the end is reported once
        auto started = Layout(Balls());
        started->CueNumber = 3;
        started->Cuetime = 68;
        facade->ReStartGame(started);
        EXPECT_FALSE(data().isEnd);
        EXPECT_EQ(data().cueNumber, 2);
        EXPECT_EQ(data()._cuePlayTime, 45);
        EXPECT_FLOAT_EQ(data().cuePlayTime, 45.f);
        EXPECT_EQ(fallBacks.back()->CueNumber, 2);
        EXPECT_EQ(fallBacks.back()->Cuetime, 45);
        EXPECT_EQ(data().CountcuePlayTime, c.rules.type == 1);
        EXPECT_FALSE(facade->CanGoBackLastCueState());
        if (c.rules.type == 1) {
            Frames(150);
            EXPECT_EQ(data()._cuePlayTime, 44);
            EXPECT_EQ(clock.back().first, 44);
        } else {
            Play({{{1, 1}}, 1});  // a potting stroke costs nothing
            EXPECT_EQ(data().cueNumber, 2);
            EXPECT_TRUE(facade->CanGoBackLastCueState());
        }
        TearDown();
        SetUp();
        ends.clear();
        fallBacks.clear();
        clock.clear();
    }
}

// ---------------------------------------------------------------- snapshots, undo and continue

TEST_F(RulesTest, UndoTakesBackTheLastCleanStrokeOnceAndReturnsItsPenalty) {
    StartLevel(LevelRules{});
    // No stroke yet: refused, nothing changes.
    EXPECT_FALSE(facade->GoBakLastCueState());
    EXPECT_EQ(data().roundNumber, 1);
    const glm::vec2 ball1 = At(1);
    Move(0, -3.f, 1.f);
    Play({{{1, 2}}, 1});
    ASSERT_EQ(data().roundNumber, 2);
    EXPECT_TRUE(facade->GoBakLastCueState());
    EXPECT_EQ(data().roundNumber, 1);
    EXPECT_TRUE(OnTable(1));
    EXPECT_EQ(At(1), ball1);
    EXPECT_EQ(At(0), glm::vec2(-6.f, 0.f));
    EXPECT_EQ(data().score, 0);
    EXPECT_EQ(fallBacks.back()->CueRound, 1);
    EXPECT_FALSE(facade->GoBakLastCueState());
    EXPECT_EQ(data().roundNumber, 1);
    // An empty stroke costs a cue; its undo gives it back.
    Play({{}, 1});
    EXPECT_EQ(data().cueNumber, 4);
    EXPECT_TRUE(facade->GoBakLastCueState());
    EXPECT_EQ(data().cueNumber, 5);
    EXPECT_EQ(data().roundNumber, 1);
}

TEST_F(RulesTest, AFoulInRoundThreeRestoresItsBallsKeepsThePenaltyAndRefusesUndo) {
    StartLevel(LevelRules{});
    Play({{{1, 1}}, 1});
    Play({{{2, 1}}, 2});
    ASSERT_EQ(data().roundNumber, 3);
    const int score = data().score;
    const glm::vec2 cue = At(0), ball4 = At(4);
    BeginStroke();
    Move(0, 1.f, -1.f);
    Move(4, 6.f, 3.f);
    Pocket(4, 6);
    Pocket(0, 2);
    Judge(4);
    EXPECT_EQ(tips.back(), "Cue ball potted. Cues -1");
    EXPECT_EQ(data().roundNumber, 3);
    EXPECT_EQ(At(0), cue);
    EXPECT_EQ(At(4), ball4);
    EXPECT_TRUE(OnTable(0));
    EXPECT_TRUE(OnTable(4));
    EXPECT_FALSE(OnTable(1));  // pocketed in round 1: stays out
    EXPECT_FALSE(OnTable(2));
    EXPECT_EQ(data().cueNumber, 4);
    EXPECT_EQ(data().score, score);
    EXPECT_EQ(fallBacks.back()->CueNumber, 4);
    EXPECT_FALSE(facade->CanGoBackLastCueState());
    EXPECT_FALSE(facade->GoBakLastCueState());
    EXPECT_EQ(data().roundNumber, 3);
}

TEST_F(RulesTest, UndoOnATimeLevelRestoresTheWholeSecondsOfTheSnapshot) {
    LevelRules time{.type = 1, .cues = 0, .seconds = 55};
    StartLevel(time);
    Play({{}, 1});  // nothing pocketed: 10 s off
    ASSERT_EQ(data()._cuePlayTime, 45);
    EXPECT_EQ(clock.back(), std::make_pair(45, 55 - 45));
    Frames(330);
    EXPECT_NEAR(data().cuePlayTime, 41.7f, 0.05f);
    Play({{{1, 1}}, 1});
    EXPECT_EQ(data().roundNumber, 3);
    ASSERT_TRUE(facade->GoBakLastCueState());
    EXPECT_EQ(data().roundNumber, 2);
    EXPECT_EQ(data().cuePlayTime, 45.f);
    EXPECT_EQ(data()._cuePlayTime, 45);
}

TEST_F(RulesTest, ALevelContinuedAtRoundSixResumesWithItsCountersAndUndoesOnlyAfterAStroke) {
    auto saved = Layout({{0, 0, -6.f, 0.f}, {1, 4, 4.f, 2.f}, {2, 8, 0.f, -2.f}}, 6);
    saved->CueNumber = 3;
    saved->CueScore = 1200;
    StartLevel(LevelRules{}, saved);
    EXPECT_EQ(data().roundNumber, 6);
    EXPECT_EQ(data().cueNumber, 3);
    EXPECT_EQ(data().score, 1200);
    EXPECT_EQ(Ball(1), nullptr);
    EXPECT_FALSE(facade->GoBakLastCueState());
    // The profile asks through the data layer's seam.
    const Game::LevelInfoPtr copy = Game::GameTableLink::SaveProgress();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->CueRound, 6);
    EXPECT_EQ(copy->CueScore, 1200);
    EXPECT_EQ(copy->balls->size(), 3u);
    EXPECT_NE(copy, data().CueRoundStates[6]);  // a copy, not the table's own snapshot
    Play({{{4, 1}}, 4});
    EXPECT_EQ(data().score, 1300);
    EXPECT_TRUE(data().blackIsTarget);
    EXPECT_EQ(facade->SaveProgress()->CueRound, 7);
    ASSERT_TRUE(facade->GoBakLastCueState());
    EXPECT_EQ(data().roundNumber, 6);
    EXPECT_EQ(data().score, 1200);
    EXPECT_TRUE(OnTable(4));
    // Solid 4 is back: the black is no target until it is down again.
    EXPECT_FALSE(data().blackIsTarget);
}

TEST_F(RulesTest, RestoringARoundWithoutASnapshotChangesNothing) {
    StartLevel(LevelRules{});
    Play({{{1, 1}}, 1});
    controller->GoBackLastCueState(7, false);
    EXPECT_EQ(data().roundNumber, 2);
    EXPECT_EQ(data().score, 100);
    EXPECT_FALSE(OnTable(1));
}

}  // namespace
}  // namespace TableTest
