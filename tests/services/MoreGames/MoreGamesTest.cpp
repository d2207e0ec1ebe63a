/*
 * Checks the promoted games: the text that lists them, the store pages they open, the grid of
 * icons and the rotating pop-up. A holder parses its text into parallel lists, and the grid and
 * pop-up take their entries from it by index, so a holder is added before either is used. Store
 * pages go to a hook that only records the address. The count of games, the current page and the
 * remembered clicks are not tied to one object, so they reach across components.
 */
#include "services/MoreGames/MoreGames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/Preferences.h"
#include "services/MoreGames/UISdkInterstitial.h"
#include "services/MoreGames/UISdkMoreGame.h"
#include "services/ServicesFixture.h"

namespace ServicesTest {
namespace {

using ::testing::ElementsAre;

// Three lines per game: title, package, description. The package line of the second game is not a
// valid package name, which makes it the entry that must never open a page.
constexpr const char* kThreeGames =
    "Snooker Stars\ncom.example.snooker\nPot them all\n"
    "Darts Night\nno_package_here\nAim true\n"
    "Bowling\ncom.example.bowl\nStrike!";

class MoreGamesTest : public ::testing::Test {
protected:
    MoreGamesTest() {
        // Records the address in place of opening it, so the tests can compare the exact pages and
        // their order.
        Game::Native::NativePlatform::Get().openStorePage = [this](const std::string& url) {
            opened.push_back(url);
        };
    }
    // Sets a holder up by hand: first the text, then the parsing, then the count. The count is
    // static, so the latest holder decides it for everyone.
    MoreGames& AddHolder(const std::string& text) {
        Engine::SceneObject& go = fx.engine().CreateObject("more");
        MoreGames& games = go.AddComponent<MoreGames>();
        games.gameInfo = text;
        games.SetContents();
        MoreGames::count = static_cast<int>(games.moregame_titles.size());
        return games;
    }
    ServicesFixture fx;
    std::vector<std::string> opened;
    TestSupport::LogCapture log;
};

TEST_F(MoreGamesTest, TextGroupsOfThreeLinesBecomeParallelLists) {
    MoreGames::Contents c = MoreGames::ParseContents(kThreeGames);
    EXPECT_THAT(c.titles, ElementsAre("Snooker Stars", "Darts Night", "Bowling"));
    // The game without a valid package keeps its place in the list; otherwise index 2 would no
    // longer mean Bowling everywhere.
    EXPECT_THAT(c.urls, ElementsAre("com.example.snooker", "", "com.example.bowl"));
    EXPECT_THAT(c.descriptions, ElementsAre("Pot them all", "Aim true", "Strike!"));

    // Nine lines in three groups. The first lacks only its description and is kept; the second has
    // nothing in it and leaves no gap in the lists.
    c = MoreGames::ParseContents("A\ncom.a\n\n\n\n\nC\ncom.c\nc");  // an empty group is skipped
    EXPECT_THAT(c.titles, ElementsAre("A", "C"));
    EXPECT_THAT(c.urls, ElementsAre("com.a", "com.c"));

    c = MoreGames::ParseContents("only\n\nlines");  // three lines are enough to be read
    EXPECT_THAT(c.titles, ElementsAre("only"));
    EXPECT_THAT(c.urls, ElementsAre(""));
    EXPECT_EQ(log.Count("contents has error."), 0);
    // Two lines do not make a group: the lists stay empty, and this one call logs the message
    // twice.
    c = MoreGames::ParseContents("a\nb");
    EXPECT_TRUE(c.titles.empty());
    EXPECT_EQ(log.Count("contents has error."), 2);
}

TEST_F(MoreGamesTest, StorePagesOpenOnlyForValidPackagesAndAreRemembered) {
    MoreGames& games = AddHolder(kThreeGames);
    games.ClickUrl(1);  // no package: never opened
    games.ClickUrl(3);  // out of range
    games.ClickUrl(-1);
    EXPECT_TRUE(opened.empty());
    // A refused click must not count as a visit.
    EXPECT_FALSE(Engine::Preferences::HasKey("url_1"));

    games.ClickUrl(2);
    EXPECT_THAT(opened, ElementsAre("https://play.google.com/store/apps/details?id=com.example.bowl"));
    // The stored value is the index plus one: game 2 is saved as 3, and game 1 below as 2.
    EXPECT_EQ(Engine::Preferences::GetInt("url_2"), 3);
    EXPECT_FALSE(MoreGames::AllClickUrl());
    // Marks the remaining two games without opening their pages. All three are needed, even the
    // one whose page cannot open.
    MoreGames::SaveClickUrlIdx(0);
    MoreGames::SaveClickUrlIdx(1);
    EXPECT_EQ(Engine::Preferences::GetInt("url_1"), 2);
    EXPECT_TRUE(MoreGames::AllClickUrl());
}

TEST_F(MoreGamesTest, WithoutANativeStoreNothingIsOpened) {
    // Takes away the hook set by the fixture; a click then has to end quietly instead of calling
    // it.
    Game::Native::NativePlatform::Get().openStorePage = nullptr;
    MoreGames& games = AddHolder(kThreeGames);
    games.ClickUrl(0);
    EXPECT_TRUE(opened.empty());
}

TEST_F(MoreGamesTest, GridEntriesByNameAndCount) {
    MoreGames& games = AddHolder("A\ncom.a\na\nB\ncom.b\nb");
    games.moreGameObj = &fx.engine().CreateObject("grid");
    Engine::SceneObject& gridHost = fx.engine().CreateObject("gridHost");
    UISdkMoreGame& grid = gridHost.AddComponent<UISdkMoreGame>();
    // More entries than games: with two games the first two entries stay on and the other three
    // are switched off.
    for (int i = 0; i < 5; ++i) grid.allIconObj.push_back(&fx.engine().CreateObject("entry"));
    grid.FillGrid();
    std::vector<bool> active;
    for (auto& e : grid.allIconObj) active.push_back(e.Get()->activeSelf());
    EXPECT_THAT(active, ElementsAre(true, true, false, false, false));

    Engine::SceneObject& icon = fx.engine().CreateObject("Icon1");
    Engine::SceneObject& banner = fx.engine().CreateObject("Banner0");
    Engine::SceneObject& bad = fx.engine().CreateObject("IconX");
    // The game's index is read from the end of the object's name: Icon1 opens game 1 and Banner0
    // opens game 0. IconX holds no number, so it logs a message and opens nothing.
    grid.ClickIconURL(&icon);
    grid.ClickBannerURL(&banner);
    grid.ClickIconURL(&bad);
    EXPECT_THAT(opened, ElementsAre("https://play.google.com/store/apps/details?id=com.b",
                                    "https://play.google.com/store/apps/details?id=com.a"));
    EXPECT_EQ(log.Count("names no promoted game"), 1);

    grid.OnBtnCloseClick();
    // Closing acts on the object that the holder names as its grid, not on the entries.
    EXPECT_FALSE(games.moreGameObj.Get()->activeSelf());
}

TEST_F(MoreGamesTest, ReviewCountsKeepThreeDigitsAfterTheComma) {
    // The part after the comma is padded to three digits: 3027 splits into 3 and 27, and the 27
    // must appear as 027.
    EXPECT_EQ(UISdkInterstitial::FormatReviewCount(3027), "(3,027)");
    EXPECT_EQ(UISdkInterstitial::FormatReviewCount(1000), "(1,000)");
    EXPECT_EQ(UISdkInterstitial::FormatReviewCount(4999), "(4,999)");
    // The result is checked by its form and not its value, over twenty calls: a leading digit from
    // 1 to 4, a comma and three digits.
    for (int i = 0; i < 20; ++i)
        EXPECT_THAT(UISdkInterstitial::GetPinglunNum(), ::testing::MatchesRegex("\\([1-4],[0-9]{3}\\)"));
}

TEST_F(MoreGamesTest, ThePopUpSetsItsPicturesAndTextsWhenShown) {
    MoreGames& games = AddHolder(kThreeGames);
    // One large picture and one icon per game, in the order of the titles.
    for (int i = 0; i < 3; ++i) {
        games.big_sprite.push_back(std::make_shared<Engine::UI::UITextureData>());
        games.icon_sprite.push_back(std::make_shared<Engine::UI::UITextureData>());
    }
    Engine::SceneObject& go = fx.engine().CreateObject("pop");
    // Kept inactive while the widgets are attached, since the set-up starts when the object is
    // activated. Activating it earlier would start that with empty fields.
    go.SetActive(false);
    UISdkInterstitial& pop = go.AddComponent<UISdkInterstitial>();
    for (int i = 0; i < 3; ++i)
        pop.pop_image.push_back(&fx.engine().CreateObject("image").AddComponent<Engine::UI::UITexture>());
    pop.pop_icon = &fx.engine().CreateObject("icon").AddComponent<Engine::UI::UITexture>();
    pop.pop_name = &fx.engine().CreateObject("name").AddComponent<Engine::UI::UILabel>();
    pop.pop_pinglun = &fx.engine().CreateObject("reviews").AddComponent<Engine::UI::UILabel>();
    go.SetActive(true);
    fx.host->Step(4);  // the set-up waits 0.1 s
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pop.pop_image[i].Get()->mainTexture(), games.big_sprite[i]);
    EXPECT_EQ(pop.pop_icon.Get()->mainTexture(), games.icon_sprite[0]);
    EXPECT_EQ(pop.pop_name.Get()->text(), "Snooker Stars");
    EXPECT_EQ(pop.pop_pinglun.Get()->text(), pop.pinglunNum.at(0));
    // Runs past the three seconds of the first page, so the texts move on to the second game.
    fx.host->RunFor(3.5);
    EXPECT_EQ(pop.pop_name.Get()->text(), "Darts Night");

