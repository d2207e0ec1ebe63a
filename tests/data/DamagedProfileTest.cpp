// Start-up over every kind of damaged or hostile profile file a crashing disk or a player could leave:
// the profile always ends ready, keeps the progress some file still holds, says what happened in the
// log, and the next save leaves a backup the game reads back.
#include <optional>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "data/DataInfoManager.h"
#include "data/DataMaster.h"
#include "data/DataMgr.h"
#include "data/LevelSetInfo.h"
#include "data/PlayerSaveFormat.h"
#include "data/UpdateMsg.h"
#include "engine/platform/JsonReader.h"

namespace {

using Game::Json::Value;
namespace Key = Game::PlayerSaveFormat::BackupKey;

// Feeds damaged files to the profile start-up, the JSON readers, the layout loader and the economy
// table, and checks both the resulting state and the log line. The profile cases write a
// preference file and a save file, start the game, compare the player, then save and read both
// files back. Order matters there: files are written before the start, and pending reads and
// writes are waited for before anything is compared. The other tests hand their text or tables
// straight to the loader or player and need no start-up. Nested input is built as plain text, so
// the depth is exactly the number of brackets.
std::string Deep(int levels) {
    return std::string(static_cast<size_t>(levels), '[') + std::string(static_cast<size_t>(levels), ']');
}

/// A save of the same version: 999 coins, 6 energy, levels 10001 and 10002 won.
Value GoodSave() {
    // The numbers differ on purpose from the whole backup's (1234 coins, 7 energy, 3 stars on
    // level 10001), so a result shows which file each part came from.
    return Value{{"GV", "release"},
                 {"mPlayerHealth", Game::Masked::ToText(999)},
                 {"mPlayerEnergy", Game::Masked::ToText(6)},
                 {"mPlayerOffLineTime", 0},
                 {"mPlayerOffRemainTime", 0},
                 {"mPlayerPassLvMax", "10002"},
                 {"mPlayerPassInfoSave", Value::array({{{"PassLvID", 10001}, {"PassLvStar", 2}},
                                                       {{"PassLvID", 10002}, {"PassLvStar", 1}}})},
                 {"mPlayerSaveLevelInfo", nullptr},
                 {"mGameLanguage", 10},
                 {"IsExistContinueLv", false},
                 {"PlayerRCT", 0},
                 {"PlayerOffRemainRCT", 0},
                 {"PlayerLogicCountSum", "{}"}};
}

// One member is replaced and the rest stays good, so a case's outcome is due to that member alone.
std::string SaveWith(const char* member, const Value& value) {
    Value save = GoodSave();
    save[member] = value;
    return Game::Json::Dump(save);
}

/// The save text with one member's value replaced by raw JSON text.
std::string SaveWithRaw(const char* member, const std::string& raw) {
    Value save = GoodSave();
    // A placeholder for text that is to be spliced in without being parsed here, such as 100000
    // nested brackets. Dumped with its quotes it is four characters long, which is the count
    // replaced below. It must occur only once in the save.
    save[member] = "@@";
    std::string text = Game::Json::Dump(save);
    return text.replace(text.find("\"@@\""), 4, raw);
}

// Folder puts a directory where the save file belongs. FolderIsAFile puts a file where the save's
// folder belongs, so no save can be written either.
enum class SaveKind { Text, Missing, Folder, FolderIsAFile };
// What the preference file holds before the start. None still writes the file, as an empty object
// plus the case's tail, if there is one.
enum class Backup { Whole, None, DuplicatePasses, OutOfRange };

// One damaged start. The upper fields describe the files on disk, the lower ones the expected
// player.
struct Case {
    const char* name;
    SaveKind kind;
    std::string save;  ///< the save file's text (Text only)
    Backup backup;
    std::string prefsTail;  ///< raw JSON members added to the preference file ("" for none)
    // What start-up must give:
    int coins;
    int energy;
    // Level id and stars, in the player's own order; the comparison is by position, so the order
    // counts.
    std::vector<std::pair<int, int>> passes;
    int passMax;
    // Part of a log line that must appear at least once during the start or the save after it.
    const char* logged;
    bool saves;  ///< the next save writes the file and the backup
};

class DamagedProfileTest : public ::testing::Test, public DataTest::EngineFixture {
protected:
    // Writes prefs.json for one case. Coins and energy are stored as masked text, the other
    // numbers plainly, and the passes as one list of id and stars in turn.
    void WriteBackup(Backup backup, const std::string& tail) {
        Value prefs = Value::object();
        auto whole = [&] {
            prefs[Key::Energy] = Game::Masked::ToText(7);
            prefs[Key::Coins] = Game::Masked::ToText(1234);
            prefs[Key::PassLvMax] = 10002;
            prefs[Key::VideoCount] = 1;
            prefs[Key::Passes] = "10001,3,10002,1";
            prefs[Key::Version] = "release";
        };
        switch (backup) {
            case Backup::Whole:
                whole();
                break;
            case Backup::None:
                break;
            case Backup::DuplicatePasses:
                whole();
                // Both levels appear twice, once with the better stars last and once with them
                // first. The expected 3 and 2 therefore show that the higher count wins whatever
                // the order.
                prefs[Key::Passes] = "10001,1,10001,3,10002,2,10002,1";
                break;
            case Backup::OutOfRange:
                // Each number here is outside its valid range, and of the four passes only 10003
                // with 2 stars names a level. The player is expected to get the first-run 500
                // coins and 10 energy, keep that one pass, and have 10001 as the highest level.
                prefs[Key::Energy] = Game::Masked::ToText(-1);
                prefs[Key::Coins] = Game::Masked::ToText(INT32_MIN);
                prefs[Key::PassLvMax] = INT32_MAX;
                prefs[Key::VideoCount] = -3;
                prefs[Key::Passes] = "-1,2,0,1,99999,3,10003,2";
                prefs[Key::Version] = "release";
                break;
        }
        std::string text = Game::Json::Dump(prefs);
        // Adds the raw members before the closing brace. An object with members needs a comma
        // first, while an empty one must not have it, since "{," is not JSON.
        if (!tail.empty()) text = text.substr(0, text.size() - 1) + (prefs.empty() ? "" : ",") + tail + "}";
        DataTest::WriteFile(dir().path() / "prefs.json", text);
    }
    void WriteSaveFile(const Case& c) {
        const auto folder = dir().path() / "fecazl";
        switch (c.kind) {
            case SaveKind::Text: {
                // Nuke works on the bytes in place, so the case's text is copied first.
                std::vector<uint8_t> bytes(c.save.begin(), c.save.end());
                Game::DataMaster::Nuke(bytes);
                DataTest::WriteFile(SavePath(), std::string(bytes.begin(), bytes.end()));
                break;
            }
            case SaveKind::Missing:
                break;
            case SaveKind::Folder:
                // Creates the missing parent folder too.
                std::filesystem::create_directories(SavePath());
                break;
            case SaveKind::FolderIsAFile:
                DataTest::WriteFile(folder, "not a folder");
                break;
        }
    }
    /// Start-up as the game does it; the save read (if any) is handed over at the next frame.
    void StartUp() {
        // The file was written directly, so the preferences must drop what they hold from the
        // previous case and read it afresh.
        Engine::Preferences::Reload();
        Game::GameMgr::Instance()->StartGame();
        // The read has to be finished before the frame runs; otherwise that frame could pass with
        // nothing to hand over, and the profile would not be ready yet.
        Game::DataMaster::Instance()->WaitForReads();
        host->Step();
    }
    // Plain pairs can be compared with the case's list and are printed when they differ.
    static std::vector<std::pair<int, int>> Passes(const Game::PlayerInfo& player) {
        std::vector<std::pair<int, int>> out;
        for (const auto& pass : player.PlayerPassInfos()) out.emplace_back(pass.PassLvID, pass.PassLvStar);
        return out;
    }
};

TEST_F(DamagedProfileTest, EveryDamagedInputEndsReadyWithTheProgressAFileStillHolds) {
    // Level 10001 has 3 stars in the backup and 2 in the save. A result with 3 shows that the
    // backup was used or merged in, and one with 2 that the save stood alone.
    const std::vector<std::pair<int, int>> backupPasses = {{10001, 3}, {10002, 1}};
    const std::vector<std::pair<int, int>> savePasses = {{10001, 2}, {10002, 1}};
    // A save that cannot be read as a whole gives the backup's 1234 coins and 7 energy. Damage to
    // one member leaves the others standing: negative energy gives 999 coins from the save and 7
    // energy from the backup. When the preference file itself is too deep, the save's own values
    // and stars remain. With neither file, the first-run values of 500 and 10 apply.
    const Case cases[] = {
        {"empty save, whole backup", SaveKind::Text, "", Backup::Whole, "", 1234, 7, backupPasses, 10002,
         "the save file is empty but the preference backup holds a profile", true},
        {"blank save", SaveKind::Text, " \n\t", Backup::Whole, "", 1234, 7, backupPasses, 10002,
         "restoring from the backup", true},
        {"null save", SaveKind::Text, "null", Backup::Whole, "", 1234, 7, backupPasses, 10002,
         "restoring from the backup", true},
        {"missing save", SaveKind::Missing, "", Backup::Whole, "", 1234, 7, backupPasses, 10002,
         "the save file is missing but the preference backup holds a profile", true},
        {"a folder at the save path", SaveKind::Folder, "", Backup::Whole, "", 1234, 7, backupPasses, 10002,
         "is not a regular file; moved it aside", true},
        {"save folder is a file", SaveKind::FolderIsAFile, "", Backup::Whole, "", 1234, 7, backupPasses,
         10002, "cannot be read or written", false},
        {"missing save, no backup: a first run",
         SaveKind::Missing,
         "",
         Backup::None,
         "",
         500,
         10,
         {},
         0,
         "GameMgr : StartGame() : first run",
         true},
        {"deep save member", SaveKind::Text, SaveWithRaw("mPlayerSaveLevelInfo", Deep(100000)), Backup::Whole,
         "", 1234, 7, backupPasses, 10002, "nested deeper than", true},
        {"deep counters text", SaveKind::Text, SaveWith("PlayerLogicCountSum", Deep(100000)), Backup::Whole,
         "", 999, 6, backupPasses, 10002, "PlayerLogicCountSum", true},
        {"deep preference value", SaveKind::Text, Game::Json::Dump(GoodSave()), Backup::Whole,
         "\"deep\":" + Deep(100000), 999, 6, savePasses, 10002, "nested deeper than", true},
        // The backup's highest level stands in for a damaged one, and its better stars are kept.
        {"highest level INT32_MAX", SaveKind::Text, SaveWith("mPlayerPassLvMax", "2147483647"), Backup::Whole,
         "", 999, 6, backupPasses, 10002, "saved \"mPlayerPassLvMax\" is no level", true},
        {"negative energy", SaveKind::Text, SaveWith("mPlayerEnergy", Game::Masked::ToText(-5)),
         Backup::Whole, "", 999, 7, backupPasses, 10002, "Data 'energy = '", true},
        {"coins INT32_MIN", SaveKind::Text, SaveWith("mPlayerHealth", Game::Masked::ToText(INT32_MIN)),
         Backup::Whole, "", 1234, 6, backupPasses, 10002, "Data 'gold = '", true},
        {"passes of no level",
         SaveKind::Text,
         SaveWith("mPlayerPassInfoSave", Value::array({{{"PassLvID", -1}, {"PassLvStar", 2}},
                                                       {{"PassLvID", 0}, {"PassLvStar", 2}},
                                                       {{"PassLvID", 99999}, {"PassLvStar", 2}},
                                                       {{"PassLvID", 10003}, {"PassLvStar", 2}}})),
         Backup::Whole,
         "",
         999,
         6,
         {{10003, 2}, {10001, 3}, {10002, 1}},
         10002,
         "a pass of the save file names no level (-1); skipped (3 times in all)",
         true},
        {"duplicate passes in the backup",
         SaveKind::Text,
         "",
         Backup::DuplicatePasses,
         "",
         1234,
         7,
         {{10001, 3}, {10002, 2}},
         10002,
         "lists level 10001 twice",
         true},
        {"backup out of range",
         SaveKind::Text,
         "",
         Backup::OutOfRange,
         "",
         500,
         10,
         {{10003, 2}},
         10001,
         "PlayerPrefs Health is out of range",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The previous case may have left a file, a folder or nothing under this name. remove_all
        // handles all three, and the next case must not inherit any of them.
        std::filesystem::remove_all(dir().path() / "fecazl");
        std::filesystem::remove_all(dir().path() / "prefs.json");
        WriteBackup(c.backup, c.prefsTail);
        WriteSaveFile(c);
        // Taken before the start, so that the case that cannot save can show the file unchanged to
        // the last byte.
        const std::string prefsBefore = DataTest::ReadFile(dir().path() / "prefs.json");

        // Created anew for each case, so a line logged by an earlier one cannot satisfy this one's
        // check.
        DataTest::LogCapture log;
        ::testing::internal::CaptureStderr();
        StartUp();
        // Ends the capture before the assert below can leave the test, as only one stderr capture
        // may be open at a time.
        const std::string standardError = ::testing::internal::GetCapturedStderr();
        // A profile that is not ready ends the whole test, since the values below would mean
        // nothing.
        ASSERT_TRUE(Game::GameMgr::Instance()->CanEnterGame);
        const Game::PlayerInfo& player = Game::DataMgr::Instance()->GamePlayerInfo();
        EXPECT_EQ(player.PlayerHealth(), c.coins);
        EXPECT_EQ(player.PlayerEnergy(), c.energy);
        EXPECT_EQ(Passes(player), c.passes);
        EXPECT_EQ(player.PlayerPassLvMax(), c.passMax);

        Game::GameMgr::Instance()->Save();
        // The files are read back below, so the writes must have reached the disk first.
        Game::DataMaster::Instance()->WaitForWrites();
        // (The preference file is read at its first use, which may be this save.)
        EXPECT_GE(log.Count(c.logged), 1) << "expected a line with: " << c.logged;
        if (!c.saves) {
            // The player sees it too, not only the run log.
            EXPECT_NE(standardError.find("cannot be read or written"), std::string::npos) << standardError;
            // The backup is replaced only along with a save that succeeds. Here the save fails, so
            // the old backup, the one copy of the progress still on disk, must stay as it was.
            EXPECT_EQ(DataTest::ReadFile(dir().path() / "prefs.json"), prefsBefore);
            EXPECT_EQ(DataTest::ReadFile(dir().path() / "fecazl"), "not a folder");
            continue;
        }
        // The backup on disk now holds the profile, and the save reads back to the same progress.
        Value backup = Game::Json::Parse(DataTest::ReadFile(dir().path() / "prefs.json"));
        EXPECT_EQ(Game::Masked::FromText(backup.value(Key::Coins, std::string())), c.coins);
        EXPECT_EQ(backup.value(Key::Version, std::string()), "release");
        // Rebuilds the backup's list format from the expected passes: {10001, 3} and {10002, 1}
        // become "10001,3,10002,1". The first run, with no passes, gives an empty list.
        std::string passText;
        for (const auto& [id, stars] : c.passes)
            passText += (passText.empty() ? "" : ",") + std::to_string(id) + "," + std::to_string(stars);
        EXPECT_EQ(backup.value(Key::Passes, std::string()), passText);
        Value saved = Game::Json::Parse(SaveText());
        EXPECT_EQ(Game::Masked::FromText(saved.value("mPlayerHealth", std::string())), c.coins);
        EXPECT_EQ(saved["mPlayerPassInfoSave"].size(), c.passes.size());
    }
}

// Every reader of the game's JSON refuses text nested deeper than its files ever are, with a log line,
// instead of overflowing the stack.
TEST(DeepJsonTest, EveryReaderRefusesDeepNesting) {
    // One array around Deep's 100000, so 100001 levels.
    const std::string deep = "[" + Deep(100000) + "]";
    DataTest::LogCapture log;
    EXPECT_FALSE(Game::DataMaster::ParseTable("{\"Configdata\":" + deep + "}", "Data/Configdata.bytes"));
    EXPECT_FALSE(Game::DataMaster::ParseTable("{\"Levelinfo\":" + deep + "}", "Data/Levelinfo.bytes"));
    EXPECT_FALSE(Game::DataMaster::ParseTable("{\"Globaldata\":" + deep + "}", "Data/Globaldata"));
    EXPECT_FALSE(Game::DataMaster::ParseTable("{\"10001\":" + deep + "}", "Data/words/10001"));
    // One line for each of the four tables. The capture goes on below, so the layout reader's line
    // makes it 5.
    EXPECT_EQ(log.Count(Engine::LogType::Error, "nested deeper than"), 4);

    Game::DataInfoManager layouts;
    // A good layout comes before the deep one, yet the count must be 0: the file is refused as a
    // whole and not kept up to the damage.
    const std::string layoutText = "[{\"id\":10001}," + deep + "]";
    layouts.ParseData(std::vector<uint8_t>(layoutText.begin(), layoutText.end()));
    EXPECT_EQ(layouts.GetLevelCount(), 0);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "nested deeper than"), 5);

