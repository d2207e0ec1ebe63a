// The 8-ball referee judges what a stroke reported (pockets, cushions, contacts; no physics): every
// situation of the decision table, the turn clock, the turn limit's fallback, the targets of a player
// and the cue ball placed by hand.
#include <functional>

#include "VersusFixture.h"
#include "support/LogCapture.h"

namespace TableTest {
namespace {

// One row of the decision table. The two functions produce the situation, the other fields are the
// state expected after judging; the defaults describe a game that goes on with an open table and
// no new break.
struct Verdict {
    const char* name;
    std::function<void(VersusFixture&)> before;  ///< the table before the stroke (player 1 shoots)
    std::function<void(VersusFixture&)> stroke;  ///< what the stroke reported
    std::string tip;                             ///< the tip shown after the judging ("" for none)
    int next;                                    ///< who plays next (or, when the game ended, who won)
    bool inHand;
    bool breakNext = false;  ///< the next stroke is again a break
    int groupOf1 = 0;        ///< 1 solids, 2 stripes, 0 open
    bool ends = false;
};

// GoogleTest finds this by argument lookup and prints the row's name in a failure instead of the
// raw bytes of the struct.
void PrintTo(const Verdict& v, std::ostream* os) {
    *os << v.name;
}

void AtBreak(VersusFixture&) {}
void Solids(VersusFixture& f) {
    f.GroupsFor1(true);
}
/// Player 1 has solids and cleared them, so the black is his at this round start.
void SolidsCleared(VersusFixture& f) {
    // The order matters: sinking balls does not make the black a target by itself, it takes the
    // check afterwards, which has to see all seven solids gone.
    f.GroupsFor1(true);
    for (int id = 1; id <= 7; ++id) f.Sink(id);
    f.Player(1).CheckBlackIsTarget();
}
// Ends the break phase without giving anyone a group, so the later rules apply to an open table.
void Open(VersusFixture& f) {
    f.data().isFirsTime = false;
}

// The values after the two functions are tip, next player, ball in hand, break again, group of
// player 1 and game over. In a tip the bracketed words come first, one per line, and the turn line
// last.
const Verdict kVerdicts[] = {
    {"BreakBlackDownRestoresAndTheOpponentBreaks", AtBreak,
     [](VersusFixture& f) {
         // Solid 3 goes down too, yet no group is assigned, because the whole break is taken back.
         f.Touch(0, 1);
         f.Cushions({1, 2, 3, 4});
         f.Pot(8);
         f.Pot(3);
     },
     "[93]\nturn P2", 2, false, true},
    {"BreakBlackWithTheCueBallIsNoFoul", AtBreak,
     [](VersusFixture& f) {
         // The black outranks the other break checks: neither the potted cue ball nor the missing
         // cushion contacts add a word, and the opponent gets no ball in hand.
         f.Touch(0, 1);
         f.Pot(8);
         f.Pot(0);
     },
     "[93]\nturn P2", 2, false, true},
    {"BreakCueBallDownAndFewCushionsGivesBothWords", AtBreak,
     [](VersusFixture& f) {
         f.Touch(0, 1);
         // Two balls at a cushion are too few and the cue ball is down as well. Both fouls are
         // reported, the cue ball first, under a single turn line.
         f.Cushions({1, 2});
         f.Pot(0);
     },
     "[41]\n[92]\nturn P2", 2, true},
    {"BreakCueBallDownAfterFourCushions", AtBreak,
     [](VersusFixture& f) {
         f.Touch(0, 1);
         f.Cushions({1, 2, 3, 4});
         f.Pot(0);
     },
     "[41]\nturn P2", 2, true},
    {"BreakThreeBallsAtACushionIsAFoul", AtBreak,
     [](VersusFixture& f) {
         f.Touch(0, 1);
         // Five reports, but only the three different balls 1, 2 and 3, one short of the four that
         // pass in the next row.
         f.Cushions({1, 2, 3, 1, 2});  // a ball counts once
     },
     "[92]\nturn P2", 2, true},
    {"BreakNothingDownPassesTheTurn", AtBreak,
     [](VersusFixture& f) {
         f.Touch(0, 1);
         f.Cushions({0, 1, 2, 3});  // the cue ball counts too
     },
     "turn P2", 2, false},
    {"BreakOnlySolidsDownAssignsTheGroups", AtBreak,
     [](VersusFixture& f) {
         f.Touch(0, 1);
         f.Cushions({1, 2, 3, 4});
         f.Pot(3);
         f.Pot(5);
     },
     "P1 solids\nP2 stripes", 1, false, false, 1},
    {"BreakOnlyStripesDownAssignsTheGroups", AtBreak,
     [](VersusFixture& f) {
         f.Touch(0, 1);
         f.Cushions({1, 2, 3, 4});
         f.Pot(12);
     },
     "P1 stripes\nP2 solids", 1, false, false, 2},
    {"BreakBothKindsDownLeavesTheTableOpen", AtBreak,
     [](VersusFixture& f) {
         f.Touch(0, 1);
         f.Cushions({1, 2, 3, 4});
         // One ball of each kind gives no group, but the shooter still keeps the table.
         f.Pot(3);
         f.Pot(12);
     },
     "", 1, false},
    {"CueBallDownIsFoul41", Solids,
     [](VersusFixture& f) {
         f.Touch(0, 1);
         f.Pot(1);
         f.Pot(0);
     },
     "[41]\nturn P2", 2, true, false, 1},
    {"NoContactIsFoul94", Solids, [](VersusFixture& f) { f.Cushions({0}); }, "[94]\nturn P2", 2, true, false,
     1},
    {"OpponentBallFirstIsFoul42", Solids,
     [](VersusFixture& f) {
         // The first contact decides: his own ball 2 going down does not make up for meeting
         // stripe 9 first.
         f.Touch(0, 9);
         f.Pot(2);
     },
     "[42]\nturn P2", 2, true, false, 1},
    {"BlackFirstOnTheOpenTableIsFoul42", Open,
     [](VersusFixture& f) {
         // The open table allows every ball but the black as first contact. The cushion report
         // keeps foul 95 out of the question.
         f.Touch(0, 8);
         f.Cushions({8});
     },
     "[42]\nturn P2", 2, true},
    {"OnlyAnOtherBallsContactsNeverNameTheFirstHit", Solids,
     [](VersusFixture& f) {
         f.Touch(9, 10);  // resting balls that wake report contacts of their own
         f.Touch(0, 1);
         f.Pot(1);
     },
     "", 1, false, false, 1},
    {"NothingOwnDownAndNoCushionIsFoul95", Solids, [](VersusFixture& f) { f.Touch(0, 1); }, "[95]\nturn P2",
     2, true, false, 1},
    {"OpponentBallDownWithoutCushionIsFoul95", Solids,
     [](VersusFixture& f) {
         // Stripe 9 is not his, so potting it does not replace the missing cushion contact. The
         // same pot after a cushion, two rows on, only passes the turn.
         f.Touch(0, 1);
         f.Pot(9);
     },
     "[95]\nturn P2", 2, true, false, 1},
    {"OwnBallDownKeepsTheTable", Solids,
     [](VersusFixture& f) {
         // An own ball down needs no cushion contact, and the stripe that falls with it costs
         // nothing.
         f.Touch(0, 2);
         f.Pot(2);
         f.Pot(9);
     },
     "", 1, false, false, 1},
    {"OpponentBallDownAfterACushionPassesWithoutFoul", Solids,
     [](VersusFixture& f) {
         f.Touch(0, 1);
         f.Cushions({1});
         f.Pot(9);
     },
     "turn P2", 2, false, false, 1},
    {"OpenTableOnlyStripesDownAssignsAndKeeps", Open,
     [](VersusFixture& f) {
         // The potted ball sets the group, not the touched one: he meets solid 2 but gets stripes
         // because only 10 went down.
         f.Touch(0, 2);
         f.Pot(10);
     },
     "P1 stripes\nP2 solids", 1, false, false, 2},
    {"OpenTableBothKindsDownKeepsAndStaysOpen", Open,
     [](VersusFixture& f) {
         f.Touch(0, 2);
         f.Pot(2);
         f.Pot(10);
     },
     "", 1, false},
    {"OpenTableNothingDownPasses", Open,
     [](VersusFixture& f) {
         f.Touch(0, 2);
         f.Cushions({2});
     },
     "turn P2", 2, false},
    {"BlackAsTargetWins", SolidsCleared,
     [](VersusFixture& f) {
         f.Touch(0, 8);
         f.Pot(8);
     },
     "", 1, false, false, 1, true},
    {"BlackBeforeItIsTheTargetLoses", Solids,
     [](VersusFixture& f) {
         f.Touch(0, 1);
         f.Pot(8);
     },
     "", 2, false, false, 1, true},
    {"BlackWithTheLastOwnBallLoses", Solids,
     [](VersusFixture& f) {
         // Solids 2 to 7 are already gone and 1 falls in this stroke. The group is then empty, but
         // the black was no target when the stroke began, so potting it loses.
         for (int id = 2; id <= 7; ++id) f.Sink(id);
         f.Touch(0, 1);
         f.Pot(1);
         f.Pot(8);
     },
     "", 2, false, false, 1, true},
    {"BlackWithTheCueBallLoses", SolidsCleared,
     [](VersusFixture& f) {
         // Even as his target the black loses when the cue ball follows it. The tip has no turn
         // line because no turn follows.
         f.Touch(0, 8);
         f.Pot(8);
         f.Pot(0);
     },
     "[41]", 2, true, false, 1, true},
    {"BlackOnTheOpenTableLoses", Open,
     [](VersusFixture& f) {
         f.Touch(0, 3);
         f.Pot(8);
     },
     "", 2, false, false, 0, true},
};

class RefereeTable : public VersusFixture, public ::testing::WithParamInterface<Verdict> {};

// Each row runs the same way: start a match, prepare the table, open the stroke, feed in its
// reports, then let the referee judge once. Nothing after that call changes the game, the rest
// only reads the result.
TEST_P(RefereeTable, JudgesTheStroke) {
    const Verdict& v = GetParam();
    StartVersus();
    v.before(*this);
    // Read after the preparation and before the judging, so the comparison below shows whether
    // exactly one new round started.
    const int round = data().roundNumber;
    Stroke();
    v.stroke(*this);
    referee->OnRoundMoment();

    EXPECT_EQ(tips.empty() ? std::string() : tips.back(), v.tip);
    EXPECT_EQ(pvp->moveBall, v.inHand);
    EXPECT_EQ(data().isFirsTime, v.breakNext);
    EXPECT_EQ(pvp->ensureBallGroup, v.groupOf1 != 0);
    if (v.groupOf1) {
        EXPECT_EQ(Player(1).IsSolidBall(), v.groupOf1 == 1);
        EXPECT_EQ(Player(2).IsSolidBall(), v.groupOf1 != 1);
        // The black may be listed among the remaining balls of either group. Any other id must lie
        // on the right side of 8: for stripes, 12 gives false == false and passes.
        const auto left = Player(1).GetLeftTargets();
        ASSERT_TRUE(left.has_value());
        for (int id : left.value_or(std::vector<int>{}))
            EXPECT_TRUE(id == 8 || (id < 8) == (v.groupOf1 == 1)) << id;
    }
    // This has to stop the test on a mismatch, since ends[0] is read below.
    ASSERT_EQ(ends.size(), v.ends ? 1u : 0u);
    if (v.ends) {
        EXPECT_TRUE(Player(v.next).IsWin());
        // 3 - next names the other player: 1 gives 2 and 2 gives 1.
        EXPECT_FALSE(Player(3 - v.next).IsWin());
        EXPECT_EQ(ends[0]->LevelId, Game::CueControlPVP::kVersusTable);
        EXPECT_EQ(data().roundNumber, round) << "no further round starts";
        EXPECT_FALSE(data().CountcuePlayTime) << "the clock stays stopped";
    } else {
        // The id and the player pointer are checked separately because both must switch together.
        EXPECT_EQ(pvp->CurrentID(), v.next);
        EXPECT_EQ(pvp->CurrentPlayer(), &Player(v.next));
        EXPECT_EQ(data().roundNumber, round + 1);
        EXPECT_TRUE(data().CountcuePlayTime) << "the next turn's clock runs";
    }
    if (v.breakNext) {
        // Restored: every ball of the break is back on the table where it stood.
        EXPECT_EQ(data().ballControllers.size(), 16u);
        EXPECT_FALSE(Ball(8)->ballIsOut);
        EXPECT_NEAR(Ball(8)->transform().position().x, 2.f, 1e-4f);
        EXPECT_FALSE(data().isBlackInHole);
    }
}

// The row names become test names, so each must be unique and made of letters and digits only.
INSTANTIATE_TEST_SUITE_P(DecisionTable, RefereeTable, ::testing::ValuesIn(kVerdicts),
                         [](const auto& info) { return std::string(info.param.name); });

// Clock pairs hold the seconds left and the seconds passed. With a limit of 2 the round start
// reports {2, 0}.
TEST_F(VersusFixture, TheTurnClockCountsDownAndATimeOutOnTheBreakGivesTheOpponentTheBallInHand) {
    StartVersus();
    ASSERT_EQ(pvp->timeOwner, 2);
    ASSERT_FALSE(clock.empty());
    EXPECT_EQ(clock.back(), (std::pair{2, 0})) << "the round start";
    clock.clear();
    pvp->moveBall = false;  // to see the time-out give it back
    // 400 frames of 0.01 s are 4 s, twice the limit, so the loop ends at the first tip or fails
    // instead of hanging.
    for (int i = 0; i < 400 && tips.empty(); ++i) Frames(1);
    // Zero is reported twice, and the closing {2, 0} already belongs to the opponent's fresh turn.
    EXPECT_EQ(clock, (std::vector<std::pair<int, int>>{{1, 1}, {0, 2}, {0, 2}, {2, 0}}));
    EXPECT_EQ(LastTip(), "[96]\nturn P2");
    EXPECT_EQ(pvp->CurrentID(), 2);
    EXPECT_TRUE(pvp->moveBall);
    EXPECT_FALSE(data().isFirsTime) << "the break phase ends";
    EXPECT_FALSE(pvp->isTimeOut) << "cleared by the next round start";
    // The next turn runs out the same way, now judged as a later stroke.
    for (int i = 0; i < 400 && tips.size() < 2; ++i) Frames(1);
    EXPECT_EQ(LastTip(), "[96]\nturn P1");
    EXPECT_EQ(pvp->CurrentID(), 1);
    for (auto [remain, passed] : clock) EXPECT_GE(remain, 0);
}

TEST_F(VersusFixture, ABlackOnTheBreakThatIsRestoredLeavesNoMarkOnTheBreaker) {
    // The stripe that went down with the black comes back with it; it must not count against the
    // breaker when he pots the black later.
    StartVersus();
    Stroke();
    Touch(0, 1);
    Pot(8);
    // On the open table stripe 12 is a legal target, so the black and a target fall in the same
    // stroke, which is the condition asked about below.
    Pot(12);
    referee->OnRoundMoment();
    ASSERT_TRUE(data().isFirsTime);
    EXPECT_FALSE(Player(1).BlackAndTargetBothInhole());
    EXPECT_FALSE(Ball(12)->ballIsOut);
}

TEST_F(VersusFixture, TheStrokeStopsTheClock) {
    StartVersus();
    Stroke();
    // Three seconds, longer than the 2 s turn, so a clock still running would have produced a
    // time-out tip.
    Frames(300);
    EXPECT_TRUE(tips.empty());
    EXPECT_EQ(pvp->countTimeSecond, 0);
}

TEST_F(VersusFixture, AMissingOrBrokenTurnLimitGivesThirtySecondsAndSaysSo) {
    // "12s" is the subtle case: a parser that stops at the first bad character would accept it as
    // 12, but the whole text has to be a number.
    for (std::optional<std::string> text :
         {std::optional<std::string>(), std::optional<std::string>("abc"), std::optional<std::string>("12s"),
          std::optional<std::string>("")}) {
        // The fixture is rebuilt by hand in each pass, so no match or limit of the previous value
        // carries over.
        TearDown();
        SetUp();
        SetTurnLimit(text);
        limitSet = true;
        // The capture must exist before the match starts, because the message is logged while the
        // limit is read.
        TestSupport::LogCapture log;
        StartVersus();
        EXPECT_EQ(pvp->timeOwner, 30) << text.value_or("(missing)");
        EXPECT_EQ(log.Count("global constant 2"), 1) << text.value_or("(missing)");
    }
    // The counterpart: a well-formed value is used as it is and not replaced by 30.
    TearDown();
    SetUp();
    SetTurnLimit("45");
    limitSet = true;
    StartVersus();
    EXPECT_EQ(pvp->timeOwner, 45);
}

TEST_F(VersusFixture, TargetsOfAPlayer) {
    StartVersus();
    Game::CuePlayer& p = Player(1);
    struct Row {
        const char* state;
        std::function<void()> set;
        std::vector<int> targets;
    };
    std::vector<int> allButBlack, solids{1, 2, 3, 4, 5, 6, 7}, stripes{9, 10, 11, 12, 13, 14, 15};
    for (int id = 1; id <= 15; ++id)
        if (id != 8) allButBlack.push_back(id);
    auto with8 = [](std::vector<int> v) {
        v.push_back(8);
        return v;
    };
    // The rows build on each other and must keep their order: each changes only what differs from
    // the one before. The fourth, for example, only switches to stripes and relies on the black
    // still being a target from the third.
    const Row rows[] = {
        {"open", [] {}, allButBlack},
        {"solids",
         [&] {
             p.CheckBallGroup(std::make_shared<Game::CuePlayer::BallList>(), true),
                 pvp->ensureBallGroup = true;
         },
         solids},
        {"solids with the black", [&] { p.blackIsTarget = true; }, with8(solids)},
        {"stripes with the black", [&] { p.isSolidBall = false; }, with8(stripes)},
        {"stripes", [&] { p.blackIsTarget = false; }, stripes},
    };
    for (const Row& row : rows) {
        row.set();
        std::vector<int> got;
        // The loop starts at 0 so that the cue ball is covered too; it appears in none of the
        // expected lists.
        for (int id = 0; id <= 15; ++id)
            if (p.IsTargetBall(id)) got.push_back(id);
        std::sort(got.begin(), got.end());
        // with8 appends the black at the end, giving 9 to 15 and then 8, so the list is sorted
        // before it is compared.
        std::vector<int> want = row.targets;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << row.state;
        // The referee answers for the player whose turn it is, here player 1, so both must agree
        // in every state.
        EXPECT_EQ(referee->IsTargetBall(3), p.IsTargetBall(3)) << row.state;
    }
    EXPECT_FALSE(Player(2).GetLeftTargets().has_value()) << "no group yet";
}

TEST_F(VersusFixture, TheBlackBecomesATargetOnlyAtTheRoundStartAfterTheGroupIsCleared) {
    StartVersus();
    GroupsFor1(true);
    for (int id = 1; id <= 6; ++id) Sink(id);
    Player(1).CheckBlackIsTarget();
    EXPECT_FALSE(Player(1).BlackIsTarget());
    // The remaining balls include the black from the start, although it may not be played yet;
    // this list and IsTargetBall answer different questions.
    EXPECT_EQ(*Player(1).GetLeftTargets(), (std::vector<int>{7, 8}));
    Sink(7);
    // The last solid is down, but until the check runs again the black stays forbidden. This is
    // what makes potting both in one stroke a loss.
    EXPECT_FALSE(Player(1).IsTargetBall(8));
    Player(1).CheckBlackIsTarget();
    EXPECT_TRUE(Player(1).IsTargetBall(8));
    // The mark belongs to one player: clearing the solids opens the black for player 1 alone.
    EXPECT_FALSE(Player(2).IsTargetBall(8));
}

}  // namespace
}  // namespace TableTest
