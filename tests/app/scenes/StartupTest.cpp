// Start-up through the real scenes on a headless engine: "Enter" brings the profile up and loads
// "Lobby". A first run creates the save, a second run restores it, and a damaged save file is replaced
// by the preference backup; the run log of each run says which path it took.

#include <gtest/gtest.h>

#include "app/scenes/GameScenes.h"
#include "app/scenes/SceneHooks.h"
#include "data/DataInfoManager.h"
#include "data/DataMaster.h"
#include "data/DataMgr.h"
#include "data/EngineFixture.h"
#include "framework/Log/CueLog.h"
#include "framework/Scene/SceneLoader.h"

namespace {

class StartupTest : public ::testing::Test, public DataTest::EngineFixture {
protected:
    void SetUp() override { Game::Scene::SceneHooks::ResetForTests(); }
    void TearDown() override { Game::Scene::SceneHooks::ResetForTests(); }

    /// Runs a process from "Enter" until the lobby is loaded (or 20 s have passed); then quits it and
    /// returns that run's log file.
    std::string RunToLobby() {
        Game::SceneLoader::ResetForTests();
        Game::Scene::RegisterScenes(engine());
        engine().LoadSceneNow("Enter");
        // The save file and the layouts are read on worker threads; each frame waits for the reads
        // started before it.
        reachedLobby = StepUntil([&] { return engine().activeSceneName() == "Lobby"; });
        host->Step(3);
        if (Game::DataMaster* master = Game::DataMaster::Instance()) master->WaitForWrites();
        std::string logPath;
        if (CueLog* log = CueLog::InstanceNotAutoCreate()) logPath = log->logFilePath();
        Stop();  // quit: the last save, then the run log is closed
        std::string text = logPath.empty() ? std::string() : DataTest::ReadFile(logPath);
        EXPECT_FALSE(text.empty()) << "no run log at \"" << logPath << "\"";
        if (!logPath.empty()) std::filesystem::remove(logPath);  // the next run may get the same name
        return text;
    }
    static bool Has(const std::string& log, const std::string& line) {
        return log.find(line) != std::string::npos;
    }

    bool reachedLobby = false;
};

TEST_F(StartupTest, FirstRunSecondRunAndDamagedSaveEachReachTheLobby) {
    // First run: a new profile, the empty save file made at once and filled at the quit save.
    std::string first = RunToLobby();
    EXPECT_TRUE(reachedLobby);
    EXPECT_TRUE(Has(first, "GameMgr : StartGame() : first run"));
    EXPECT_TRUE(Has(first, "EnterScene : _EnterGame() : loading the lobby"));
    auto saved = Game::Json::Value::parse(SaveText());
    EXPECT_EQ(saved["GV"], "release");
    const std::string coins = saved["mPlayerHealth"];

    // Second run: the save file is read in the background and restored.
    Restart();
    std::string second = RunToLobby();
    EXPECT_TRUE(reachedLobby);
    EXPECT_TRUE(Has(second, "GameMgr : StartGame() : restoring the profile"));
    EXPECT_TRUE(Has(second, "PlayerInfo : onReceive() : the profile is restored from the save file"));
    EXPECT_FALSE(Has(second, "Data is destroyed"));
    EXPECT_EQ(Game::Json::Value::parse(SaveText())["mPlayerHealth"], coins);

    // Third run: the save file is damaged; the preference backup brings the coins back.
    DataTest::WriteFile(SavePath(), "\x01\x02 not a save");
    Restart();
    std::string third = RunToLobby();
    EXPECT_TRUE(reachedLobby);
    EXPECT_TRUE(Has(third, "Data is destroyed. Reload data now!"));
    EXPECT_TRUE(Has(third, "EnterScene : _EnterGame() : loading the lobby"));
    auto repaired = Game::Json::Value::parse(SaveText());  // the quit save wrote a whole file again
    EXPECT_EQ(repaired["mPlayerHealth"], coins);
}

TEST_F(StartupTest, LastPlayedLevelIsOneAboveTheHighestWon) {
    RunToLobby();
    ASSERT_TRUE(reachedLobby);
    EXPECT_EQ(Game::GlobalData::last_played_levelId, 10002);  // nothing won yet

    auto saved = Game::Json::Value::parse(SaveText());
    saved["mPlayerPassLvMax"] = "10015";
    std::string text = Game::Json::Dump(saved);
    for (char& c : text) c = static_cast<char>(static_cast<uint8_t>(c) ^ AppConst::DataKey);
    DataTest::WriteFile(SavePath(), text);
    Game::GlobalData::ResetForTests();
    Restart();
    RunToLobby();
    ASSERT_TRUE(reachedLobby);
    EXPECT_EQ(Game::GlobalData::last_played_levelId, 10016);
}

}  // namespace