    // What the game's files need passes: nesting up to the limit.
    const int limit = Engine::JsonReader::MaxDepth;
    // Deep(n) nests exactly n arrays, so these two lines pin the limit itself: MaxDepth passes and
    // one more level throws.
    EXPECT_NO_THROW(Game::Json::Parse(Deep(limit)));
    EXPECT_THROW(Game::Json::Parse(Deep(limit + 1)), Engine::JsonReader::TooDeep);
    // Brackets inside strings are text, not nesting.
    EXPECT_NO_THROW(Game::Json::Parse("[\"" + std::string(1000, '[') + "\\\"[\"]"));
}

// Damaged shipped tables: each fault is logged, and what cannot be played is left out rather than
// standing in as level 0 or a ball at the origin.
TEST(DamagedTablesTest, LayoutsWithoutIdOrBallPlaceAreLeftOutAndAnEmptyFileIsLogged) {
    auto bytes = [](const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); };
    DataTest::LogCapture log;
    Game::DataInfoManager empty;
    // A file without a single byte gets its own log line, so it can be told from one that merely
    // lists no levels.
    empty.ParseData({});
    EXPECT_EQ(log.Count(Engine::LogType::Error, "the layout file is empty"), 1);

    Game::DataInfoManager layouts;
    // Two layouts lack a usable id, one by leaving it out and one with null. In the third, ball 0
    // has neither coordinate and ball 2 has no posZ, so only the middle ball can be placed.
    layouts.ParseData(bytes(R"([{"balls": [], "CueRound": 1}, {"id": null},
        {"id": 10001, "balls": [{"ballType": 0, "ballId": 0}, {"ballType": 2, "ballId": 8, "posX": 1, "posZ": 2},
                                {"ballType": 1, "ballId": 3, "posX": 4}]}])"));
    EXPECT_EQ(layouts.GetAllLevelIds(), std::vector<int>{10001});
    // A layout without an id must not turn up as level 0.
    EXPECT_EQ(layouts.GetLevelData(0, false), nullptr);
    Game::LevelInfoPtr level = layouts.GetLevelData(10001, false);
    // The asserts stop the test before the dereferences that follow.
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->balls);
    ASSERT_EQ(level->balls->size(), 1u);
    EXPECT_EQ((*level->balls)[0].ballId, 8);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "has no \"id\""), 2);
    // The log counts balls by their place in the file, starting at 0, and not by ballId: the other
    // line says ball 2 for the ball whose id is 3.
    EXPECT_EQ(
        log.Count(Engine::LogType::Error, "Data/level.json, level 10001: ball 0 has no place on the cloth"),
        1);
    EXPECT_EQ(
        log.Count(Engine::LogType::Error, "Data/level.json, level 10001: ball 2 has no place on the cloth"),
        1);
}

