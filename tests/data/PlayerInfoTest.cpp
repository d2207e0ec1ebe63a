/*
 * Drives a profile through its setters and the level-end event, then checks what is stored,
 * announced and saved. The fixture supplies what the profile works with: the level rules, the
 * current level, the word tables, the clock and login time, and the `ready` flag that holds back
 * saving. Tests change these members directly and then call the profile, so the order of
 * assignments and calls is part of each case. The star thresholds are also checked on their own,
 * without a profile.
 */
#include "data/PlayerInfo.h"

#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "data/UpdateMsg.h"

namespace {

using DataTest::ProfileFixture;
using Game::Json::Value;

// Builds a level table with a single record, in the shape InitLevelSetInfo reads. Only the id and
// the three star thresholds vary; a lookup of another id finds no rules.
Value OneLevelRules(int id, int star1, int star2, int star3) {
    Value record = {{"c_id", id},
                    {"c_stage_id", 1},
                    {"c_levelType", 0},
                    {"c_turn", 3},
                    {"c_time", 0},
                    {"c_star1", star1},
                    {"c_star2", star2},
                    {"c_star3", star3},
                    {"c_pocketDouble", Value::array()},
                    {"c_pocketDead", Value::array()},
                    {"c_pocketIce", Value::array()}};
    return Value{{"Levelinfo", Value::array({record})}};
}

// With thresholds 100, 200 and 300, a score of 99 and one of 199 both give one star: a won level
// never stores less, so only the second and third thresholds change the result.
TEST(PlayerInfoStarsTest, StoredStarsFollowTheThresholdsAsTheScreensShowThem) {
    Value table = OneLevelRules(10001, 100, 200, 300);
    Game::LevelSetInfo rules;
    rules.InitLevelSetInfo(&table);
    const auto* level = rules.GetLevelSetInfoDetail(10001);
    struct Case {
        int score;
        int stars;
    } cases[] = {{0, 1}, {99, 1}, {100, 1}, {199, 1}, {200, 2}, {299, 2}, {300, 3}, {1000, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(Game::PlayerInfo::CheckStarStage(level, c.score), c.stars);
    }
    // A won level without a rule record still stores one star.
    EXPECT_EQ(Game::PlayerInfo::CheckStarStage(nullptr, 5000), 1);
}

// Rules exist for level 10003 only, so a win on another id takes the path without a rule record.
// The economy starts at 5 energy, which is also the maximum, 100 coins and 600 seconds per energy
// point.
class PlayerInfoTest : public ::testing::Test, public ProfileFixture {
protected:
    void SetUp() override {
        Value table = OneLevelRules(10003, 100, 200, 300);
        rules.InitLevelSetInfo(&table);
        InitEconomy(5, 100, 600);
    }
    // The event carries only the outcome and the score; the id comes from the fixture's current
    // level, which must be set first. Clearing the completion flag beforehand lets a test tell
    // whether this event set it.
    void WinLevel(int id, int score) {
        level = std::make_shared<Game::LevelInfo>();
        level->id = id;
        player->SetIsCompleteLv(false);
        player->onLevelComplete({true, score});
    }
};

TEST_F(PlayerInfoTest, EconomyValuesAreHeldMaskedAndReadBackPlain) {
    EXPECT_EQ(player->PlayerHealth(), 100);
    EXPECT_EQ(player->PlayerEnergy(), 5);
    EXPECT_EQ(player->PlayerEnergyMax(), 5);
    EXPECT_EQ(player->PlayerTltTime(), 600);
    EXPECT_EQ(player->PlayerAdGold(), 30);
    EXPECT_EQ(player->PlayerIaptl(), 10);
    EXPECT_FLOAT_EQ(player->PlayerAdTl(), 1.99f);
    EXPECT_EQ(player->PlayerIapjb(6).size(), 4u);
    EXPECT_NE(player->mPlayerHealth, "100");
    EXPECT_NE(player->mPlayerEnergy, "5");
    // Comparing masked texts works only because ToText gives the same text for the same number
    // each time.
    EXPECT_EQ(player->mPlayerHealth, Game::Masked::ToText(100));
    EXPECT_EQ(player->PlayerPassLvMax(), 0);
    EXPECT_EQ(player->DefaultCoins(), 100);
    EXPECT_EQ(player->DefaultEnergy(), 5);
}

TEST_F(PlayerInfoTest, CoinChangeIsAnnouncedAndSavedOnlyOnceTheProfileIsReady) {
    std::vector<std::pair<int, int>> changes;
    player->PlayerInfoChange += Game::Delegate<void(int, int)>::FromCallable(
        [&](int code, int value) { changes.emplace_back(code, value); });
    player->SetPlayerHealth(150);
    EXPECT_EQ(saves, 0);
    ready = true;
    player->SetPlayerHealth(120);
    EXPECT_EQ(saves, 1);
    // Two entries, so the change to 150 was announced although the profile was not ready; only the
    // save waited.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1], std::make_pair(Game::UpdateMsg::UPDATE_MSG_GOLD, 120));
}

TEST_F(PlayerInfoTest, LevelEndTable) {
    std::vector<int> firstPasses;
    player->AddNewPassedLv +=
        Game::Delegate<void(int)>::FromCallable([&](int id) { firstPasses.push_back(id); });
    ready = true;
    player->SetPlayerEnergy(4);  // the level's start cost
    // Drops the save caused by the energy change above, so that the count below covers the level
    // end alone.
    saves = 0;

    WinLevel(10003, 200);  // first win at the two-star threshold
    ASSERT_EQ(player->PlayerPassInfos().size(), 1u);
    EXPECT_EQ(player->PlayerPassInfos()[0].PassLvStar, 2);
    EXPECT_EQ(player->PlayerPassLvMax(), 10003);
    EXPECT_EQ(player->PlayerEnergy(), 5);  // the start cost comes back
    EXPECT_TRUE(player->IsCompleteLv());
    EXPECT_EQ(firstPasses, std::vector<int>{10003});
    EXPECT_EQ(saves, 2);  // the energy change, then the level end itself

    WinLevel(10003, 350);  // higher score: more stars, no second first-pass event
    EXPECT_EQ(player->PlayerPassInfos()[0].PassLvStar, 3);
    // A score of 10 is worth one star, but the record keeps its best result of three.
    WinLevel(10003, 10);  // lower score never lowers them
    EXPECT_EQ(player->PlayerPassInfos()[0].PassLvStar, 3);
    EXPECT_EQ(firstPasses.size(), 1u);
    EXPECT_EQ(player->PlayerEnergy(), 5);  // never past the maximum

    // Records stand in the order of first wins, not by id, so 10001 lands at index 1 behind 10003.
    WinLevel(10001, 0);  // a lower id than the highest won: the maximum stays
    EXPECT_EQ(player->PlayerPassLvMax(), 10003);
    EXPECT_EQ(player->PlayerPassInfos().size(), 2u);
    EXPECT_EQ(player->PlayerPassInfos()[1].PassLvStar, 1);  // no rule record: one star

    player->SetIsCompleteLv(false);
    player->IsExistContinueLv = true;
    player->onLevelComplete({false, 0});  // a loss: no progress, but the level is over
    EXPECT_TRUE(player->IsCompleteLv());
    EXPECT_FALSE(player->IsExistContinueLv);
    EXPECT_EQ(player->PlayerPassInfos().size(), 2u);
}

TEST_F(PlayerInfoTest, LevelEndOutsideArcadeModeChangesNothing) {
    for (GameMode mode : {GameMode::PlayWithAI, GameMode::PlayWithPlayer, GameMode::PlayForGuid}) {
        Game::GlobalData::playMode = mode;
        saves = 0;
        WinLevel(10003, 1000);
        EXPECT_TRUE(player->PlayerPassInfos().empty());
        EXPECT_FALSE(player->IsCompleteLv());
        EXPECT_EQ(saves, 0);
    }
}

// The number after the comma in a language's label is the code that gets stored. Codes 40 and 41
// both end up as 6, and a code that leads to no loaded table ends up as 10.
TEST_F(PlayerInfoTest, LanguageTable) {
    Value english = {{"10001", Value::array({{{"c_id", 1}, {"c_words", "Play"}}})}};
    Value chinese = {{"10002", Value::array({{{"c_id", 1}, {"c_words", "开始"}}})}};
    words.AddLanguage(&english, "English,10", "10001");
    words.AddLanguage(&chinese, "中文,6", "10002");
    struct Case {
        int set;
        int stored;
        const char* word;
    } cases[] = {
        {10, 10, "Play"}, {0, 10, "Play"}, {-1, 10, "Play"}, {40, 6, "开始"},
        {41, 6, "开始"},  {6, 6, "开始"},  {34, 10, "Play"},  // a language without a table: English shows and
                                                              // is kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        player->SetGameLanguage(c.set);
        EXPECT_EQ(player->GameLanguage(), c.stored);
        EXPECT_EQ(words.GetWordMsgByID(1), c.word);
    }
}

TEST_F(PlayerInfoTest, FreeVideoCountStartsAgainOnALaterCalendarDateAlsoAcrossNewYear) {
    login = Game::LocalTime::FromDate(2025, 12, 31, 23, 50);
    now = login;
    player->SetPlayerRTC(3);
    EXPECT_EQ(player->GetPlayerRTC(), 3);
    // Only twenty minutes later, but the day of the year falls from 365 to 1, so the comparison
    // must use whole dates.
    now = Game::LocalTime::FromDate(2026, 1, 1, 0, 10);
    EXPECT_EQ(player->GetPlayerRTC(), 0);
    // Reading the count also moved the login time to now; otherwise the next read would reset the
    // new count again.
    EXPECT_EQ(login, now);
    player->SetPlayerRTC(2);
    now += Game::LocalTime::TicksPerSecond * 3600;
    EXPECT_EQ(player->GetPlayerRTC(), 2);  // same day
}

TEST_F(PlayerInfoTest, CountersKeepTheirOrderAndDefaults) {
    EXPECT_EQ(player->GetPlayerLogicCountSumDict("play_vs_ai", 7), 7);
    player->SetPlayerLogicCountSumDict("mode_select", 2);
    player->SetPlayerLogicCountSumDict("play_vs_ai", 1);
    player->SetPlayerLogicCountSumDict("mode_select", 3);
    ASSERT_EQ(player->Counters().size(), 2u);
    // The first lookup returned its default of 7 without adding an entry, or "play_vs_ai" would
    // stand first. Setting "mode_select" again replaced its value in place.
    EXPECT_EQ(player->Counters()[0], std::make_pair(std::string("mode_select"), 3));
    EXPECT_EQ(player->GetPlayerLogicCountSumDict("play_vs_ai", 0), 1);
}

}  // namespace
