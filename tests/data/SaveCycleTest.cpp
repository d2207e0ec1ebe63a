// The save cycle on a running engine: first run, periodic save, pauses, quit, level end.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "data/DataMaster.h"
#include "data/DataMgr.h"
#include "data/GameMgr.h"
#include "data/UpdateMsg.h"
#include "engine/gfx/Input.h"
#include "framework/Util/GameUtil.h"

namespace {

class SaveCycleTest : public ::testing::Test, public DataTest::EngineFixture {
protected:
    Game::GameMgr& Game() { return *Game::GameMgr::Instance(); }
    Game::PlayerInfo& Player() { return Game::DataMgr::Instance()->GamePlayerInfo(); }
    void WaitForWrites() { Game::DataMaster::Instance()->WaitForWrites(); }
    DataTest::LogCapture log;
};

TEST_F(SaveCycleTest, FirstRunIsReadyAtOnceAndTheFileGetsItsContentTwentySecondsLater) {
    Game().StartGame();
    EXPECT_TRUE(Game().CanEnterGame);
    ASSERT_TRUE(std::filesystem::exists(SavePath()));
    EXPECT_EQ(std::filesystem::file_size(SavePath()), 0u);
    EXPECT_GT(Player().PlayerHealth(), 0);  // the economy table's starting coins
    host->RunFor(19.5);
    WaitForWrites();
    EXPECT_EQ(std::filesystem::file_size(SavePath()), 0u);
    host->RunFor(1.0);
    WaitForWrites();
    auto saved = Game::Json::Value::parse(SaveText());
    EXPECT_EQ(saved["GV"], "release");
    EXPECT_EQ(saved["mPlayerHealth"], Player().mPlayerHealth);
}

TEST_F(SaveCycleTest, PeriodicSaveDuringAnArcadeLevelOnlyRearmsItself) {
    Game().StartGame();
    Player().SetIsCompleteLv(false);
    host->RunFor(21.0);
    WaitForWrites();
    EXPECT_EQ(std::filesystem::file_size(SavePath()), 0u);
    Player().SetIsCompleteLv(true);
    host->RunFor(135.0);
    WaitForWrites();
    EXPECT_EQ(std::filesystem::file_size(SavePath()), 0u);
    host->RunFor(10.0);  // 160 s after start: the next periodic save
    WaitForWrites();
    EXPECT_GT(std::filesystem::file_size(SavePath()), 0u);
}

TEST_F(SaveCycleTest, PauseAndResumeSaveOnceEach) {
    Game().StartGame();
    host->Step();
    engine().SendApplicationPause(true);
    WaitForWrites();
    engine().SendApplicationPause(false);
    WaitForWrites();
    EXPECT_EQ(log.Count(" write suc"), 2);
}

TEST_F(SaveCycleTest, QuitBeforeTheRestoreLeavesTheFileUntouched) {
    std::filesystem::create_directories(SavePath().parent_path());
    DataTest::WriteFile(SavePath(), "saved by an earlier run");
    Game().StartGame();
    EXPECT_FALSE(Game().CanEnterGame);
    Stop();  // quits before any frame handed the read over
    EXPECT_EQ(DataTest::ReadFile(SavePath()), "saved by an earlier run");
}

TEST_F(SaveCycleTest, StarsOfALevelEndReachTheFileBehindTheEnergySave) {
    Game().StartGame();
    host->Step();
    Game::GlobalData::playMode = GameMode::PlayAlone;
    auto level = std::make_shared<Game::LevelInfo>();
    level->id = 10001;
    Game::DataMgr::Instance()->SetGameLevelInfo(level);
    Player().SetPlayerEnergy(Player().PlayerEnergy() - 1);
    WaitForWrites();
    Player().SetIsCompleteLv(false);
    Game::GameTableLink::OnGameEnd().Invoke({true, 100000});
    WaitForWrites();
    auto saved = Game::Json::Value::parse(SaveText());
    ASSERT_EQ(saved["mPlayerPassInfoSave"].size(), 1u);
    EXPECT_EQ(saved["mPlayerPassInfoSave"][0]["PassLvID"], 10001);
    EXPECT_EQ(saved["mPlayerPassInfoSave"][0]["PassLvStar"], 3);
    EXPECT_EQ(saved["mPlayerPassLvMax"], "10001");
}

TEST_F(SaveCycleTest, EnergyRecoversOnePointPerIntervalThroughTheFrameworkTimer) {
    Game().StartGame();  // a first run allows recovery
    Game::PlayerInfo& player = Player();
    const int max = player.PlayerEnergyMax();
    const int interval = player.PlayerTltTime();
    ASSERT_GT(interval, 0);
    std::vector<std::pair<float, bool>> reports;
    player.PlayerEnergyRecover += Game::Delegate<void(float, bool)>::FromCallable(
        [&](float seconds, bool full) { reports.emplace_back(seconds, full); });
    player.SetPlayerEnergy(max - 2);
    host->RunFor(interval / 2.0, 0.25);
    EXPECT_EQ(player.PlayerEnergy(), max - 2);
    EXPECT_NEAR(static_cast<double>(player.mPlayerOffRemainTime), interval / 2.0, 2.0);
    host->RunFor(interval / 2.0 + 1.0, 0.25);
    EXPECT_EQ(player.PlayerEnergy(), max - 1);  // and the next countdown runs
    host->RunFor(interval, 0.25);
    EXPECT_EQ(player.PlayerEnergy(), max);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), std::make_pair(0.f, true));
    host->RunFor(interval, 0.25);
    EXPECT_EQ(player.PlayerEnergy(), max);  // nothing past the maximum
}

