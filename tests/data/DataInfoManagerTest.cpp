// The shipped layouts and the copies handed out for play.
#include "data/DataInfoManager.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "data/DataMgr.h"
#include "engine/platform/Paths.h"
#include "engine/platform/WebRequest.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& s) {
    return std::vector<uint8_t>(s.begin(), s.end());
}

// The ids are out of numeric order, so a sorted result would show, and 89999 and 90000 stand on
// either side of the first versus id. Record 89999 has no balls member at all, while 90000 has an
// empty list; the two must stay distinguishable after loading.
const char* kLayouts = R"([
  {"id": 10002, "balls": [{"ballType": 0, "ballId": 0, "posX": 1.5, "posZ": 2}], "CueRound": 7, "Cuetime": 9},
  {"id": 89999},
  {"id": 90000, "balls": [], "CueRound": 1, "Cuetime": 45, "CueNumber": 0},
  {"id": 10001, "balls": [{"ballType": 2, "ballId": 8, "posX": -3, "posZ": 0.25}]}
])";

// The EngineFixture base is constructed before the layouts member, so the singletons are already
// fresh when it is built.
class DataInfoManagerTest : public ::testing::Test, public DataTest::EngineFixture {
protected:
    Game::DataInfoManager layouts;
};

TEST_F(DataInfoManagerTest, LayoutsSplitByIdAndKeepFileOrder) {
    layouts.ParseData(Bytes(std::string("\xEF\xBB\xBF") + kLayouts));
    EXPECT_EQ(layouts.GetAllLevelIds(), (std::vector<int>{10002, 89999, 10001}));
    EXPECT_EQ(layouts.GetLevelCount(), 3);
    EXPECT_TRUE(layouts.IsLevelExist(89999));
    EXPECT_FALSE(layouts.IsLevelExist(90000));  // a versus table
    EXPECT_NE(layouts.GetLevelData(90000, false), nullptr);
    EXPECT_EQ(layouts.GetLevelData(12345, true), nullptr);
}

TEST_F(DataInfoManagerTest, FillTakesTheRulesOfArcadeLevelsOnlyAndCopiesAreIndependent) {
    Game::DataMgr::Instance()->InitGameData();  // the shipped rules
    const auto* rules = Game::DataMgr::Instance()->GameLevelSetInfo().GetLevelSetInfoDetail(10002);
    ASSERT_NE(rules, nullptr);
    layouts.ParseData(Bytes(kLayouts));

    auto level = layouts.GetLevelData(10002, true);
    ASSERT_NE(level, nullptr);
    // The file gives this level CueRound 7 and Cuetime 9. Neither survives the fill, which starts
    // the round at 1 and takes the limits from the rules.
    EXPECT_EQ(level->CueRound, 1);
    EXPECT_EQ(level->CueNumber, rules->LevelCueMax());
    EXPECT_EQ(level->Cuetime, rules->LevelTimeMax());
    EXPECT_EQ(level->CueScore, 0);
    auto versus = layouts.GetLevelData(90000, true);
    EXPECT_EQ(versus->Cuetime, 45);  // no rules: the file's counters

    (*level->balls)[0].posX = 99.f;
    level->CueScore = 500;
    // A second request has to come from the stored layout: if the first copy shared its ball list,
    // this would read 99 instead of 1.5.
    auto again = layouts.GetLevelData(10002, false);
    EXPECT_FLOAT_EQ((*again->balls)[0].posX, 1.5f);
    EXPECT_EQ(again->CueScore, 0);

    auto bare = layouts.GetLevelData(89999, false);
    EXPECT_FALSE(bare->balls.has_value());  // absent stays absent, not empty
    EXPECT_FALSE(bare->Clone()->balls.has_value());
    EXPECT_TRUE(versus->balls.has_value());
}

TEST_F(DataInfoManagerTest, BadRecordsAreSkippedAndABrokenFileAddsNothing) {
    DataTest::LogCapture log;
    // Four of the six records fail: the id that is no number, the second id 1, the text in posX,
    // and 1e39, which a double holds but a float (up to about 3.4e38) does not.
    layouts.ParseData(
        Bytes(R"([{"id": 1}, {"id": "x"}, {"id": 1}, {"id": 2, "balls": [{"posX": "far"}]}, {"id": 3},
                 {"id": 4, "balls": [{"posX": 1e39, "posZ": 0}]}])"));
    EXPECT_EQ(layouts.GetAllLevelIds(), (std::vector<int>{1, 3}));
    EXPECT_EQ(log.Count(Engine::LogType::Error, "DataInfoManager : ParseData()"), 4);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "\"posX\" is not a number a float can hold"), 2);
    Game::DataInfoManager broken;
    // The array breaks off after a complete record, and even that record must not be kept.
    broken.ParseData(Bytes("[{\"id\": 1},"));
    EXPECT_EQ(broken.GetLevelCount(), 0);
}

TEST_F(DataInfoManagerTest, ShippedLayoutsLoadAndAFailedReadStillEndsDone) {
    // The first Instance() call starts the read by itself; nothing else in this test asks for it.
    Game::DataInfoManager* shipped = Game::DataInfoManager::Instance();
    Engine::WebRequest::WaitForWorkers();  // the read has finished; the next frame hands it over
    EXPECT_FALSE(shipped->IsDone());
    host->Step();
    ASSERT_TRUE(shipped->IsDone());
    EXPECT_GE(shipped->GetLevelCount(), 16);
    ASSERT_NE(shipped->GetLevelData(10002, false), nullptr);  // the tutorial's table
    ASSERT_NE(shipped->GetLevelData(90001, false), nullptr);  // the versus table
    EXPECT_EQ(shipped->GetLevelData(90001, false)->balls->size(), 16u);

    // Drops the singleton, so the shipped pointer must not be used from here on. The package path
    // has to change before the next Instance() call, which begins a new read from the empty
    // folder.
    Game::SingletonRegistry::ResetAllForTests();
    DataTest::TempDir empty;
    Engine::Paths::SetPackagePath(empty.str());
    Game::DataInfoManager* missing = Game::DataInfoManager::Instance();
    Engine::WebRequest::WaitForWorkers();  // the read has finished; the next frame hands it over
    EXPECT_FALSE(missing->IsDone());
    host->Step();
    Engine::Paths::SetPackagePath("");
    EXPECT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->GetLevelCount(), 0);
}

}  // namespace
