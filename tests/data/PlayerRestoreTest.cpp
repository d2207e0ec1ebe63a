// The restore at start-up: from the save text, or from the preference backup when the text is broken.
// Every path must end with the profile ready.
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "data/UpdateMsg.h"
#include "framework/AppConst.h"

namespace {

using Game::Json::Value;
// The message code under which onReceive takes the save text.
constexpr int kRead = Game::UpdateMsg::UPDATE_MSG_PLAYERINFO;

// Save() gives a complete, valid save that tests damage field by field. SetBackup() fills the
// preference backup with different values, so a result shows which source it came from: coins are
// 250 in the save, 77 in the backup and 100 in the economy table.
class PlayerRestoreTest : public ::testing::Test, public DataTest::ProfileFixture {
protected:
    void SetUp() override {
        // The version is global state. It must equal the "GV" of Save() for the saved level to be
        // offered, and TearDown puts "alpha" back for the tests that follow.
        AppConst::GameVerison = "release";
        InitEconomy(5, 100, 600);
    }
    void TearDown() override { AppConst::GameVerison = "alpha"; }

    /// A save written `awaySeconds` ago by the same version.
    Value Save(int64_t awaySeconds = 60) const {
        Value snapshot = {
            {"id", 10004},
            {"balls", Value::array({{{"ballType", 0}, {"ballId", 0}, {"posX", 1.5}, {"posZ", -2}}})},
            {"CueRound", 3},
            {"Cuetime", 0},
            {"CueNumber", 2},
            {"CueScore", 450}};
        // Coins and energy are stored as masked text, the highest level as plain text, and the
        // counters as JSON text inside a string. The offline time is counted back from the
        // fixture's clock, so a negative `awaySeconds` gives a save from the future.
        return Value{{"GV", "release"},
                     {"mPlayerHealth", Game::Masked::ToText(250)},
                     {"mPlayerEnergy", Game::Masked::ToText(5)},
                     {"mPlayerOffLineTime", now - awaySeconds * Game::LocalTime::TicksPerSecond},
                     {"mPlayerOffRemainTime", 0},
                     {"mPlayerPassLvMax", "10003"},
                     {"mPlayerPassInfoSave", Value::array({{{"PassLvID", 10001}, {"PassLvStar", 3}},
                                                           {{"PassLvID", 10002}, {"PassLvStar", 1}},
                                                           {{"PassLvID", 10003}, {"PassLvStar", 2}}})},
                     {"mPlayerSaveLevelInfo", snapshot},
                     {"mGameLanguage", 10},
                     {"IsExistContinueLv", true},
                     {"PlayerRCT", 2},
                     {"PlayerOffRemainRCT", 300},
                     {"PlayerLogicCountSum", R"({"mode_select":4,"play_vs_ai":1})"}};
    }
    void Restore(const Value& save) { player->onReceive(kRead, Game::Json::Dump(save)); }
    // Keys in order: energy and coins (both masked), highest level won, video count, the pass list
    // as flat id and star pairs, and the version.
    void SetBackup() {
        Engine::Preferences::SetString("fgc1", Game::Masked::ToText(3));
        Engine::Preferences::SetString("fgc2", Game::Masked::ToText(77));
        Engine::Preferences::SetInt("fgc3", 10002);
        Engine::Preferences::SetInt("fgc4", 1);
        Engine::Preferences::SetString("fgc5", "10001,3,10002,2");
        Engine::Preferences::SetString("fgc6", "release");
    }
    std::vector<Game::LevelInfo> continued;
    // Must be called before the restore, because the level is offered while onReceive runs. Each
    // offered level is copied, so it can be examined afterwards.
    void ListenContinue() {
        player->ContinueLevel += Game::Delegate<void(const Game::LevelInfo&)>::FromCallable(
            [this](const Game::LevelInfo& l) { continued.push_back(l); });
    }
};

TEST_F(PlayerRestoreTest, SameVersionRestoresEverythingAndOffersTheLevelToContinue) {
    ListenContinue();
    DataTest::LogCapture log;
    Restore(Save(120));
    EXPECT_TRUE(ready);
    EXPECT_TRUE(Game::PlayerInfo::IsCanRecover);
    EXPECT_EQ(player->PlayerHealth(), 250);
    EXPECT_EQ(player->PlayerEnergy(), 5);
    EXPECT_EQ(player->PlayerPassLvMax(), 10003);
    ASSERT_EQ(player->PlayerPassInfos().size(), 3u);
    EXPECT_EQ(player->PlayerPassInfos()[2].PassLvStar, 2);
    EXPECT_EQ(player->GetPlayerLogicCountSumDict("mode_select", 0), 4);
    EXPECT_EQ(player->PlayerRCT, 2);
    EXPECT_EQ(player->PlayerOffRemainRCT, 180);  // 300 s of cooldown, 120 s away
    ASSERT_EQ(continued.size(), 1u);
    EXPECT_EQ(continued[0].id, 10004);
    ASSERT_TRUE(continued[0].balls);
    EXPECT_FLOAT_EQ((*continued[0].balls)[0].posX, 1.5f);
    EXPECT_FALSE(player->IsExistContinueLv);  // offered once, not carried into the next save
    EXPECT_EQ(log.Count(Engine::LogType::Error, ""), 0);
}

// A level snapshot is tied to the version that wrote it, while coins and passed levels are not.
// The profile takes on the running version, so its GV reads "release" and no longer "beta".
TEST_F(PlayerRestoreTest, OtherVersionRestoresProgressButOffersNoLevel) {
    ListenContinue();
    Value save = Save();
    save["GV"] = "beta";
    DataTest::LogCapture log;
    Restore(save);
    EXPECT_TRUE(ready);
    EXPECT_EQ(player->PlayerHealth(), 250);
    EXPECT_EQ(player->PlayerPassInfos().size(), 3u);
    EXPECT_TRUE(continued.empty());
    EXPECT_EQ(player->GV, "release");
    EXPECT_EQ(log.Count("The game version error"), 1);
}

TEST_F(PlayerRestoreTest, UnparsableTextRestoresFromTheBackup) {
    SetBackup();
    DataTest::LogCapture log;
    // The text breaks off inside a key, as a half-written save would.
    player->onReceive(kRead, "{\"GV\":\"release\",\"mPlayer");
    EXPECT_TRUE(ready);
    EXPECT_FALSE(Game::PlayerInfo::IsCanRecover);  // energy does not recover in a run restored this way
    EXPECT_EQ(player->PlayerEnergy(), 3);
    EXPECT_EQ(player->PlayerHealth(), 77);
    EXPECT_EQ(player->PlayerPassLvMax(), 10002);
    EXPECT_EQ(player->PlayerRCT, 1);
    ASSERT_EQ(player->PlayerPassInfos().size(), 2u);
    EXPECT_EQ(player->PlayerPassInfos()[0].PassLvID, 10001);
    EXPECT_EQ(player->PlayerPassInfos()[0].PassLvStar, 3);
    EXPECT_EQ(player->PlayerPassInfos()[1].PassLvStar, 2);
    EXPECT_EQ(log.Count("Data is destroyed. Reload data now!"), 1);
}

// Text that parses is not enough: an array and a bare number are refused like invalid UTF-8,
// because the save must be an object.
TEST_F(PlayerRestoreTest, InvalidUtf8AndNonObjectTextsRestoreFromTheBackup) {
    for (const std::string& text :
         {std::string("{\"GV\":\"\xFF\xFE\"}"), std::string("[1,2]"), std::string("42")}) {
        SCOPED_TRACE(text);
        // Both are cleared in each round, so that readiness and records can't be left over from
        // the text before.
        ready = false;
        player->mPlayerPassInfo.clear();
        SetBackup();
        player->onReceive(kRead, text);
        EXPECT_TRUE(ready);
        EXPECT_EQ(player->PlayerHealth(), 77);
    }
}

// Blank text and a JSON null count as no save at all, not as a broken one. The backup is not
// needed, and energy recovery is switched on, unlike after a restore from the backup.
TEST_F(PlayerRestoreTest, EmptyTextIsAFirstRun) {
    for (const char* text : {"", "  \n", "null"}) {
        SCOPED_TRACE(text);
        ready = false;
        Game::PlayerInfo::IsCanRecover = false;
        player->onReceive(kRead, text);
        EXPECT_TRUE(ready);
        EXPECT_TRUE(Game::PlayerInfo::IsCanRecover);
        EXPECT_EQ(player->PlayerHealth(), 100);  // the economy table's defaults stay
        EXPECT_EQ(player->PlayerEnergy(), 5);
    }
}

// Without backup keys, energy and coins keep the values InitEconomy set, while the highest level
// becomes 10001. Each missing key is logged once.
TEST_F(PlayerRestoreTest, BackupOnlyWithMissingKeysStartsFromTheEconomyTable) {
    DataTest::LogCapture log;
    player->onReceive(kRead, "not json");
    EXPECT_TRUE(ready);
    EXPECT_EQ(player->PlayerHealth(), 100);
    EXPECT_EQ(player->PlayerEnergy(), 5);
    EXPECT_EQ(player->PlayerPassLvMax(), 10001);
    EXPECT_EQ(log.Count("PlayerPrefs Energy is null"), 1);
    EXPECT_EQ(log.Count("PlayerPrefs Health is null"), 1);
    EXPECT_EQ(log.Count("PlayerPrefs PlayerPassLvMax is null"), 1);
}

// The list is taken whole or not at all: "10001,3,10002" yields no record, although its first pair
// is complete. A star count of 9 is refused too, but id 10005 is accepted even though the backup's
// highest level is 10002.
TEST_F(PlayerRestoreTest, BackupPassListTable) {
    struct Case {
        const char* text;
        size_t records;
    } cases[] = {{"10001,3,10002,2", 2}, {"10001,3,10002", 0}, {"10001,x", 0},
                 {"10001,3,,2", 0},      {"10001,9", 0},       {"", 0},
                 {"10005,1", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ready = false;
        player->mPlayerPassInfo.clear();
        SetBackup();
        // Has to follow SetBackup, which writes its own list under this key.
        Engine::Preferences::SetString("fgc5", c.text);
        player->onReceive(kRead, "broken");
        EXPECT_TRUE(ready);
        EXPECT_EQ(player->PlayerPassInfos().size(), c.records);
    }
}

// One bad field must not cost the player the others: each falls back to its own backup key or
// default while the rest of the save is still used.
TEST_F(PlayerRestoreTest, BadFieldsFallBackOneByOne) {
    SetBackup();
    Value save = Save();
    save["mPlayerEnergy"] = "12abc";                   // -> backup fgc1 (3)
    save["mPlayerHealth"] = 250;                       // not a text -> backup fgc2 (77)
    save["mPlayerPassLvMax"] = "ten";                  // -> backup fgc3 (10002)
    save["PlayerRCT"] = -4;                            // -> 0
    save["mPlayerOffRemainTime"] = "soon";             // -> no countdown in progress
    save["PlayerLogicCountSum"] = "{\"a\":\"b\"}x";    // -> empty counters
    save["mPlayerPassInfoSave"][1]["PassLvStar"] = 7;  // skipped -> backup fgc5 (10002, 2 stars)
    save["mPlayerSaveLevelInfo"] = "garbage";          // no level offered
    save["mGameLanguage"] = "English";
    ListenContinue();
    DataTest::LogCapture log;
    Restore(save);
    EXPECT_TRUE(ready);
    EXPECT_EQ(player->PlayerEnergy(), 3 + 0);  // 60 s away: no point yet
    EXPECT_EQ(player->PlayerHealth(), 77);
    // The highest level comes from its own backup key and is not raised to match the record for
    // 10003, which is still in the list.
    EXPECT_EQ(player->PlayerPassLvMax(), 10002);
    EXPECT_EQ(player->PlayerRCT, 0);
    EXPECT_TRUE(player->Counters().empty());
    // The save keeps 10001 and 10003. The backup then adds only the missing 10002, at the end, and
    // does not repeat 10001.
    ASSERT_EQ(player->PlayerPassInfos().size(), 3u);
    EXPECT_EQ(player->PlayerPassInfos()[2].PassLvID, 10002);
    EXPECT_EQ(player->PlayerPassInfos()[2].PassLvStar, 2);
    EXPECT_TRUE(continued.empty());
    EXPECT_EQ(log.Count("Data 'energy = '12abc"), 1);
    EXPECT_EQ(log.Count("Data 'gold = '250"), 1);
    // A lower bound, so further error messages of this form don't break the test.
    EXPECT_GE(log.Count(Engine::LogType::Error, "saved \""), 6);
}

TEST_F(PlayerRestoreTest, SavedEnergyAboveTheMaximumIsRestoredAsSaved) {
    for (int saved : {6, 9}) {
        SCOPED_TRACE(saved);
        // Starting from 5 makes the saved 6 look like a single step up, which SetPlayerEnergy
        // would hold at the maximum of 5. The restore must therefore store the value without that
        // rule. The 9 is no single step and would pass either way.
        player->mPlayerEnergy = Game::Masked::ToText(5);
        Value save = Save();
        save["mPlayerEnergy"] = Game::Masked::ToText(saved);
        Restore(save);
        EXPECT_EQ(player->PlayerEnergy(), saved);
    }
}

// Of the 1300 seconds away, the first 100 finish the running countdown and give one point; the
// other 1200 give two more at 600 each, so 2 becomes 5. The cooldown stops at 0 and does not go
// negative.
TEST_F(PlayerRestoreTest, TimeAwayTurnsIntoEnergyAndShortensTheCooldown) {
    Value save = Save(1300);
    save["mPlayerEnergy"] = Game::Masked::ToText(2);
    save["mPlayerOffRemainTime"] = 100;
    Restore(save);
    EXPECT_EQ(player->PlayerEnergy(), 5);
    EXPECT_EQ(player->PlayerOffRemainRCT, 0);  // 300 s of cooldown, 1300 s away

    // A clock set back since the save: nothing is granted, the cooldown does not grow.
    player->mPlayerPassInfo.clear();
    Value back = Save(-500);
    back["mPlayerEnergy"] = Game::Masked::ToText(2);
    back["mPlayerOffRemainTime"] = 100;
    // A fresh countdown forgets earlier starts, so the single start expected below belongs to this
    // restore.
    countdown = DataTest::FakeCountdown();
    Game::PlayerInfo::IsCanRecover = false;  // as at any start-up
    Restore(back);
    EXPECT_EQ(player->PlayerEnergy(), 2);
    // With -500 seconds away, a plain subtraction would lengthen the cooldown to 800.
    EXPECT_EQ(player->PlayerOffRemainRCT, 300);
    ASSERT_EQ(countdown.starts.size(), 1u);
    EXPECT_FLOAT_EQ(countdown.starts[0], 100.f);
}

TEST_F(PlayerRestoreTest, VideoCountOfAnEarlierDateStartsAgainAlsoAcrossNewYear) {
    now = Game::LocalTime::FromDate(2026, 1, 1, 0, 5);
    // Ten minutes before 00:05 is the previous date, so the saved count of 2 is dropped. The
    // second save, from 00:04, keeps it.
    Restore(Save(10 * 60));  // saved on 31 December at 23:55
    EXPECT_EQ(player->PlayerRCT, 0);
    player->mPlayerPassInfo.clear();
    Restore(Save(60));  // same day
    EXPECT_EQ(player->PlayerRCT, 2);
}

// Writes a profile, checks the text and the backup keys, then reads the text into a second
// profile. The values differ from the economy defaults, so they can only have come from the text.
TEST_F(PlayerRestoreTest, WrittenProfileComesBackWhole) {
    ready = true;
    player->SetPlayerHealth(321);
    player->SetPlayerEnergy(4);
    player->mPlayerPassInfo = {{10001, 3}, {10002, 1}};
    player->SetPlayerPassLvMax(10002);
    player->SetPlayerLogicCountSumDict("play_vs_player", 6);
    player->SetPlayerLogicCountSumDict("mode_select", 2);
    player->SerializableSavePlayerInfo();
    std::string text = player->ToSaveJson();
    Value parsed = Value::parse(text);
    std::vector<std::string> order;
    // Iterating gives the keys in the order they were written, not sorted, so the field order of
    // the save is checked as well.
    for (auto it = parsed.begin(); it != parsed.end(); ++it) order.push_back(it.key());
    EXPECT_EQ(order, (std::vector<std::string>{
                         "GV", "mPlayerHealth", "mPlayerEnergy", "mPlayerOffLineTime", "mPlayerOffRemainTime",
                         "mPlayerPassLvMax", "mPlayerPassInfoSave", "mPlayerSaveLevelInfo", "mGameLanguage",
                         "IsExistContinueLv", "PlayerRCT", "PlayerOffRemainRCT", "PlayerLogicCountSum"}));
    EXPECT_EQ(Engine::Preferences::GetString("fgc5"), "10001,3,10002,1");
    EXPECT_EQ(Engine::Preferences::GetInt("fgc3"), 10002);

    // A separate fixture with its own ready flag, so nothing set on the first profile can make
    // these checks pass.
    DataTest::ProfileFixture other;
    other.InitEconomy(5, 100, 600);
    other.player->onReceive(kRead, text);
    EXPECT_TRUE(other.ready);
    EXPECT_EQ(other.player->PlayerHealth(), 321);
    EXPECT_EQ(other.player->PlayerEnergy(), 4);
    EXPECT_EQ(other.player->PlayerPassInfos().size(), 2u);
    EXPECT_EQ(other.player->PlayerPassLvMax(), 10002);
    ASSERT_EQ(other.player->Counters().size(), 2u);
    // "play_vs_player" was set first and still leads, though it sorts after "mode_select": the
    // counters keep their insertion order through the nested JSON text.
    EXPECT_EQ(other.player->Counters()[0].first, "play_vs_player");
}

}  // namespace