    go.SetActive(false);
    // The page index is static and would outlive this showing; hiding resets it, so the next one
    // starts at the first game.
    EXPECT_EQ(UISdkInterstitial::_index, 0);
}

TEST_F(MoreGamesTest, ThePopUpShowsEachPageForThreeSeconds) {
    AddHolder(kThreeGames);
    Engine::SceneObject& go = fx.engine().CreateObject("pop");
    UISdkInterstitial& pop = go.AddComponent<UISdkInterstitial>();
    Engine::SceneObject& row = fx.engine().CreateObject("row");
    pop.content = &row;
    pop.distance = UISdkInterstitial::PageDistance;
    std::vector<int> pages;
    std::vector<float> xs;
    // Entry n is recorded after n + 1 steps, so pages[20] is the state at 2.1 s.
    for (int frame = 0; frame < 100; ++frame) {  // 10 s in steps of 0.1 s
        pop.UpdateScroll(0.1f, 0.1f);
        pages.push_back(UISdkInterstitial::_index);
        xs.push_back(row.transform().localPosition().x);
    }
    EXPECT_EQ(pages[20], 0);  // 2.1 s
    EXPECT_EQ(pages[40], 1);  // 4.1 s
    // The row moves left by one PageDistance per page, with page 1 in the middle: page 0 lies at
    // +PageDistance, page 1 at 0 and page 2 at -PageDistance.
    EXPECT_FLOAT_EQ(xs[40], 0.f);
    EXPECT_EQ(pages[70], 2);  // 7.1 s
    EXPECT_FLOAT_EQ(xs[70], -UISdkInterstitial::PageDistance);
    EXPECT_EQ(pages[95], 0);  // after 9 s the cycle starts again
    EXPECT_FLOAT_EQ(xs[95], UISdkInterstitial::PageDistance);
}

}  // namespace
}  // namespace ServicesTest
