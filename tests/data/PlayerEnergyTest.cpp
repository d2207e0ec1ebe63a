#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "data/EnergyRecovery.h"
#include "data/UpdateMsg.h"

namespace {

class PlayerEnergyTest : public ::testing::Test, public DataTest::ProfileFixture {
protected:
    void SetUp() override {
        InitEconomy(5, 100, 600);
        Game::PlayerInfo::IsCanRecover = true;
    }
    void SetStored(int energy) {
        // Puts a value in place without the step rule (as a restore does).
        player->mPlayerEnergy = Game::Masked::ToText(energy);
    }
};

TEST_F(PlayerEnergyTest, SetterTable) {
    struct Case {
        int current;
        int set;
        int stored;
    } cases[] = {
        {5, 6, 5},                                      // a won level at the maximum stays at the maximum
        {0, -1, 0},                                     // never below zero by a single step
        {3, 10, 10},                                    // a purchase may pass the maximum
        {10, 9, 9},                                     // above the maximum every value is stored
        {10, 11, 11}, {4, 5, 5}, {2, 1, 1}, {5, 3, 3},  // not a single step: stored as it is
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " -> " + std::to_string(c.set));
        SetStored(c.current);
        player->SetPlayerEnergy(c.set);
        EXPECT_EQ(player->PlayerEnergy(), c.stored);
    }
}

TEST_F(PlayerEnergyTest, ReachingTheMaximumClearsTheRemainingTimeAndAnnouncesTheValue) {
    std::vector<int> values;
    player->PlayerInfoChange += Game::Delegate<void(int, int)>::FromCallable([&](int code, int value) {
        if (code == Game::UpdateMsg::UPDATE_MSG_ENERGY) values.push_back(value);
    });
    ready = true;
    player->mPlayerOffRemainTime = 321;
    player->SetPlayerEnergy(6);
    EXPECT_EQ(player->mPlayerOffRemainTime, 0);
    EXPECT_EQ(values, std::vector<int>{5});
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(countdown.starts.empty());
}

TEST_F(PlayerEnergyTest, CountdownStartsBelowTheMaximumOnlyWhenRecoveryIsAllowed) {
    Game::PlayerInfo::IsCanRecover = false;
    player->SetPlayerEnergy(4);
    EXPECT_TRUE(countdown.starts.empty());
    Game::PlayerInfo::IsCanRecover = true;
    player->SetPlayerEnergy(3);
    ASSERT_EQ(countdown.starts.size(), 1u);
    EXPECT_FLOAT_EQ(countdown.starts[0], 600.f);
    player->SetPlayerEnergy(2);  // a running countdown keeps running
    EXPECT_EQ(countdown.starts.size(), 1u);
    countdown.Finish();  // one point; the next countdown is a full interval
    EXPECT_EQ(player->PlayerEnergy(), 3);
    ASSERT_EQ(countdown.starts.size(), 2u);
    EXPECT_FLOAT_EQ(countdown.starts[1], 600.f);
}

TEST_F(PlayerEnergyTest, PurchaseToTheMaximumDuringACountdownKeepsItAtTheMaximum) {
    std::vector<std::pair<float, bool>> reports;
    player->PlayerEnergyRecover += Game::Delegate<void(float, bool)>::FromCallable(
        [&](float s, bool full) { reports.emplace_back(s, full); });
    player->SetPlayerEnergy(4);
    countdown.progress(120.f);
    EXPECT_EQ(player->mPlayerOffRemainTime, 120);
    EXPECT_EQ(reports.back(), std::make_pair(120.f, false));
    player->SetPlayerEnergy(5);  // bought a point
    countdown.progress(60.f);
    EXPECT_EQ(reports.back(), std::make_pair(0.f, true));
    countdown.Finish();  // completion asks for 6; the +1 rule keeps 5
    EXPECT_EQ(player->PlayerEnergy(), 5);
    EXPECT_EQ(countdown.starts.size(), 1u);
}

