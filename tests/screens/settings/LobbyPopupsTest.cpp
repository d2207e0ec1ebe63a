/*
 * Checks the small windows opened from the lobby: settings, language list, rules, rating reminder
 * and the debug level entry, along with the lookup of windows by class name. Most tests show a
 * window, tap objects by their path under it and compare the labels, the active objects or the
 * stored player settings. Several changes are checked on a window that stays open, since labels
 * have to follow a language change without being shown again. Services such as mail and rating are
 * replaced by counters, and log lines are counted where a setting is switched.
 */
#include <type_traits>

#include <gtest/gtest.h>

#include "data/GlobalData.h"
#include "engine/platform/Preferences.h"
#include "framework/Localization/LocalizationManager.h"
#include "screens/common/WindowsByName.h"
#include "screens/settings/CommentRemindWindow.h"
#include "screens/settings/DebugSetLevelWindow.h"
#include "screens/settings/LanguageItem.h"
#include "screens/settings/LanguageWindow.h"
#include "screens/settings/RuleWindow.h"
#include "screens/settings/SettingWindow.h"
#include "tests/screens/common/PopupFixture.h"

namespace ScreensTest {
namespace {

using Game::Screens::CommentRemindWindow;
using Game::Screens::LanguageWindow;
using Game::Screens::LobbyPopups;
using Game::Screens::RuleWindow;
using Game::Screens::SettingWindow;

class LobbyPopupsTest : public PopupFixture {};

TEST_F(LobbyPopupsTest, LanguageChangeMovesTheMarkAndRewritesTheShownLabels) {
    SettingWindow* settings = Show<SettingWindow>();
    EXPECT_EQ(Text(settings, "bg/btn_Language/Label"), "English");
    EXPECT_EQ(Text(settings, "bg/ribbon/label_title"), "Settings");
    TapAt(settings, "bg/btn_Language");
    ASSERT_TRUE(IsShown<LanguageWindow>());
    auto* languages = Game::UI::UIManager::Instance()->GetWindow<LanguageWindow>();
    const auto& items = languages->items();
    ASSERT_EQ(items.size(), 2u);
    // Sorted by code: Chinese (6) first; the last row has no separator.
    EXPECT_EQ(items[0]->id, 6);
    EXPECT_TRUE(items[0]->sceneObject().FindChild("line_separator")->activeSelf());
    EXPECT_FALSE(items[1]->sceneObject().FindChild("line_separator")->activeSelf());
    // Collects every marked row instead of the first, so a second mark left behind, or none at
    // all, fails the comparison.
    auto marked = [&] {
        std::vector<int> ids;
        for (auto* item : items)
            if (item->sceneObject().FindChild("selectBg/select_icon")->activeSelf()) ids.push_back(item->id);
        return ids;
    };
    EXPECT_EQ(marked(), std::vector<int>{10});

    // The current language again changes nothing.
    const int changes = CountLog("Change language");
    // Row 1 is English, code 10, already in use: the mark and the profile stay, and no further
    // change is logged.
    Tap(items[1]->sceneObject());
    EXPECT_EQ(marked(), std::vector<int>{10});
    EXPECT_EQ(player().GameLanguage(), 10);
    EXPECT_EQ(CountLog("Change language"), changes);

    Tap(items[0]->sceneObject());
    EXPECT_EQ(marked(), std::vector<int>{6});
    EXPECT_EQ(player().GameLanguage(), 6);
    // The settings window has been open underneath all along; its labels change without a new
    // show.
    EXPECT_EQ(Text(settings, "bg/btn_Language/Label"), "中文");
    EXPECT_EQ(Text(settings, "bg/ribbon/label_title"), "设置");
}

TEST_F(LobbyPopupsTest, AnUnknownLanguageCodeShowsError) {
    SettingWindow* settings = Show<SettingWindow>();
    // Called directly with a code that has no name here. The window shows an error text instead of
    // keeping the old name, and the next known code replaces it.
    settings->ShowLanguageSetting(34);
    EXPECT_EQ(Text(settings, "bg/btn_Language/Label"), "error!");
    settings->ShowLanguageSetting(6);
    EXPECT_EQ(Text(settings, "bg/btn_Language/Label"), "中文");
}

TEST_F(LobbyPopupsTest, ALanguageWithoutWordsIsKeptAsEnglishSoTheSettingsAndTheListNameIt) {
    // The engine's "unknown" system language (42) of a headless start, and a saved code whose table the
    // package no longer has (14): English shows, and is what the profile keeps.
    for (int code : {42, 14}) {
        SCOPED_TRACE(code);
        // Switches to Chinese first, so that the 10 below comes from the fallback and is not just
        // the value from before.
        player().SetGameLanguage(6);
        player().SetGameLanguage(code);
        EXPECT_EQ(player().GameLanguage(), 10);
        SettingWindow* settings = Show<SettingWindow>();
        EXPECT_EQ(Text(settings, "bg/btn_Language/Label"), "English");
        TapAt(settings, "bg/btn_Language");
        auto* languages = Game::UI::UIManager::Instance()->GetWindow<LanguageWindow>();
        ASSERT_NE(languages, nullptr);
        std::vector<int> marked;
        for (auto* item : languages->items())
            if (item->sceneObject().FindChild("selectBg/select_icon")->activeSelf())
                marked.push_back(item->id);
        EXPECT_EQ(marked, std::vector<int>{10});
        // The list is closed before the settings beneath it, and two steps are run, so the next
        // code starts with neither window shown.
        Game::UI::UIManager::Instance()->HideWindow<LanguageWindow>(false);
        Game::UI::UIManager::Instance()->HideWindow<SettingWindow>(false);
        Step(2);
    }
}

TEST_F(LobbyPopupsTest, SwitchesShowTheStoredSettingsAndStoreATap) {
    // Set before the window is shown, so the two switches start in different positions and the
    // music switch must have read the stored value.
    Game::GlobalData::SetIsBGMEnable(false);
    SettingWindow* settings = Show<SettingWindow>();
    auto on = [&](const char* sw) { return Active(settings, std::string("bg/") + sw + "/on"); };
    EXPECT_FALSE(on("switch_music"));
    EXPECT_TRUE(on("switch_sound"));
    TapAt(settings, "bg/switch_sound");
    EXPECT_FALSE(on("switch_sound"));
    EXPECT_EQ(CountLog("sound is off"), 1);
    TapAt(settings, "bg/switch_music");
    EXPECT_TRUE(on("switch_music"));
    EXPECT_EQ(CountLog("music is on"), 1);
    // What a restart reads back.
    Engine::Preferences::Save();
    Engine::Preferences::Reload();
    // Both values are now the opposite of what the test began with, music off and sound on, so
    // stale or default values would not pass.
    EXPECT_TRUE(Game::GlobalData::IsBGMEnable());
    EXPECT_FALSE(Game::GlobalData::IsSoundEnable());
}

TEST_F(LobbyPopupsTest, RulesShowWordEightyAndCloseAnimated) {
    RuleWindow* rules = Show<RuleWindow>();
    EXPECT_EQ(Text(rules, "bg/ScrollBg/Scroll View/label_rule"), "8-Ball rules");
    // Changes the language in the manager, not through the settings window, while the rules are
    // open; the label still follows.
    ASSERT_TRUE(Game::LocalizationManager::Instance()->ChangeLanguage(6));
    EXPECT_EQ(Text(rules, "bg/ScrollBg/Scroll View/label_rule"), "黑八规则");
    TapAt(rules, "bg/btn_close");
    EXPECT_FALSE(IsShown<RuleWindow>());
}

TEST_F(LobbyPopupsTest, RatingReminderPanelsAndTheirButtons) {
    // One way through the reminder: the buttons tapped, then whether the window is left open and
    // how many mails and ratings were asked for.
    struct Case {
        std::vector<const char*> taps;  ///< object names under the window, in order
        bool open;                      ///< the window still shown after them
        int mails, rates;
    } cases[] = {
        {{"panel_ask/bg/btn_ok"}, true, 0, 0},  // no such button on the question: nothing
        {{"panel_ask/bg/btn_no", "panel_email/bg/btn_ok"}, false, 1, 0},
        {{"panel_ask/bg/btn_no", "panel_email/bg/btn_close"}, false, 0, 0},
        {{"panel_ask/bg/btn_yes", "panel_comment/bg/btn_yes"}, false, 0, 1},
        {{"panel_ask/bg/btn_yes", "panel_comment/bg/btn_close"}, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taps.back());
        // New counters for each case; the hooks refer to them and are set again on every pass
        // before the window is shown.
        int mails = 0, rates = 0;
        Game::Screens::ScreenServices::Get().gotoEmailContactUs = [&] { ++mails; };
        Game::Screens::ScreenServices::Get().gotoComment = [&] { ++rates; };
        CommentRemindWindow* w = Show<CommentRemindWindow>();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->currentPanelState(), CommentRemindWindow::PanelState::Ask);
        for (const char* tap : c.taps) {
            Engine::SceneObject* button = w->gameObject()->FindChild(tap);
            // The first case names a button that does not exist, so a missing one is passed over.
            // A mistyped path in another case therefore shows up only as a wrong result at the
            // end.
            if (button) {
                Tap(*button);
                RunFor(0.5);
            }
        }
        EXPECT_EQ(IsShown<CommentRemindWindow>(), c.open);
        EXPECT_EQ(mails, c.mails);
        EXPECT_EQ(rates, c.rates);
        if (c.open) {
            EXPECT_EQ(w->currentPanelState(), CommentRemindWindow::PanelState::Ask);
        }
        // Destroyed, not just hidden, so the next case gets a new window that starts at the
        // question.
        Game::UI::UIManager::Instance()->DestroyWindow<CommentRemindWindow>();
        Step();
    }
}

TEST_F(LobbyPopupsTest, GoingToAPanelHidesTheQuestionAndPopsTheAnswer) {
    CommentRemindWindow* w = Show<CommentRemindWindow>();
    TapAt(w, "panel_ask/bg/btn_no");
    EXPECT_EQ(w->currentPanelState(), CommentRemindWindow::PanelState::Email);
    // Each panel keeps its own background object; after an answer only that of the chosen panel
    // may be active.
    EXPECT_FALSE(Active(w, "panel_ask/bg"));
    EXPECT_TRUE(Active(w, "panel_email/bg"));
    EXPECT_FALSE(Active(w, "panel_comment/bg"));
}

#ifndef NDEBUG
TEST_F(LobbyPopupsTest, DebugLevelWindowReadsOnlyWholeNumbers) {
    using Game::Screens::DebugSetLevelWindow;
    EXPECT_EQ(DebugSetLevelWindow::ParseLevel("10010"), 10010);
    EXPECT_EQ(DebugSetLevelWindow::ParseLevel("+7"), 7);
    EXPECT_EQ(DebugSetLevelWindow::ParseLevel("-3"), -3);
    // Refused are an empty text, a sign without digits, trailing or leading characters, a
    // fraction, and a number too large for a 32-bit int.
    for (const char* bad : {"", "+", "12a", "1.5", " 12", "99999999999"})
        EXPECT_EQ(DebugSetLevelWindow::ParseLevel(bad), std::nullopt) << bad;

    int refreshed = 0;
    DebugSetLevelWindow::onPassLevelChanged = [&] { ++refreshed; };
    ASSERT_TRUE(LobbyPopups::ShowWindow("DebugSetLevelWindow"));
    RunFor(0.2);
    auto* w = Game::UI::UIManager::Instance()->GetWindow<DebugSetLevelWindow>();
    const int before = player().PlayerPassLvMax();
    TapAt(w, "bg/btn_ok");  // nothing typed
    EXPECT_EQ(player().PlayerPassLvMax(), before);
    // Each key adds its digit at the end, so 1, 0, 0, 1, 0 becomes 10010.
    for (const char* key : {"bg/btn_key_1", "bg/btn_key_0", "bg/btn_key_0", "bg/btn_key_1", "bg/btn_key_0"})
        TapAt(w, key);
    EXPECT_EQ(Text(w, "bg/input/Label"), "10010");
    TapAt(w, "bg/btn_ok");
    EXPECT_EQ(player().PlayerPassLvMax(), 10010);
    // One refresh for two taps on OK: the tap on the empty field stored nothing and told no one.
    EXPECT_EQ(refreshed, 1);
    // The callback is static and refers to the local counter, so it must be cleared before the
    // test returns.
    DebugSetLevelWindow::onPassLevelChanged = nullptr;
}
#else
// In a build with NDEBUG the window can be neither opened by name nor found as a template.
TEST_F(LobbyPopupsTest, ReleaseBuildsHaveNoDebugLevelWindow) {
    EXPECT_FALSE(LobbyPopups::ShowWindow("DebugSetLevelWindow"));
    EXPECT_FALSE(Engine::TemplateRegistry::Find("UI/Prefabs/_Debug/Panel_DebugTest"));
}
#endif

TEST_F(LobbyPopupsTest, WindowsAreReachedByClassName) {
    // A window outside the popup list is refused by name, even if a class of that name exists.
    EXPECT_FALSE(LobbyPopups::ShowWindow("LobbyWindow"));
    EXPECT_FALSE(LobbyPopups::IsOpen("RuleWindow"));
    EXPECT_TRUE(LobbyPopups::ShowWindow("RuleWindow"));
    // Open and locked are separate answers: the lock holds while the window pops in and is gone
    // after half a second.
    EXPECT_TRUE(LobbyPopups::IsLocked("RuleWindow"));  // popping in
    RunFor(0.5);
    EXPECT_TRUE(LobbyPopups::IsOpen("RuleWindow"));
    EXPECT_FALSE(LobbyPopups::IsLocked("RuleWindow"));
}

TEST(WindowsByNameTest, ANameIsTheClassOwnNameWithoutItsNamespace) {
    using Windows = Game::Screens::WindowsByName<SettingWindow, RuleWindow, CommentRemindWindow>;
    struct Case {
        const char* name;
        // Matches the number the callback below works out from the type it receives.
        int want;  ///< position in the list, -1: not one of ours
    };
    const Case cases[] = {
        {"SettingWindow", 0},
        {"RuleWindow", 1},
        {"CommentRemindWindow", 2},
        {"Game::Screens::RuleWindow", -1},
        {"rulewindow", -1},
        {"LanguageWindow", -1},
        {"", -1},
    };
    // The callback runs only for a listed name. For the others got keeps its -1, which shows that
    // it was not called at all; a qualified name or different capitals do not match.
    for (const Case& c : cases) {
        int got = -1;
        // The tag is a pointer used only for its type; the lambda strips the pointer to learn
        // which window class was chosen and never reads through it.
        const bool found = Windows::With(c.name, [&](auto* tag) {
            using W = std::remove_pointer_t<decltype(tag)>;
            got = std::is_same_v<W, SettingWindow> ? 0 : std::is_same_v<W, RuleWindow> ? 1 : 2;
        });
        EXPECT_EQ(found, c.want >= 0) << c.name;
        EXPECT_EQ(got, c.want) << c.name;
    }
}

TEST_F(LobbyPopupsTest, FindingAWindowByNameNeverCreatesIt) {
    using Windows = Game::Screens::WindowsByName<RuleWindow>;
    // Asked about a window that was never made, Find answers with both flags off, and the check
    // after it shows that asking did not create one.
    const Game::Screens::WindowState none = Windows::Find("RuleWindow");
    EXPECT_FALSE(none.open);
    EXPECT_FALSE(none.locked);
    EXPECT_EQ(Windows::Existing<RuleWindow>(), nullptr);
    // Preload is the call that does create the window, but without showing it: it now exists and
    // still does not count as open.
    ASSERT_TRUE(Windows::Preload("RuleWindow"));
    EXPECT_NE(Windows::Existing<RuleWindow>(), nullptr);
    EXPECT_FALSE(Windows::Find("RuleWindow").open);  // preloaded stays hidden
}

}  // namespace
}  // namespace ScreensTest
