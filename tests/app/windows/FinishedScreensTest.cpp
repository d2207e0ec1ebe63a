// The screens on the real game (the launcher's scenes, windows and services, started to the lobby): the
// free-coin buttons of the lobby and the level list with and without a video, the relive window's
// balance, shop and no-video box, the level list's page after a first win, and the publisher's facade in
// the scenes. The advert plug-ins are the only stand-ins: the desktop has none.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/windows/EveryWindow.h"
#include "data/DataMgr.h"
#include "data/PlayerInfo.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/Localization/LocalizationManager.h"
#include "screens/common/ScreenServices.h"
#include "screens/lobby/LevelItem.h"
#include "screens/lobby/LevelListWindow.h"
#include "screens/shops/FreeCoinButton.h"
#include "services/Advert/AdvertisementListener.h"
#include "services/SDK/AdPlugins.h"
#include "services/SDK/TarvoSdk.h"
#include "support/LogCapture.h"
#include "ui/Core/BaseWindow.h"

namespace AppTest {
namespace {

using Game::Native::AdPlugins;
using Game::UI::BaseWindow;

/// A video service whose default placement is ready and whose videos are watched to the end.
class WatchedVideos final : public Game::Native::IVideoAdService {
public:
    void Initialize(const std::string&, bool) override {}
    // Stays true after a video too, so when the listener later reports no free-coin video ready,
    // the cause is its own cooldown and not this service.
    bool IsReady() override { return true; }
    void Show(const std::optional<std::string>&,
              std::function<void(Game::Native::ShowResult)> onResult) override {
        ++shows;
        // The result is reported before Show returns, so the reward is handled within the same tap
        // that started the video.
        onResult(Game::Native::ShowResult::Finished);
    }
    int shows = 0;
};

/// An advert network that never has an interstitial loaded and counts the loads asked for.
class CountedInterstitials final : public Game::Native::IAdNetwork {
public:
    // The callbacks given to this network are dropped and never called, so nothing in the game
    // hears of an advert from it.
    void CreateInterstitial(const std::string&, std::function<void()>) override {}
    void LoadInterstitial() override { ++loads; }
    // With nothing ever loaded, a request for an interstitial ends in LoadInterstitial, which is
    // why `loads` can stand for the number of requests.
    bool IsInterstitialLoaded() override { return false; }
    void ShowInterstitial() override {}
    void CreateRewardedVideo(std::function<void()>) override {}
    void LoadRewardedVideo(const std::string&) override {}
    bool IsRewardedVideoLoaded() override { return false; }
    void ShowRewardedVideo() override {}
    int loads = 0;
};

// Reads a label by its path from the window's root. A missing window, object or label gives a
// marker text holding the path, so a failed comparison names what was not found instead of
// crashing on null.
std::string Text(BaseWindow* window, const char* path) {
    Engine::SceneObject* go = window ? window->gameObject()->FindChild(path) : nullptr;
    auto* label = go ? go->GetComponent<Engine::UI::UILabel>() : nullptr;
    return label ? label->text() : "<no label " + std::string(path) + ">";
}

// Looks below one object only, which lets a test pick the "Label" of a certain button and not
// another one of the same window.
std::string NamedText(Engine::SceneObject* root, const char* name) {
    Engine::SceneObject* go = root ? root->FindChild(name) : nullptr;
    auto* label = go ? go->GetComponent<Engine::UI::UILabel>() : nullptr;
    return label ? label->text() : "<no label " + std::string(name) + ">";
}

// Unlike the overload above, this searches the whole window depth first and sees only active
// objects, so a hidden label reads as missing.
std::string NamedText(BaseWindow* window, const char* name) {
    Engine::SceneObject* go = GameOnScreen::FindNamed(window, name);
    auto* label = go ? go->GetComponent<Engine::UI::UILabel>() : nullptr;
    return label ? label->text() : "<no label " + std::string(name) + ">";
}

// False stands for a missing window, a missing path and an inactive object alike.
bool Active(BaseWindow* window, const char* path) {
    Engine::SceneObject* go = window ? window->gameObject()->FindChild(path) : nullptr;
    return go && go->activeInHierarchy();
}

// An id without a word gives an empty string, so callers compare texts without unpacking an
// optional.
std::string Word(int id) {
    return Game::LocalizationManager::GetWordMsgByID(id).value_or("");
}

class FinishedScreensTest : public ::testing::Test {
protected:
    ~FinishedScreensTest() override {
        // The game goes first, while the plug-ins it was started with are still registered; the
        // reset then keeps them from leaking into the next test.
        game.reset();
        AdPlugins::ResetForTests();
    }
    /// The game in English at 1920 x 1080; with `video`, a video service whose videos are watched.
    void Start(bool video = false) {
        // Assigning the new game alone would not do: make_unique builds it before the assignment
        // destroys the old one, so both would be alive for a while.
        game.reset();  // one game at a time
        AdPlugins::ResetForTests();
        // The plug-ins are registered after the reset, which would drop them, and before the game
        // is built, because its constructor already runs the start-up to the lobby.
        if (video) AdPlugins::Get().videoService = videos;
        AdPlugins::Get().network = network;
        game = std::make_unique<GameOnScreen>(glm::ivec2(1920, 1080), 10);
        ASSERT_TRUE(game->ready());
    }
    Game::PlayerInfo& Player() { return game->player(); }