// A layout of more balls than a table holds, or with a ball off the table, is cut to what can be
// played: the first 16 balls that can be placed, none off the cloth; the log names the file and level.
TEST(DamagedTablesTest, LayoutsAreCutToSixteenBallsOnTheCloth) {
    auto ball = [](int id, double x, double z) {
        return Value{{"ballType", 1}, {"ballId", id}, {"posX", x}, {"posZ", z}};
    };
    Value crowded = Value::array();
    // A thousand balls, all at one spot on the cloth, with ids running 0 to 15 over and over. Only
    // the limit on the count can cut this list.
    for (int i = 0; i < 1000; ++i) crowded.push_back(ball(i % 16, 1.0, 1.0));
    // The first and last balls lie exactly on the edge and stay. The second is far off in x and
    // the third is just past the edge in z at -8, so both go.
    Value far = Value::array({ball(0, -7.75, 0), ball(8, 1e30, 0), ball(3, 0, -8), ball(5, 15.5, 7.75)});
    Value file = Value::array({{{"id", 10001}, {"balls", crowded}}, {{"id", 10002}, {"balls", far}}});
    const std::string text = Game::Json::Dump(file);
    DataTest::LogCapture log;
    Game::DataInfoManager layouts;
    layouts.ParseData(std::vector<uint8_t>(text.begin(), text.end()));
    Game::LevelInfoPtr first = layouts.GetLevelData(10001, false);
    Game::LevelInfoPtr second = layouts.GetLevelData(10002, false);
    ASSERT_TRUE(first && first->balls && second && second->balls);
    EXPECT_EQ(first->balls->size(), 16u);
    // The kept balls close up in file order, so ids 0 and 5 become entries 0 and 1.
    ASSERT_EQ(second->balls->size(), 2u);  // the edge of the cloth still counts as on it
    EXPECT_EQ((*second->balls)[0].ballId, 0);
    EXPECT_EQ((*second->balls)[1].ballId, 5);
    EXPECT_EQ(log.Count(Engine::LogType::Error,
                        "Data/level.json, level 10001: the balls past the first 16 of its 1000"),
              1);
    // One line covers the whole level: it names the first ball that is off and gives the total of
    // 2. The odd digits are 1e30 stored as a float and printed with a double's precision.
    EXPECT_EQ(
        log.Count(Engine::LogType::Error,
                  "Data/level.json, level 10002: ball 1 stands off the table at (1.0000000150474662e+30, "
                  "0.0) (2 balls off the table in all)"),
        1);
}

