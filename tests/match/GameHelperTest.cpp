/*
 * Drives GameHelper through level starts paid with energy, reward videos, the saved level offered
 * at start-up and interstitial adverts. A test puts its own lambdas in the MatchHooks slots it
 * needs, lets time pass with RunFor, then reads the profile, GlobalData and its counters.
 * GameHelper is called without an object and its state lasts from one call to the next, so the
 * steps inside a test build on each other and their order matters.
 */
#include <gtest/gtest.h>

#include "match/GlobalPlayerListener.h"
#include "match/MatchFixture.h"
#include "ui/Core/UIManager.h"
#include "ui/Core/UITools.h"
#include "ui/Generic/GenericMessageBoxWindow.h"
#include "ui/Generic/MessageBox.h"

using Game::GameHelper;

namespace {

class GameHelperTest : public MatchTest::MatchFixture {
protected:
    bool BoxShown() {
        return Game::UI::UIManager::Instance()->IsWindowShown<Game::UI::Generic::GenericMessageBoxWindow>();
    }
};

TEST_F(GameHelperTest, StartLevelChargesOneEnergyOnlyForAKnownLevelWithEnoughEnergy) {
    struct Case {
        int level, energy, threshold;
        bool started;
        int energyAfter;
        bool box;  // the "too little energy" box
    };
    const Case cases[] = {
        {10001, 1, 1, true, 0, false},   // = threshold
        {10001, 3, 3, true, 2, false},   // a start costs one point, whatever the threshold
        {10001, 0, 1, false, 0, true},   // threshold - 1
        {55555, 3, 1, false, 3, false},  // unknown id: nothing charged, no box
    };
    for (const Case& c : cases) {
        // The trace packs both inputs into one number: level 10001 with energy 3 shows as 1000103.
        SCOPED_TRACE(c.level * 100 + c.energy);
        SetEnergy(c.energy);
        // Clears the level of the previous row, so a non-null level after the call can only come
        // from this start.
        data->SetGameLevelInfo(nullptr);
        // The log count runs on through the rows, so each row compares the growth since here.
        const int warnings = CountLog("no level layout");
        EXPECT_EQ(GameHelper::StartLevel(c.level, c.threshold, true), c.started);
        EXPECT_EQ(Energy(), c.energyAfter);
        EXPECT_EQ(data->GameLevelInfo() != nullptr, c.started);
        if (c.started) {
            EXPECT_EQ(data->GameLevelInfo()->id, c.level);
            EXPECT_EQ(Game::GlobalData::playMode, GameMode::PlayAlone);
        }
        RunFor(0.5);  // the box's enter animation
        EXPECT_EQ(BoxShown(), c.box);
        EXPECT_EQ(CountLog("no level layout") - warnings, c.level == 55555 ? 1 : 0);
        // Without closing the box and running a frame, the box of the third row would still be up
        // when the unknown level expects none.
        Game::UI::MessageBox::Hide(false);
        Step();
    }
}

TEST_F(GameHelperTest, TheEnergyBoxOpensTheShopOnlyWhenAsked) {
    int shops = 0;
    Game::MatchHooks::Get().showEnergyShop = [&] { ++shops; };
    SetEnergy(0);
    // Both passes fail for lack of energy and open the box. The third argument alone decides
    // whether its OK button leads to the shop, so two taps leave shops at 1.
    for (bool shop : {false, true}) {
        GameHelper::StartLevel(10001, 1, shop);
        RunFor(0.5);
        auto* box = Game::UI::UIManager::Instance()->GetWindow<Game::UI::Generic::GenericMessageBoxWindow>(
            false, false);
        ASSERT_NE(box, nullptr);
        Engine::SceneObject* ok = Game::UI::Core::UITools::FindDeepChild(box->gameObject(), "btn_ok");
        ASSERT_NE(ok, nullptr);
        Tap(*ok);
        RunFor(0.5);
        EXPECT_FALSE(BoxShown());
    }
    EXPECT_EQ(shops, 1);
}

TEST_F(GameHelperTest, AVideoReportsExactlyOnceAndNeverBlocksTheNextOne) {
    // Holds the callback of the last video that really reached the hook. Calling it plays the part
    // of the advert SDK.
    std::function<void(bool)> report;
    bool starts = true;
    Game::MatchHooks::Get().showRewardVideo = [&](std::function<void(bool)> done) {
        report = std::move(done);
        return starts;
    };
    std::vector<bool> results;
    auto record = [&](bool watched) { results.push_back(watched); };

    GameHelper::WatchAdvertisementVideo(record);
    GameHelper::WatchAdvertisementVideo(record);  // dropped while the first plays
    report(true);
    report(true);  // a second report of the same video changes nothing
    EXPECT_EQ(results, (std::vector<bool>{true}));
    EXPECT_FALSE(Game::GlobalData::isIn_AdvertisementVideo);

    // A video that never reports: the time-out ends it with false, and a new one is accepted.
    GameHelper::WatchAdvertisementVideo(record);
    RunFor(GameHelper::kVideoTimeout + 1.0, 0.25);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    GameHelper::WatchAdvertisementVideo(record);
    EXPECT_TRUE(Game::GlobalData::isIn_AdvertisementVideo);
    // Back from the background without a report: false once, a moment later.
    GameHelper::OnApplicationResumed();
    RunFor(2.0);
    // No newer video has replaced the callback, so this is still the one cut off by the resume,
    // and the list must stay at three entries.
    report(true);  // too late
    EXPECT_EQ(results, (std::vector<bool>{true, false, false}));

    // The result has to arrive inside the call itself, as no time runs before the checks, and the
    // playing flag must be down again.
    starts = false;  // cannot start: false at once
    GameHelper::WatchAdvertisementVideo(record);
    EXPECT_EQ(results.back(), false);
    EXPECT_EQ(results.size(), 4u);
    EXPECT_FALSE(Game::GlobalData::isIn_AdvertisementVideo);
}

TEST_F(GameHelperTest, ContinueLevelFirstFromTheStartUpCaptureThenFromTheProfile) {
    Game::GlobalPlayerListener::continueLevel = nullptr;  // the saved profile had none
    Game::PlayerInfo& player = data->GamePlayerInfo();
    player.mPlayerSaveLevelInfo = Game::DataInfoManager::Instance()->GetLevelData(10001, true);
    player.IsExistContinueLv = true;
    EXPECT_EQ(GameHelper::CheckContinueLevel(), nullptr);  // the capture, even though the profile has one
    player.mPlayerSaveLevelInfo = Game::DataInfoManager::Instance()->GetLevelData(10001, true);
    player.IsExistContinueLv = false;
    EXPECT_EQ(GameHelper::CheckContinueLevel(), nullptr);
    player.IsExistContinueLv = true;
    // The capture was used up by the first call and the flag hid the level from the second. Two
    // calls in a row now return it, so asking does not consume the saved level.
    ASSERT_NE(GameHelper::CheckContinueLevel(), nullptr);
    EXPECT_EQ(GameHelper::CheckContinueLevel()->id, 10001);
}

}  // namespace

