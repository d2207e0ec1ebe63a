// The player's won levels survive what a crash or a damaged file leaves behind: the two copies of the
// profile torn apart by a kill between their writes, a damaged field of the save file, a damaged or
// missing row of the shipped level table, an oversized file. Each case starts from the files the real
// save cycle wrote, damages them as the fault does, and goes through the real restore, the next save
// and the next start, where the won levels must still be there with their stars.
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "data/DataMaster.h"
#include "data/DataMgr.h"
#include "data/LevelSetInfo.h"
#include "data/PlayerSaveFormat.h"

namespace {

namespace fs = std::filesystem;
using Game::Json::Value;
using Passes = std::vector<std::pair<int, int>>;

std::string Unscrambled(std::string bytes) {
    for (char& c : bytes) c = static_cast<char>(static_cast<uint8_t>(c) ^ AppConst::DataKey);
    return bytes;
}

class ProgressRestoreTest : public ::testing::Test, public DataTest::EngineFixture {
public:  // the cases' damage steps reach these
    Game::PlayerInfo& Player() { return Game::DataMgr::Instance()->GamePlayerInfo(); }
    fs::path PrefsPath() const { return dir().path() / "prefs.json"; }

    /// Start-up as the game does it; the save read (if any) is handed over at the next frame.
    void StartUp() {
        Engine::Preferences::Reload();
        Game::GameMgr::Instance()->StartGame();
        Game::DataMaster::Instance()->WaitForReads();
        host->Step();
        ASSERT_TRUE(Game::GameMgr::Instance()->CanEnterGame);
    }
    /// The real end of a won arcade level, which saves both copies.
    void Win(int levelId, int stars) {
        const Game::LevelSetInfoDetail* rules =
            Game::DataMgr::Instance()->GameLevelSetInfo().GetLevelSetInfoDetail(levelId);
        ASSERT_NE(rules, nullptr);
        const int score = stars == 3 ? rules->LevelStar3Point() : stars == 2 ? rules->LevelStar2Point() : 0;
        Game::GlobalData::playMode = GameMode::PlayAlone;
        auto level = std::make_shared<Game::LevelInfo>();
        level->id = levelId;
        Game::DataMgr::Instance()->SetGameLevelInfo(level);
        Player().SetIsCompleteLv(false);
        Game::GameTableLink::OnGameEnd().Invoke({true, score});
        Game::DataMaster::Instance()->WaitForWrites();
    }
    Passes PassesNow() {
        Passes out;
        for (const auto& pass : Player().PlayerPassInfos()) out.emplace_back(pass.PassLvID, pass.PassLvStar);
        std::sort(out.begin(), out.end());
        return out;
    }
    void ClearFolder() {
        for (const auto& entry : fs::directory_iterator(dir().path())) fs::remove_all(entry.path());
    }
    /// A copy of the package whose level table is changed by `edit` (the unscrambled JSON).
    void UseDamagedTable(const std::function<void(Value& table)>& edit) {
        const fs::path package = m_Package.path();
        fs::remove_all(package);
        fs::create_directories(package);
        fs::copy(Engine::Paths::packagePath() + "/Data", package / "Data", fs::copy_options::recursive);
        const fs::path file = package / Game::LevelSetInfo::FileName;
        Value table = Game::Json::Parse(Unscrambled(DataTest::ReadFile(file)));
        edit(table);
        DataTest::WriteFile(file, Unscrambled(Game::Json::Dump(table)));
        Engine::Paths::SetPackagePath(package.string());
    }
    void TearDown() override { Engine::Paths::SetPackagePath(""); }