// A first run without a usable economy table starts from the built-in values, and its save is one the
// game reads back without a complaint.
TEST(DamagedTablesTest, FirstRunWithoutAUsableEconomyTableSavesWhatTheGameReadsBack) {
    using Game::PlayerEconomy;
    // A table with a single record holding just the two fields under test.
    auto table = [](int gold, int energyMax) {
        return Value{{"Configdata", Value::array({{{"c_gold", gold}, {"c_tlmax", energyMax}}})}};
    };
    struct Case {
        const char* name;
        // Empty stands for no table at all, which is not the same as a table whose record list is
        // empty; both must end with the built-in values.
        std::optional<Value> table;
        const char* logged;
        int coins;
        int energy;
    };
    // A bad field falls back on its own. Coins of -5 give the built-in coins but keep the table's
    // energy of 10, and an energy maximum of INT32_MAX gives the built-in maximum but keeps the
    // 300 coins.
    const Case cases[] = {
        {"no table", std::nullopt, "has no \"Configdata\" record", PlayerEconomy::BuiltInCoins,
         PlayerEconomy::BuiltInEnergyMax},
        {"no record", Value{{"Configdata", Value::array()}}, "has no \"Configdata\" record",
         PlayerEconomy::BuiltInCoins, PlayerEconomy::BuiltInEnergyMax},
        {"negative coins", table(-5, 10), "\"c_gold\" is out of range", PlayerEconomy::BuiltInCoins, 10},
        {"energy beyond what a save holds", table(300, INT32_MAX), "\"c_tlmax\" is out of range", 300,
         PlayerEconomy::BuiltInEnergyMax},
    };
    // A global that outlives this test, so it is set back after the loop for the tests that run
    // later.
    AppConst::GameVerison = "release";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Null when the case has no table; otherwise it points into the cases array, which
        // outlives both players.
        const Value* parsed = c.table ? &*c.table : nullptr;
        DataTest::ProfileFixture first;
        DataTest::LogCapture log;
        first.player->InitPlayerInfo(parsed);
        EXPECT_EQ(log.Count(Engine::LogType::Error, c.logged), 1);
        EXPECT_EQ(first.player->PlayerHealth(), c.coins);
        EXPECT_EQ(first.player->PlayerEnergy(), c.energy);
        // A new player starts with full energy, so one expected number serves for both.
        EXPECT_EQ(first.player->PlayerEnergyMax(), c.energy);
        if (!c.table) {
            EXPECT_EQ(first.player->RecoverInterval(), PlayerEconomy::BuiltInRecoverSeconds);
        }
        // The player's state is gathered for saving before ToSaveJson turns it into text.
        first.player->SerializableSavePlayerInfo();
        const std::string save = first.player->ToSaveJson();

        // A second, fresh player plays the next run: it gets the same table first and then the
        // first player's save.
        DataTest::ProfileFixture second;
        second.player->InitPlayerInfo(parsed);
        // Opened only after InitPlayerInfo, which complains about the same bad table again. From
        // here on no error may be logged, because the save itself must be acceptable.
        DataTest::LogCapture restoreLog;
        second.player->onReceive(Game::UpdateMsg::UPDATE_MSG_PLAYERINFO, save);
        EXPECT_TRUE(second.ready);
        EXPECT_EQ(restoreLog.Count(Engine::LogType::Error, ""), 0) << save;
        EXPECT_EQ(second.player->PlayerHealth(), c.coins);
        EXPECT_EQ(second.player->PlayerEnergy(), c.energy);
    }
    AppConst::GameVerison = "alpha";
}

}  // namespace