namespace {

// Interstitials are ready and showing one succeeds at once, so only the helper's own rules can
// hold an advert back. The hooks read and write the members through this, so a test can change
// versus between two calls.
class AdvertTest : public MatchTest::MatchFixture {
protected:
    AdvertTest() {
        Game::MatchHooks& hooks = Game::MatchHooks::Get();
        hooks.interstitialReady = [] { return true; };
        hooks.showInterstitialAd = [this] {
            ++shown;
            return true;
        };
        hooks.versusMatchesPlayed = [this] { return versus; };
    }
    int shown = 0;
    int versus = 0;
};

TEST_F(AdvertTest, AdvertsStartAfterLevel10009OrTheTenthVersusMatch) {
    Game::PlayerInfo& player = data->GamePlayerInfo();
    struct Case {
        int passed, versus;
        bool enabled;
    };
    // Either condition is enough: 10009 with 9 matches misses both by one, 10010 passes with no
    // match at all, and 10 matches pass at level 10001.
    const Case cases[] = {{10009, 9, false}, {10010, 0, true}, {10001, 10, true}};
    for (const Case& c : cases) {
        player.SetPlayerPassLvMax(c.passed);
        versus = c.versus;
        EXPECT_EQ(GameHelper::IsEnableAdvertisement(), c.enabled) << c.passed << "/" << c.versus;
    }
}

TEST_F(AdvertTest, InterstitialsAreSpacedByTwoMinutesOfRealTime) {
    data->GamePlayerInfo().SetPlayerPassLvMax(10010);
    EXPECT_TRUE(GameHelper::ShowInterstitialAD());  // the first of the run is never held back
    RunFor(60.0, 0.25);
    EXPECT_FALSE(GameHelper::ShowInterstitialAD());
    EXPECT_EQ(shown, 1);  // refused without asking the SDK
    // 60 + 61 = 121 seconds since the first advert, just over the limit. The refused try at 60
    // seconds must not restart the wait, or this one would come only 61 seconds after it.
    RunFor(61.0, 0.25);
    EXPECT_TRUE(GameHelper::ShowInterstitialAD());
    EXPECT_EQ(shown, 2);
}

}  // namespace