    /// The files of one moment of the real save cycle.
    struct Files {
        std::string save;   ///< as on disk (scrambled)
        std::string prefs;  ///< prefs.json
    };
    Files Snapshot() const { return {DataTest::ReadFile(SavePath()), DataTest::ReadFile(PrefsPath())}; }
    void Put(const Files& files) {
        ClearFolder();
        DataTest::WriteFile(SavePath(), files.save);
        DataTest::WriteFile(PrefsPath(), files.prefs);
    }
    /// The save file as JSON, changed by `edit`, written back.
    void EditSave(const std::function<void(Value& save)>& edit) {
        Value save = Game::Json::Parse(Unscrambled(DataTest::ReadFile(SavePath())));
        edit(save);
        DataTest::WriteFile(SavePath(), Unscrambled(Game::Json::Dump(save)));
    }
    void EditSaveText(const std::function<void(std::string& text)>& edit) {
        std::string text = Unscrambled(DataTest::ReadFile(SavePath()));
        edit(text);
        DataTest::WriteFile(SavePath(), Unscrambled(text));
    }

    DataTest::TempDir m_Package;
};

TEST_F(ProgressRestoreTest, WonLevelsSurviveTornCopiesDamagedFieldsDamagedTablesAndHugeFiles) {
    // The history every case starts from, played by the real save cycle: level 10001 won with two
    // stars (the older files), then again with three and level 10002 with one (the newer files).
    StartUp();
    Win(10001, 2);
    const Files older = Snapshot();
    Win(10001, 3);
    Win(10002, 1);
    const Files newer = Snapshot();
    Stop();
    const Passes won = {{10001, 3}, {10002, 1}};

    struct Case {
        const char* name;
        std::function<void(ProgressRestoreTest&)> damage;  ///< on the newer files, before the start
        Passes passes;                                     ///< after the restore and after the next start
        int passMax;
        const char* logged;  ///< a line the restore writes
    };
    const std::string hugeJunk(5 << 20, 'x');
    const Case cases[] = {
        {"killed between the writes: the older save beside the newer backup",
         [&](ProgressRestoreTest& t) {
             t.Put({older.save, newer.prefs});
         },
         won, 10002,
         "the preference backup holds progress the save file lacks (1 more levels won, 1 with more stars)"},
        {"the backup's write failed: the newer save beside the older backup",
         [&](ProgressRestoreTest& t) {
             t.Put({newer.save, older.prefs});
         },
         won, 10002, "the profile is restored from the save file"},
        {"the pass list is not an array",
         [](ProgressRestoreTest& t) { t.EditSave([](Value& s) { s["mPlayerPassInfoSave"] = "10001,3"; }); },
         won, 10002, "saved \"mPlayerPassInfoSave\" is not an array"},
        {"every field of the wrong type",
         [](ProgressRestoreTest& t) {
             t.EditSave([](Value& s) {
                 for (auto it = s.begin(); it != s.end(); ++it)
                     it.value() = it.value().is_string() ? Value(Value::array({1})) : Value("wrong");
             });
         },
         won, 10002, "the preference backup holds a higher highest level (10002) than the save file (0)"},
        {"the pass list's key twice, the second empty",
         [](ProgressRestoreTest& t) {
             t.EditSaveText([](std::string& text) {
                 text.replace(text.find("\"mPlayerSaveLevelInfo\""), 0, "\"mPlayerPassInfoSave\":[],");
             });
         },
         won, 10002, "the preference backup holds progress the save file lacks (2 more levels won"},
        {"a highest level past the table",
         [](ProgressRestoreTest& t) { t.EditSave([](Value& s) { s["mPlayerPassLvMax"] = "99999"; }); }, won,
         10002, "saved \"mPlayerPassLvMax\" is no level (99999)"},
        {"a bad row of the level table",
         [](ProgressRestoreTest& t) {
             t.UseDamagedTable([](Value& table) {
                 for (Value& row : table["Levelinfo"])
                     if (row["c_id"] == 10002) row["c_star1"] = "one";
             });
         },
         won, 10002, "Data/Levelinfo.bytes, row 2 (level 10002): has no integer \"c_star1\""},
        {"a missing row of the level table",
         [](ProgressRestoreTest& t) {
             t.UseDamagedTable([](Value& table) {
                 Value& rows = table["Levelinfo"];
                 for (size_t i = 0; i < rows.size(); ++i)
                     if (rows[i]["c_id"] == 10002) rows.erase(i);
             });
         },
         won, 10002, "the profile is restored from the save file"},
        {"an oversized save file",
         [&](ProgressRestoreTest& t) { DataTest::WriteFile(t.SavePath(), hugeJunk); }, won, 10002,
         "more than a save can hold"},
        {"an oversized preference file",
         [&](ProgressRestoreTest& t) {
             Value prefs = Game::Json::Parse(newer.prefs);
             prefs["junk"] = hugeJunk;
             DataTest::WriteFile(t.PrefsPath(), Game::Json::Dump(prefs));
         },
         won, 10002, "the preference file"},
        {"ten thousand bad pass records",
         [](ProgressRestoreTest& t) {
             t.EditSave([](Value& s) {
                 for (int i = 0; i < 10000; ++i) s["mPlayerPassInfoSave"].push_back({{"PassLvID", "x"}});
             });
         },
         won, 10002, "holds a bad record {\"PassLvID\":\"x\"}; skipped (10000 times in all)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put(newer);
        c.damage(*this);
        const std::string damagedSave = DataTest::ReadFile(SavePath());
        const std::string damagedPrefs = DataTest::ReadFile(PrefsPath());

        Restart();
        DataTest::LogCapture log;
        StartUp();
        EXPECT_EQ(PassesNow(), c.passes);
        EXPECT_EQ(Player().PlayerPassLvMax(), c.passMax);
        EXPECT_EQ(log.Count(c.logged), 1) << "expected one line with: " << c.logged;
        // A damage repeated thousands of times is told in one line, not one per record.
        EXPECT_LE(log.Count(Engine::LogType::Error, ""), 10);
        // An oversized file is damaged: kept aside whole, and read no further.
        for (const auto& [path, before] : {std::pair{SavePath(), damagedSave}, {PrefsPath(), damagedPrefs}}) {
            if (before.size() <= static_cast<size_t>(Game::PlayerSaveFormat::MaxFileBytes)) continue;
            EXPECT_EQ(DataTest::ReadFile(path.string() + ".bad"), before) << path;
        }

        // The next save writes the restored progress into both copies; the next start, with the good
        // table again, still shows every won level with its stars.
        Game::GameMgr::Instance()->Save();
        Game::DataMaster::Instance()->WaitForWrites();
        Engine::Paths::SetPackagePath("");
        Restart();
        StartUp();
        EXPECT_EQ(PassesNow(), c.passes);
        EXPECT_EQ(Player().PlayerPassLvMax(), c.passMax);
        Stop();
        // Each copy alone now holds it too.
        for (const bool saveAlone : {true, false}) {
            Files files = Snapshot();
            if (saveAlone)
                files.prefs = "{}";
            else
                files.save = "damaged";
            Put(files);
            Restart();
            StartUp();
            EXPECT_EQ(PassesNow(), c.passes) << (saveAlone ? "the save file alone" : "the backup alone");
            Stop();
        }
    }
}

// A save file that does not parse and has no backup beside it is the only copy of the player's
// progress: it is kept aside, not overwritten by the next save.
TEST_F(ProgressRestoreTest, DamagedSaveWithoutABackupIsKeptAside) {
    StartUp();
    Win(10001, 3);
    Stop();
    std::string text = Unscrambled(DataTest::ReadFile(SavePath()));
    const std::string damaged = Unscrambled(text.substr(0, text.size() / 2));  // cut short
    ClearFolder();
    DataTest::WriteFile(SavePath(), damaged);

    Restart();
    DataTest::LogCapture log;
    StartUp();
    EXPECT_EQ(log.Count("is kept as " + SavePath().string() + ".bad"), 1);
    Game::GameMgr::Instance()->Save();
    Game::DataMaster::Instance()->WaitForWrites();
    EXPECT_EQ(DataTest::ReadFile(SavePath().string() + ".bad"), damaged);
    EXPECT_NE(DataTest::ReadFile(SavePath()), damaged);  // a whole save again
    Game::Json::Parse(Unscrambled(DataTest::ReadFile(SavePath())));
}

}  // namespace