TEST_F(PlayerEnergyTest, ProgressWithoutSubscriberLeavesTheRemainingTime) {
    player->SetPlayerEnergy(4);
    player->mPlayerOffRemainTime = 77;
    countdown.progress(30.f);
    EXPECT_EQ(player->mPlayerOffRemainTime, 77);
}

TEST_F(PlayerEnergyTest, OfflineGrantTable) {
    struct Case {
        int energy;
        int64_t remain;
        int64_t away;
        int expectEnergy;
        int expectNext;  ///< length of the next countdown; 0 = none started
    } cases[] = {
        {2, 100, 1300, 5, 0},    // 100 s to the first point, 1200 s for two more: full
        {2, 100, 700, 4, 600},   // 1 + 600/600 points; the next one a full interval later
        {2, 100, 200, 3, 500},   // the running countdown's point counts
        {2, 400, 150, 2, 250},   // no point; the countdown goes on
        {2, 0, 0, 2, 600},       // no countdown was running: a full interval, no point
        {2, 100, -500, 2, 100},  // a clock set back gives nothing and takes nothing
        {5, 0, 5000, 5, 0},      // at the maximum nothing changes
        {3, 600, 600, 4, 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.energy) + " remain " + std::to_string(c.remain) + " away " +
                     std::to_string(c.away));
        countdown = DataTest::FakeCountdown();
        SetStored(c.energy);
        player->ApplyOfflineGrant(c.away, c.remain);
        EXPECT_EQ(player->PlayerEnergy(), c.expectEnergy);
        if (c.expectNext == 0) {
            EXPECT_TRUE(countdown.starts.empty());
            EXPECT_EQ(player->mPlayerOffRemainTime, 0);
        } else {
            ASSERT_EQ(countdown.starts.size(), 1u);
            EXPECT_FLOAT_EQ(countdown.starts[0], static_cast<float>(c.expectNext));
        }
    }
}

}  // namespace

namespace {

// The energy rules alone, without a profile: the step bounds and the grant for time away.
TEST(EnergyRecoveryTest, StepBoundsAndOfflineGrantTable) {
    using Game::EnergyRecovery;
    EXPECT_EQ(EnergyRecovery::Step(5, 6, 5), 5);   // +1 stops at the maximum
    EXPECT_EQ(EnergyRecovery::Step(0, -1, 5), 0);  // -1 stops at 0
    EXPECT_EQ(EnergyRecovery::Step(4, 9, 5), 9);   // a purchase may go above
    EXPECT_EQ(EnergyRecovery::Step(7, 8, 5), 8);   // above the maximum no bound applies
    EXPECT_EQ(EnergyRecovery::Step(INT32_MAX, INT32_MIN, INT32_MAX), INT32_MIN);  // no overflow
    struct Case {
        int energy, max;
        int64_t interval, away, remain;
        int expectEnergy, expectLeft;
    } cases[] = {
        {2, 5, 600, 0, 0, 2, 600},  // just saved: a whole interval to go
        {2, 5, 600, 599, 0, 2, 1},     {2, 5, 600, 600, 0, 3, 600},
        {2, 5, 600, 100, 150, 2, 50},  // the running countdown had 150 s left
        {2, 5, 600, 200, 150, 3, 550}, {2, 5, 600, 1'000'000, 0, 5, 200},  // capped at the maximum
        {2, 5, 600, -50, 0, 2, 600},                                       // a clock set back gives nothing
        {2, 5, 600, 10, 9999, 2, 590},  // a remainder the interval cannot produce: just started
        {5, 5, 600, 5000, 0, 5, 0},     // full: nothing runs
    };
    for (const auto& c : cases) {
        auto grant = EnergyRecovery::Grant(c.energy, c.max, c.interval, c.away, c.remain);
        EXPECT_EQ(grant.energy, c.expectEnergy) << c.away << " s away, " << c.remain << " s left";
        EXPECT_EQ(grant.countdownLeft, c.expectLeft) << c.away << " s away, " << c.remain << " s left";
    }
}

}  // namespace