    /// The lobby's or the list's free-coin button, with the window that holds it.
    struct FreeButton {
        BaseWindow* window = nullptr;
        Game::Screens::FreeCoinButton* button = nullptr;
    };
    FreeButton OpenFreeButton(bool inList) {
        FreeButton out;
        if (inList) {
            Player().SetPlayerPassLvMax(10001);
            game->Tap("LobbyWindow", "btn_Arcade");
            out.window = game->Shown("LevelListProp");
        } else {
            // Start ends in the lobby, so its window is already shown and no tap is needed.
            out.window = game->Shown("LobbyWindow");
        }
        // The button has the same name in both windows, so only the window searched decides which
        // one is found. The result stays null when it is missing, and callers must check it.
        Engine::SceneObject* go = GameOnScreen::FindNamed(out.window, "btn_freecoins");
        out.button = go ? go->GetComponent<Game::Screens::FreeCoinButton>() : nullptr;
        return out;
    }

    // The tests keep their own reference next to the one in AdPlugins, so they can read the
    // counters while the game uses the objects.
    std::shared_ptr<WatchedVideos> videos = std::make_shared<WatchedVideos>();
    std::shared_ptr<CountedInterstitials> network = std::make_shared<CountedInterstitials>();
    std::unique_ptr<GameOnScreen> game;
};

TEST_F(FinishedScreensTest, FreeCoinButtonsWithoutAVideoReadNoVideoAndGiveNothing) {
    for (bool inList : {false, true}) {
        SCOPED_TRACE(inList ? "level list" : "lobby");
        Start();
        const FreeButton free = OpenFreeButton(inList);
        ASSERT_NE(free.button, nullptr) << "no free-coin button";
        EXPECT_FALSE(free.button->IsEnabled());
        EXPECT_TRUE(Active(free.window, inList ? "Anchor_BottomRight/btn_freecoins/label_free_coin_notready"
                                               : "Options/btn_freecoins/label_free_coin_notready"));
        // PlayerHealth is the coin balance: the relive test sets it to 321 and reads "321" from
        // the coin label.
        const int coins = Player().PlayerHealth();
        // Tap returns false only when the object is missing, so this proves that the button was
        // there to be tapped; the lines below check that the tap had no effect.
        ASSERT_TRUE(game->Tap(free.window, "btn_freecoins"));
        EXPECT_EQ(Player().PlayerHealth(), coins);
        EXPECT_EQ(game->Shown("GetCoinWindow"), nullptr);
        EXPECT_EQ(videos->shows, 0);
    }
}

TEST_F(FinishedScreensTest, FreeCoinButtonsPlayTheVideoRewardItAndCoolDown) {
    for (bool inList : {false, true}) {
        SCOPED_TRACE(inList ? "level list" : "lobby");
        Start(true);
        game->RunFor(2.0);  // the advert listener finds the video ready
        const FreeButton free = OpenFreeButton(inList);
        ASSERT_NE(free.button, nullptr);
        EXPECT_TRUE(free.button->IsEnabled());
        const int coins = Player().PlayerHealth();
        const int reward = Player().PlayerAdGold();
        // With a reward of 0 the balance check below would pass even if nothing were paid out.
        ASSERT_GT(reward, 0);
        ASSERT_TRUE(game->Tap(free.window, "btn_freecoins"));
        EXPECT_EQ(videos->shows, 1);
        EXPECT_EQ(Player().PlayerHealth(), coins + reward);
        EXPECT_NE(game->Shown("GetCoinWindow"), nullptr);
        // The next video waits for the cooldown: a tap now gives nothing.
        Game::AdvertisementListener* listener = Game::AdvertisementListener::InstanceNotAutoCreate();
        ASSERT_NE(listener, nullptr);
        EXPECT_FALSE(listener->IsFreeCoinVideoReady());
        // The first tap ran only a second of frames, so this one falls within the cooldown; the
        // show count and the balance must both stay as they were.
        ASSERT_TRUE(game->Tap(free.window, "btn_freecoins"));
        EXPECT_EQ(videos->shows, 1);
        EXPECT_EQ(Player().PlayerHealth(), coins + reward);
        // The same video service is used for the level list's round, which again expects exactly
        // one show.
        videos->shows = 0;
    }
}

TEST_F(FinishedScreensTest, ReliveWindowShowsTheBalanceOpensTheShopAndSaysWhenNoVideoIsThere) {
    Start();
    Player().SetPlayerHealth(321);
    ASSERT_TRUE(game->PlayLevel(10005));
    game->EndLevel(false);
    BaseWindow* relive = game->Shown("GameLoseReliveWindow");
    ASSERT_NE(relive, nullptr);
    EXPECT_EQ(Text(relive, "Anchor_TopRight/AssetBars/CoinBar/label_coin"), "321");

    // No video on the desktop: the box of words 20 and 40, no title, nothing else changes.
    ASSERT_TRUE(game->Tap(relive, "btn_watch"));
    BaseWindow* box = game->Shown("GenericMessageBoxWindow");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(NamedText(box, "label_content"), Engine::Format(Word(20), "\n"));
    EXPECT_EQ(NamedText(GameOnScreen::FindNamed(box, "btn_ok"), "Label"), Word(40));
    EXPECT_FALSE(Active(box, "bg/btn_cancel"));
    EXPECT_FALSE(Active(box, "bg/ribbon"));
    ASSERT_TRUE(game->Tap(box, "btn_ok"));
    // The window must outlast the box, also because the `relive` pointer is used again for the
    // next tap.
    EXPECT_NE(game->Shown("GameLoseReliveWindow"), nullptr);
    EXPECT_EQ(Player().PlayerHealth(), 321);

    // The add-coin button opens the coin shop over it.
    ASSERT_TRUE(game->Tap(relive, "btn_add_coin"));
    EXPECT_NE(game->Shown("BuyCoinWindow"), nullptr);
}

TEST_F(FinishedScreensTest, RelivePaidWithCoinsIsChargedHidesAndIsCounted) {
    Start();
    Game::Screens::ScreenServices& services = Game::Screens::ScreenServices::Get();
    ASSERT_TRUE(services.sendRelive && services.sendReliveType) << "the relive analytics are not wired";
    std::vector<std::string> sent;
    // The wired functions are copied before they are replaced, and the wrappers hold the copies by
    // value. Calling through `services` inside a wrapper would call the wrapper itself without
    // end.
    auto relive = services.sendRelive;
    auto reliveType = services.sendReliveType;
    services.sendRelive = [&, relive](int level) {
        sent.push_back("relive " + std::to_string(level));
        relive(level);
    };
    services.sendReliveType = [&, reliveType](int level, int type) {
        sent.push_back("type " + std::to_string(level) + " " + std::to_string(type));
        reliveType(level, type);
    };
    ASSERT_TRUE(game->PlayLevel(10005));
    const int price = Player().PlayerRelive();
    // The boundary case: a balance equal to the price must be enough, and paying it leaves exactly
    // 0.
    Player().SetPlayerHealth(price);  // exactly the price
    game->EndLevel(false);
    BaseWindow* window = game->Shown("GameLoseReliveWindow");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(game->Tap(window, "btn_cost_coin"));
    EXPECT_EQ(Player().PlayerHealth(), 0);
    EXPECT_EQ(game->Shown("GameLoseReliveWindow"), nullptr);
    // Comparing the whole list checks the order and that nothing is sent twice: first the relive
    // with its level, then type 1, the one sent for paying with coins.
    EXPECT_EQ(sent, (std::vector<std::string>{"relive 10005", "type 10005 1"}));
}

TEST_F(FinishedScreensTest, ReliveDeclinedIsCountedAsGivenUp) {
    Start();
    std::vector<int> types;
    // This replaces the wired function without calling it on, and keeps only the type. Declining
    // must send a single 2, where paying with coins sends 1.
    Game::Screens::ScreenServices::Get().sendReliveType = [&](int, int type) { types.push_back(type); };
    ASSERT_TRUE(game->PlayLevel(10005));
    game->EndLevel(false);
    ASSERT_TRUE(game->Tap("GameLoseReliveWindow", "btn_close"));
    EXPECT_NE(game->Shown("GameLoseWindow"), nullptr);
    EXPECT_EQ(types, std::vector<int>{2});
}

TEST_F(FinishedScreensTest, AFirstWinOfAPagesLastLevelOpensTheListOnTheNextPage) {
    // Level 10008 is the last of the first page: won for the first time, the list opens on the page of
    // 10009; lost, on its own page.
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "first win" : "lost");
        Start();
        // Start made a new profile, so a win here is the level's first.
        ASSERT_TRUE(game->PlayLevel(10008));
        game->EndLevel(won);
        if (won) {
            ASSERT_NE(game->Shown("GameWinWindow"), nullptr);
            game->PressBack();  // leaves the level for the lobby's level list
        } else {
            // A loss goes back to the lobby through three windows in turn; each tap runs a second
            // of frames, in which the next window can appear.
            ASSERT_TRUE(game->Tap("GameLoseReliveWindow", "btn_close"));
            ASSERT_TRUE(game->Tap("GameLoseWindow", "btn_ok"));
            ASSERT_TRUE(game->Tap("GameLoseTryAgainWindow", "btn_close"));
        }
        ASSERT_TRUE(game->WaitForScene("Lobby"));
        game->RunFor(1.0);
        // The cast of a null pointer is null as well, so the check below covers both a list that
        // is not shown and a window of another type.
        auto* list = dynamic_cast<Game::Screens::LevelListWindow*>(game->Shown("LevelListWindow"));
        ASSERT_NE(list, nullptr);
        // Pages count from 0: level 10008 is on page 0 and 10009 on page 1.
        EXPECT_EQ(list->currentPage(), won ? 1 : 0);
    }
}

