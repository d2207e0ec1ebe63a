/*
 * Sets up the global state a lobby pop-up needs and takes it down again after each test. Tests
 * open a window with Show(), press its parts with TapAt() and read it with Text() and Active(),
 * while FakeServices keeps what the screens asked for. A video never finishes by itself and a
 * cooldown never advances: the test runs pendingVideo or calls ReportCooldown() when it wants the
 * answer to come. The service callbacks point into the fixture's own recorder, so they are reset
 * before that member goes away.
 */
#pragma once
// Fixture of the lobby pop-up tests: the UI fixture's headless engine with the pop-ups' templates, a
// profile over a small economy (coin packs, energy offers) and two word tables (English 10, Chinese 6),
// preferences in a temporary folder, and fake platform services that record purchases and videos.
#include <functional>
#include <string>
#include <vector>

#include "data/DataMgr.h"
#include "data/GlobalData.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/UILabel.h"
#include "framework/Localization/LocalizationManager.h"
#include "screens/common/ScreenServices.h"
#include "screens/lobby/LobbyPopups.h"
#include "support/TempDir.h"
#include "ui/Core/UIManager.h"
#include "ui/UIFixture.h"

namespace ScreensTest {

/// The platform services as the pop-ups see them, recorded.
struct FakeServices {
    // The three answers are read when a service is called, not when Install() runs, so a test may
    // change them at any moment. A refused purchase is still recorded in bought.
    bool buyAnswer = true;
    bool canWatch = true;
    bool ready = true;
    std::vector<std::string> bought;
    std::function<void()> pendingVideo;  ///< the completion of the video being "played"
    int cooldownStarts = 0;
    int cooldownRefreshes = 0;
    // Each entry is coins first, then type, in the order of the calls.
    std::vector<std::pair<int, int>> getCoin, useCoin;
    // subscribeFreeCoin fills both listener lists together, so the same index in each belongs to
    // one subscriber.
    std::vector<std::function<void(float, bool)>> cooldownListeners;
    std::vector<std::function<void(bool)>> canWatchListeners;

    // The callbacks capture this, so the recorder must stay at its address and outlive them; a
    // copy made after Install() would record nothing.
    void Install() {
        Game::Screens::ScreenServices& s = Game::Screens::ScreenServices::Get();
        s.buy = [this](const std::string& id) {
            bought.push_back(id);
            return buyAnswer;
        };
        s.canWatchVideo = [this] { return canWatch; };
        s.isFreeCoinVideoReady = [this] { return ready; };
        // Only the completion is kept, and a second request replaces one that has not been run
        // yet.
        s.playFreeCoinVideo = [this](std::function<void()> done) { pendingVideo = std::move(done); };
        s.startFreeCoinCooldown = [this] { ++cooldownStarts; };
        s.refreshFreeCoinCooldown = [this] { ++cooldownRefreshes; };
        s.subscribeFreeCoin = [this](std::function<void(float, bool)> c, std::function<void(bool)> w) {
            cooldownListeners.push_back(std::move(c));
            canWatchListeners.push_back(std::move(w));
            return std::function<void()>([] {});
        };
        s.sendGetCoin = [this](int coins, int type) { getCoin.emplace_back(coins, type); };
        s.sendUseCoin = [this](int coins, int type) { useCoin.emplace_back(coins, type); };
    }
    // Plays the part of the cooldown timer for every cooldown subscriber, in order of
    // subscription. It leaves canWatchListeners alone; a test calls those itself.
    void ReportCooldown(float seconds, bool isReady) {
        for (auto& l : cooldownListeners) l(seconds, isReady);
    }
};

class PopupFixture : public UITest::UIFixture {
protected:
    // The order counts: the data path is set before the preferences are reloaded, so the reload
    // happens against the temporary folder, and the services are reset before the fakes go in, as
    // a later reset would wipe them. Words and economy follow once the globals are fresh.
    PopupFixture() {
        Engine::Paths::SetPersistentDataPath(m_Dir.str());
        Engine::Preferences::Reload();
        Game::GlobalData::ResetForTests();
        Game::Screens::ScreenServices::ResetForTests();
        Game::Screens::LobbyPopups::Install();
        services.Install();
        data = Game::DataMgr::Instance();
        using Game::Json::Value;
        // Builds the JSON of one word table, for example {"10001": [{"c_id": 49, "c_words": "
        // bonus"}, ...]}. The key must be the string that AddLanguage() is given for that table.
        auto table = [](const char* key, std::vector<std::pair<int, std::string>> words) {
            Value records = Value::array();
            for (auto& [id, text] : words) records.push_back({{"c_id", id}, {"c_words", text}});
            return Value{{key, records}};
        };
        // Both tables hold the same eight ids, so each word has a counterpart after a language
        // switch. Word 40041 has its {0} at the end in one and at the start in the other, which
        // shows whether a text is really formatted by the word and not glued together.
        const Value english = table("10001", {{49, " bonus"},
                                              {67, "Cannot buy now."},
                                              {80, "8-Ball rules"},
                                              {30001, "Settings"},
                                              {40, "OK"},
                                              {21, "Free!"},
                                              {56, "Bought!"},
                                              {40041, "in {0}"}});
        const Value chinese = table("10002", {{49, "赠送"},
                                              {67, "无法购买"},
                                              {80, "黑八规则"},
                                              {30001, "设置"},
                                              {40, "确定"},
                                              {21, "免费"},
                                              {56, "成功"},
                                              {40041, "{0}后"}});
        words().AddLanguage(&english, "English,10", "10001");
        words().AddLanguage(&chinese, "中文,6", "10002");
        // The 5 is the energy sold for coins; the maximum, also 5, is set separately in the record
        // as c_tlmax.
        InitEconomy(5);
        // 10 is the id given in "English,10" above, so the language is chosen only after its table
        // is there.
        player().SetGameLanguage(10);
    }
    // The path is cleared last, so this reload still happens against the temporary folder.
    ~PopupFixture() override {
        Game::Screens::ScreenServices::ResetForTests();
        Game::GlobalData::ResetForTests();
        Engine::Preferences::Reload();
        Engine::Paths::SetPersistentDataPath("");
    }