// A save file that is there but cannot be read is damaged: the backup brings the profile back, rather
// than a first run whose next save would overwrite the progress.
TEST_F(SaveCycleTest, UnreadableSaveFileIsRestoredFromTheBackup) {
    Engine::Preferences::SetString("fgc1", Game::Masked::ToText(3));
    Engine::Preferences::SetString("fgc2", Game::Masked::ToText(77));
    Engine::Preferences::SetInt("fgc3", 10004);
    std::filesystem::create_directories(dir().path() / "unreadable");
    Player();  // the profile listens for the read
    Game::DataMaster::Instance()->LoadFile((dir().path() / "unreadable").string(), Game::LoadType::Custom,
                                           Game::UpdateMsg::UPDATE_MSG_PLAYERINFO, 0);
    ASSERT_TRUE(StepUntil([&] { return Game().CanEnterGame; }));
    EXPECT_EQ(log.Count("Data is destroyed. Reload data now!"), 1);
    EXPECT_EQ(Player().PlayerHealth(), 77);
    EXPECT_EQ(Player().PlayerPassLvMax(), 10004);
}

// The screens count stars through the framework's utilities, which read the rules the data layer loaded.
TEST_F(SaveCycleTest, ScreensCountStarsFromTheLoadedLevelRules) {
    Game().StartGame();
    const auto* rules = Game::DataMgr::Instance()->GameLevelSetInfo().GetLevelSetInfoDetail(10001);
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(Game::GameUtil::CalculateStarCount(10001, rules->LevelStar1Point() - 1), 0);
    EXPECT_EQ(Game::GameUtil::CalculateStarCount(10001, rules->LevelStar2Point()), 2);
    EXPECT_EQ(Game::GameUtil::CalculateStarCount(10001, rules->LevelStar3Point()), 3);
    EXPECT_EQ(Game::GameUtil::CalculateStarCount(99, 1000000), 0);  // no rules for that id
}

// The save-file read and the energy countdown outlive the data owner (the loader and the timer are
// objects of their own); once it is gone, neither may call into its profile.
TEST_F(SaveCycleTest, AfterTheDataOwnerIsGoneNeitherTheReadNorTheCountdownReachTheProfile) {
    Game().StartGame();  // a first run allows recovery
    Game::PlayerInfo& player = Player();
    const int interval = player.PlayerTltTime();
    player.SetPlayerEnergy(player.PlayerEnergyMax() - 1);  // the countdown starts
    WaitForWrites();
    ASSERT_TRUE(std::filesystem::exists(SavePath()));
    Game::DataMaster::Instance()->LoadFile(SavePath().string(), Game::LoadType::Custom,
                                           Game::UpdateMsg::UPDATE_MSG_PLAYERINFO, 0);
    engine().DestroyImmediate(&Game::DataMgr::Instance()->sceneObject());
    WaitForReads();
    host->Step(3);  // the finished read is handed over (or dropped) at the next frame
    host->RunFor(interval + 2.0, 0.25);
    EXPECT_EQ(log.Count("read file: "), 0);
    EXPECT_EQ(log.Count("recover energy!"), 0);
}

#ifndef NDEBUG
TEST_F(SaveCycleTest, DebugKeyAddsTheVideoCoinsOncePerPress) {
    engine().AddModule<Engine::Input>();
    Game().StartGame();
    host->Step();
    const int before = Player().PlayerHealth();
    const Engine::Key q = static_cast<Engine::Key>('q');
    Engine::Input::InjectKey(q, true);
    host->Step(5);  // held for several frames
    Engine::Input::InjectKey(q, false);
    host->Step(2);
    EXPECT_EQ(Player().PlayerHealth(), before + Player().PlayerAdGold());
}
#endif

}  // namespace
