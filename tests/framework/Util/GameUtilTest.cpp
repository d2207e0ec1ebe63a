/*
 * Tests the static helpers of GameUtil, together with AppConst, the FPS counter and
 * CustomComparer. Several helpers depend on state that outlives a single test: the star and UI
 * root lookups, the random generator, the data path and the attribute registry. The tests set that
 * state first, and the fixtures clear their lookups in TearDown, because the lambdas point into
 * objects that end with the test. Most other cases are tables of inputs and expected results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "engine/core/HeadlessHost.h"
#include "engine/core/Layers.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "engine/platform/Paths.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "framework/AppConst.h"
#include "framework/Util/CustomComparer.h"
#include "framework/Util/FPS.h"
#include "framework/Util/GameUtil.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using Game::GameUtil;

namespace {

// Ids count from 10001, with n = id - 10001, stage = n / 8 + 1 and index = n % 8 + 1. For 10100, n
// is 99, which gives stage 12 + 1 = 13 and index 3 + 1 = 4. The pairs 10008 and 10009, and 10016
// and 10017, sit on the stage borders.
TEST(GameUtilTest, LevelNumbersComeInStagesOfEight) {
    struct Case {
        int levelId, stage, subIndex;
    };
    const Case cases[] = {{10001, 1, 1}, {10008, 1, 8}, {10009, 2, 1},
                          {10016, 2, 8}, {10017, 3, 1}, {10100, 13, 4}};
    for (const Case& c : cases) {
        // -1 is no valid result, so an output that is left unwritten shows up.
        int stage = -1, subIndex = -1;
        GameUtil::GetLevelNumberInfo(c.levelId, stage, subIndex);
        EXPECT_EQ(stage, c.stage) << c.levelId;
        EXPECT_EQ(subIndex, c.subIndex) << c.levelId;
    }
}

// Negative times count as zero. The hour field appears from 3600 seconds on or when asked for, and
// two digits are a minimum: 360000 seconds is 100 hours and takes three.
TEST(GameUtilTest, TimeTextsHaveTwoDigitFieldsAndHoursOnlyWhenNeeded) {
    struct Case {
        int seconds;
        bool includeZeroHour;
        const char* text;
    };
    const Case cases[] = {
        {65, false, "01:05"},         {3661, false, "01:01:01"}, {59, true, "00:00:59"},
        {-5, false, "00:00"},         {-5, true, "00:00:00"},    {3600, false, "01:00:00"},
        {360000, false, "100:00:00"}, {0, false, "00:00"},       {3599, false, "59:59"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameUtil::TimeSecondsToString(c.seconds, c.includeZeroHour), c.text) << c.seconds;
}

class StarCountTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda captures this, so it must be removed before the fixture and its rules are
        // destroyed.
        GameUtil::SetLevelStarLookup([this](int levelId) -> std::optional<Game::LevelStarThresholds> {
            auto it = rules.find(levelId);
            // No value means that the level has no rules, which is different from thresholds that
            // the score misses.
            if (it == rules.end()) return std::nullopt;
            return it->second;
        });
    }
    void TearDown() override { GameUtil::SetLevelStarLookup({}); }
    std::map<int, Game::LevelStarThresholds> rules{{10001, {100, 200, 300}}};
};

// Thresholds are inclusive: with 100, 200 and 300, a score of 199 earns one star and 200 earns
// two. Scores beyond the last threshold stay at three.
TEST_F(StarCountTest, ScoreAtAThresholdEarnsThatStar) {
    struct Case {
        int score, stars;
    };
    const Case cases[] = {{0, 0},   {99, 0},  {100, 1},  {199, 1}, {200, 2},
                          {299, 2}, {300, 3}, {5000, 3}, {-10, 0}};
    for (const Case& c : cases) EXPECT_EQ(GameUtil::CalculateStarCount(10001, c.score), c.stars) << c.score;
}

TEST_F(StarCountTest, LevelWithoutRulesGivesNoStarsAndSaysSo) {
    TestSupport::LogCapture log;
    // The score is far above the fixture's thresholds, so the zero comes from the missing rules;
    // the warning must name the level.
    EXPECT_EQ(GameUtil::CalculateStarCount(10999, 100000), 0);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "10999"), 1);
}

// An empty function stands for no lookup at all and must be handled without calling it, since
// calling an empty std::function throws.
TEST_F(StarCountTest, NoDataLayerGivesNoStars) {
    GameUtil::SetLevelStarLookup({});
    EXPECT_EQ(GameUtil::CalculateStarCount(10001, 100000), 0);
}

TEST(GameUtilTest, RandomPicksWithoutRepeatTakeEveryItemOnceAndEmptyTheList) {
    GameUtil::Random().seed(7);
    std::vector<int> list{1, 2, 3, 4, 5, 6};
    // The list is passed by pointer because picks without repeat are removed from it. Taking six
    // of six must leave it empty and return each item once.
    auto picked = GameUtil::RandomFromList(&list, 6, false);
    ASSERT_TRUE(picked.has_value());
    EXPECT_TRUE(list.empty());
    // The order of the picks is random, so they are sorted before the comparison.
    std::sort(picked->begin(), picked->end());
    EXPECT_EQ(*picked, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

// Passed as a const vector, the source cannot be consumed. Its items all differ, so two unequal
// picks show that no position was used twice.
TEST(GameUtilTest, RandomPicksFromAnArrayLeaveItAlone) {
    const std::vector<std::string> array{"a", "b", "c"};
    auto picked = GameUtil::RandomFromList(array, 2, false);
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(picked->size(), 2u);
    EXPECT_NE((*picked)[0], (*picked)[1]);
    EXPECT_EQ(array.size(), 3u);
}

TEST(GameUtilTest, RandomPicksNeedEnoughItems) {
    std::vector<int> list{1, 2};
    // Three picks from two items are refused even though repeats are allowed, and a refused call
    // leaves the list as it was.
    EXPECT_FALSE(GameUtil::RandomFromList(&list, 3, true).has_value());
    // The item type is written out because it cannot be deduced from nullptr.
    EXPECT_FALSE(GameUtil::RandomFromList<int>(nullptr, 1, true).has_value());
    EXPECT_EQ(list.size(), 2u);
    auto same = GameUtil::RandomFromList(&list, 2, true);
    ASSERT_TRUE(same.has_value());
    EXPECT_EQ(list.size(), 2u);  // with repeats allowed nothing is removed
}

// MD5 works on blocks of 64 bytes. The contents cover an empty file, texts that fit one padded
// block (3 and 43 bytes), one that needs two (80 bytes) and one that needs many.
TEST(GameUtilTest, Md5OfFilesMatchesThePublishedVectors) {
    TestSupport::TempDir dir;
    struct Case {
        std::string content;
        const char* digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string(100000, 'a'), "1af6d6f2f682f76f80e606aeaaee1680"},
    };
    for (const Case& c : cases) {
        auto file = dir.path() / "f.bin";
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before it is read. Opening it again truncates the file left by the previous case.
        std::ofstream(file, std::ios::binary) << c.content;
        EXPECT_EQ(GameUtil::ComputeMD5FromFile(file.string()), std::optional<std::string>(c.digest))
            << c.content.size();
    }
    EXPECT_FALSE(GameUtil::ComputeMD5FromFile("").has_value());
    EXPECT_FALSE(GameUtil::ComputeMD5FromFile((dir.path() / "missing").string()).has_value());
}

TEST(GameUtilTest, SetLayerDeepReachesTheWholeSubtree) {
    Engine::HeadlessHost host;
    auto& root = host.engine().CreateObject("root");
    auto& child = host.engine().CreateObject("child", &root);
    auto& grandChild = host.engine().CreateObject("grandChild", &child);
    auto& other = host.engine().CreateObject("other");
    GameUtil::SetLayerDeep(&root.transform(), "Ball");
    for (auto* o : {&root, &child, &grandChild}) EXPECT_EQ(o->layer(), Engine::Layers::Ball) << o->name();
    EXPECT_EQ(other.layer(), 0);
    // An empty layer name changes nothing, so the subtree keeps the layer set above.
    GameUtil::SetLayerDeep(&root.transform(), "");
    EXPECT_EQ(grandChild.layer(), Engine::Layers::Ball);
    // The cast gives the null pointer its Transform type; the call must simply return.
    GameUtil::SetLayerDeep(static_cast<Engine::Transform*>(nullptr), 3);
}

/// A 1920x1080 screen; optionally an orthographic main camera at the origin looking along +z (half
/// height 5 world units) and a UI root with its camera, registered as the window manager's root.
class ViewConversionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetSize(1920, 1080);
        Engine::UI::UIRoot::SetScreenSize({1920, 1080});
    }
    void TearDown() override {
        // Cleared before the shutdown because the lookup returns the transform of an object that
        // the engine owns.
        GameUtil::SetUIRootLookup({});
        host.engine().Shutdown();
    }
    void AddMainCamera() {
        auto& o = host.engine().CreateObject("Main Camera");
        o.SetTag("MainCamera");
        auto& camera = o.AddComponent<Engine::Camera>();
        camera.SetOrthographic(true);
        // Half the view height is 5 world units and half the UI height is 540, so one world unit
        // is 108 UI units in the tests below.
        camera.SetOrthographicSize(5.f);
    }
    void AddUI() {
        auto& root = host.engine().CreateObject("UI Root");
        root.AddComponent<Engine::UI::UIRoot>();
        root.AddComponent<Engine::UI::UICamera>();
        // root is itself a reference, so the capture refers to the scene object and stays valid
        // after this method returns, for as long as the engine keeps the object.
        GameUtil::SetUIRootLookup([&root] { return &root.transform(); });
    }
    Engine::HeadlessHost host;
};

TEST_F(ViewConversionTest, WithoutCamerasOrRootTheConversionsGiveZeroOrTheInput) {
    EXPECT_EQ(GameUtil::TransformWorldPos_To_UIWorldPos({1, 2, 3}), glm::vec3(0.f));
    EXPECT_EQ(GameUtil::TransformWorldVector_To_UIWorldVector({1, 0, 0}), glm::vec3(0.f));
    EXPECT_EQ(GameUtil::WorldLength_To_UILength(2.5f), 2.5f);
    EXPECT_EQ(GameUtil::UILength_To_WorldLength(2.5f), 2.5f);
    EXPECT_FALSE(GameUtil::IsScreenPointInUI({960, 540}));
    // A camera alone is not enough: without a UI root, positions still give zero and lengths come
    // back unchanged.
    AddMainCamera();
    EXPECT_EQ(GameUtil::TransformWorldPos_To_UIWorldPos({1, 2, 3}), glm::vec3(0.f));
    EXPECT_EQ(GameUtil::WorldLength_To_UILength(2.5f), 2.5f);
}

TEST_F(ViewConversionTest, TablePointsMapToTheUIOverThem) {
    AddMainCamera();
    AddUI();
    // The view's centre is the UI's origin; its top edge (5 units up) is 540 UI units up.
    EXPECT_NEAR(glm::distance(GameUtil::TransformWorldPos_To_UIWorldPos({0, 0, 10}), glm::vec3(0.f)), 0.f,
                1e-3f);
    glm::vec3 top = GameUtil::TransformWorldPos_To_UIWorldPos({0, 5, 10});
    EXPECT_NEAR(top.x, 0.f, 1e-3f);
    EXPECT_NEAR(top.y, 540.f, 1e-2f);
    // The depth of 10 is dropped; the result lies in the UI plane.
    EXPECT_EQ(top.z, 0.f);
    // The input has length 2, yet the result is 108, the UI length of one world unit, and not 216.
    glm::vec3 up = GameUtil::TransformWorldVector_To_UIWorldVector({0, 2, 0});
    EXPECT_NEAR(up.y, 108.f, 1e-2f);
    EXPECT_NEAR(GameUtil::WorldLength_To_UILength(5.f), 540.f, 1e-2f);
    // This is not the inverse of the call above: 540 stays 540 and does not become 5.
    EXPECT_NEAR(GameUtil::UILength_To_WorldLength(540.f), 540.f, 1e-3f);  // root at the origin, scale 1
}

TEST(AppConstTest, SaveFolderAndStreamingURLFollowThePlatformPaths) {
    TestSupport::TempDir dir;
    Engine::Paths::SetPersistentDataPath(dir.str());
    EXPECT_EQ(AppConst::DataPath(), dir.str() + "/fecazl/");
    Engine::Paths::SetPersistentDataPath("");
    EXPECT_EQ(GameUtil::GetStreamingAssetsPathForWWW(),
              "file://" + Engine::Paths::streamingAssetsPath() + "/");
    EXPECT_EQ(AppConst::GameVerison, "alpha");
}

// Serves as the attribute type of the registry: stepId is the data stored with each class, and
// Base is the type through which the created steps are used.
struct TestAttr {
    using Base = struct StepBase {
        // Virtual so that a step deleted through a StepBase pointer runs the destructor of its own
        // class.
        virtual ~StepBase() = default;
        virtual int Id() const = 0;
    };
    int stepId;
};
struct StepA : TestAttr::Base {
    int Id() const override { return 1; }
};
struct StepB : TestAttr::Base {
    int Id() const override { return 2; }
};

TEST(GameUtilTest, RegisteredClassesAreListedWithTheirAttributeAndFactory) {
    // The registry is static, so it is cleared here and again at the end to keep entries from
    // leaking between tests.
    Game::AttributeRegistry<TestAttr>::Clear();
    // StepB is registered first although its id and name sort after StepA; the list must keep the
    // order of registration.
    Game::AttributeRegistry<TestAttr>::Register<StepB>("StepB", {20002});
    Game::AttributeRegistry<TestAttr>::Register<StepA>("StepA", {20001});
    const auto& all = GameUtil::GetAllTypeWithAttribute<TestAttr>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].typeName, "StepB");
    EXPECT_EQ(all[0].attribute.stepId, 20002);
    // The numbers returned by Id show that each factory builds its own class.
    EXPECT_EQ(all[0].create()->Id(), 2);
    EXPECT_EQ(all[1].create()->Id(), 1);
    Game::AttributeRegistry<TestAttr>::Clear();
}

// The text changes once half a second has been gathered: 14 frames of 1/30 s make about 0.47 s and
// leave it at 0.0, and the 15th gives 15 / 0.5 = 30.
TEST(FPSTest, FifteenFramesInHalfASecondShowThirty) {
    Engine::HeadlessHost host;
    auto& fps = host.engine().CreateObject("fps").AddComponent<Game::FPS>();
    for (int i = 0; i < 14; ++i) fps.UpdateFPS(1.f / 30.f);
    EXPECT_EQ(fps.Text(), "FPS: 0.0");
    fps.UpdateFPS(1.f / 30.f);
    EXPECT_EQ(fps.Text(), "FPS: 30.0");
    // Driven by the engine's real clock: the first frame measures nothing but still counts.
    Game::FPS& driven = host.engine().CreateObject("driven").AddComponent<Game::FPS>();
    // The first of the 16 frames adds no time, so 15 / 30 = 0.5 s has passed when 16 frames are
    // counted, and 16 / 0.5 = 32.
    host.Step(16, 1.0 / 30.0);
    EXPECT_EQ(driven.Text(), "FPS: 32.0");
}

// A result of 0 means that the common part matches, not that the strings are equal: "ab" and "abc"
// compare as 0.
TEST(CustomComparerTest, ComparesOverTheShorterLength) {
    CustomComparer comparer;
    EXPECT_EQ(comparer.Compare(u"abc", u"abd"), -1);
    EXPECT_EQ(comparer.Compare(u"abd", u"abc"), 1);
    EXPECT_EQ(comparer.Compare(u"ab", u"abc"), 0);
    // The values are 233 and 122, so the accented letter sorts after z.
    EXPECT_EQ(comparer.Compare(u"\u00e9", u"z"), 1);  // units compare unsigned
}

}  // namespace