TEST_F(FinishedScreensTest, EveryScenePlacesThePublisherFacadeAndTheFirstOneStays) {
    // The capture has to exist before Start, or the line logged during the start-up would be
    // missed and the count below would be off.
    TestSupport::LogCapture log;
    Start();
    TarvoSdk* facade = TarvoSdk::Instance();
    ASSERT_NE(facade, nullptr) << "no scene holds the facade";
    EXPECT_EQ(facade->sceneObject().name(), "TarvoSdk");
    // Searches the engine anew on each call, so the second count sees the objects present after
    // the change to the game scene.
    auto count = [this] { return game->engine().FindObjectsOfType<TarvoSdk>().size(); };
    EXPECT_EQ(count(), 1u);
    ASSERT_TRUE(game->PlayLevel(10005));
    EXPECT_EQ(TarvoSdk::Instance(), facade) << "the game scene's facade replaced the first";
    EXPECT_EQ(count(), 1u);
    EXPECT_EQ(log.Count("Start InitSDK!"), 1);
    // The HUD's menu and the arcade end ask the facade for an interstitial (it loads one: none is loaded).
    ASSERT_TRUE(game->Tap("GamePlaySingleWindow", "btn_menu"));
    // The count runs on through the test: 1 after the menu button, then 2 after the level's end.
    EXPECT_EQ(network->loads, 1);
    ASSERT_TRUE(game->Tap("GameMenuWindow", "btn_playon"));
    game->EndLevel(true);
    EXPECT_EQ(network->loads, 2);
}