    /// The economy: packs [100, 0.2, 120, 0.99], 50 coins a video, `coinEnergy` energy for 150 coins, 20
    /// energy for `moneyPrice` dollars, at most 5 energy.
    void InitEconomy(int coinEnergy, const char* moneyPrice = "0.2") {
        using Game::Json::Value;
        // The same four values fill all six pack entries, so packs cannot be told apart by their
        // content.
        Value pack = Value::array({100, 0.2, 120, 0.99});
        Value record = {
            {"c_adtl", moneyPrice}, {"c_tlmax", 5},     {"c_gold", "500"},  {"c_adgold", 50},
            {"c_grl", 150},         {"c_gfu", 20},      {"c_relive", 40},   {"c_rtime", 30},
            {"c_rnum", 3},          {"c_snum", 1},      {"c_tltime", 600},  {"c_psc", 0},
            {"c_ljs", 0},           {"c_lhs", 0},       {"c_jfqd", 0},      {"c_jbgmtl", coinEnergy},
            {"c_iaptl", 20},        {"c_iapjb1", pack}, {"c_iapjb2", pack}, {"c_iapjb3", pack},
            {"c_iapjb4", pack},     {"c_iapjb5", pack}, {"c_iapjb6", pack}};
        const Value economy{{"Configdata", Value::array({record})}};
        player().InitPlayerInfo(&economy);
    }

    Game::WordInfo& words() { return data->GameWordInfo(); }
    Game::PlayerInfo& player() { return data->GamePlayerInfo(); }

    /// Shows the pop-up and lets its animation end.
    template <class W>
    W* Show() {
        W* w = Game::UI::UIManager::Instance()->ShowWindow<W>();
        // Half a second of frames passes here and after each TapAt(), so a test looks at a window
        // at rest and not halfway through opening or closing.
        RunFor(0.5);
        return w;
    }
    template <class W>
    bool IsShown() {
        return Game::UI::UIManager::Instance()->IsWindowShown<W>();
    }
    // The path is relative to the window's object and must name an existing child, because callers
    // get a reference and not a pointer they could test.
    static Engine::SceneObject& Child(Game::UI::BaseWindow* w, std::string_view path) {
        Engine::SceneObject* go = w->gameObject()->FindChild(path);
        EXPECT_NE(go, nullptr) << path;
        return *go;
    }
    // A child without a label gives "<no label>", so the comparison in the test fails with a
    // readable value.
    static std::string Text(Game::UI::BaseWindow* w, std::string_view path) {
        auto* l = Child(w, path).GetComponent<Engine::UI::UILabel>();
        return l ? l->text() : "<no label>";
    }
    // Reads the child's own switch only: a child that is on under a parent that is off still
    // counts as active.
    static bool Active(Game::UI::BaseWindow* w, std::string_view path) { return Child(w, path).activeSelf(); }
    void TapAt(Game::UI::BaseWindow* w, std::string_view path) {
        Tap(Child(w, path));
        RunFor(0.5);
    }

    // As a member the folder outlives the destructor's body, which still needs it for the last
    // reload.
    TestSupport::TempDir m_Dir;
    FakeServices services;
    Game::DataMgr* data = nullptr;
};

}  // namespace ScreensTest