TEST_F(FinishedScreensTest, LockedLevelItemsShowNoStarOutlinesUnderACoverShapedLikeTheCard) {
    Start();
    // With 10001 as the highest level passed, 10002 is the next one open and 10003 the first one
    // locked.
    Player().SetPlayerPassLvMax(10001);
    ASSERT_TRUE(game->Tap("LobbyWindow", "btn_Arcade"));
    BaseWindow* list = game->Shown("LevelListWindow");
    ASSERT_NE(list, nullptr);
    int checked = 0;
    for (const Game::Screens::LevelItem* item :
         list->gameObject()->GetComponentsInChildren<Game::Screens::LevelItem>()) {
        if (item->levelId != 10002 && item->levelId != 10003) continue;
        SCOPED_TRACE(item->levelId);
        const Engine::SceneObject& card = item->sceneObject();
        const bool locked = item->levelId == 10003;
        EXPECT_EQ(item->isLock, locked);
        EXPECT_EQ(card.FindChild("stars_bg")->activeInHierarchy(), !locked);
        EXPECT_EQ(card.FindChild("mask_lock")->activeInHierarchy(), locked);
        // The cover must use the same sprite as the card's background, which gives it the card's
        // shape.
        EXPECT_EQ(card.FindChild("mask_lock")->GetComponent<Engine::UI::UISprite>()->spriteName(),
                  card.FindChild("bg")->GetComponent<Engine::UI::UISprite>()->spriteName());
        ++checked;
    }
    // Without this count the test would pass with nothing checked if the list held neither level.
    EXPECT_EQ(checked, 2);
}

}  // namespace
}  // namespace AppTest
