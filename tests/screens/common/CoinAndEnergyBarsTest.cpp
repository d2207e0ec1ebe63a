/*
 * Checks that coin and energy bars built from the bar templates follow the profile's events
 * without being told to. The tests build bars through a TemplateKit, change the profile or invoke
 * its events directly, and read the labels back by child name. The coin figure is driven by
 * SetPlayerHealth() and the energy figure by SetPlayerEnergy(). Root() supplies the parent of the
 * bars, and destroying that parent is how the last test makes them unsubscribe.
 */
#include <gtest/gtest.h>

#include "screens/common/BarTemplates.h"
#include "screens/common/CoinBar.h"
#include "screens/common/EnergyBar.h"
#include "tests/screens/common/ResultsFixture.h"
#include "ui/Core/TemplateKit.h"

namespace {

using Engine::SceneObject;
using Game::Screens::BarTemplates;

class CoinAndEnergyBarsTest : public ResultsTest::ResultsFixture {
protected:
    SceneObject& Root() {
        // Without a UI root the new object simply gets a null parent. Every call creates another
        // object named "bars", so a test keeps the reference it got.
        SceneObject& root = engine().CreateObject("bars", uiRoot ? &uiRoot->sceneObject() : nullptr);
        return root;
    }
    Game::PlayerInfo& Player() { return data->GamePlayerInfo(); }
    /// An energy bar under a root of its own, the profile at `energy` points.
    SceneObject& NewEnergyBar(int energy) {
        // The energy is set before the bar exists, so this change cannot reach the bar as an
        // event; the test that reads the starting figure calls Refresh() first.
        SetEnergy(energy);
        SceneObject& root = Root();
        Game::UI::Core::TemplateKit kit(root);
        return BarTemplates::BuildEnergyBar(kit, root, {0, 0});
    }
};

TEST_F(CoinAndEnergyBarsTest, CoinBarsFollowEveryCoinChangeAndIgnoreEnergy) {
    Player().SetPlayerHealth(120);
    SceneObject& root = Root();
    Game::UI::Core::TemplateKit kit(root);
    SceneObject& a = BarTemplates::BuildCoinBar(kit, root, {0, 0});
    SceneObject& b = BarTemplates::BuildCoinBar(kit, root, {0, 100});
    // Bar b gets no Refresh() in this test, so the 95 expected of it further down has to arrive
    // without one.
    a.GetComponent<Game::Screens::CoinBar>()->Refresh();
    EXPECT_EQ(Text(a.FindChild("label_coin")), "120");

    Player().SetPlayerHealth(95);  // a purchase or a payment: every open bar shows it at once
    EXPECT_EQ(Text(a.FindChild("label_coin")), "95");
    EXPECT_EQ(Text(b.FindChild("label_coin")), "95");
    // The same event with an energy message and the number 3: a coin bar that ignored the message
    // type could write 3 over the 95.
    Player().PlayerInfoChange.Invoke(Game::UpdateMsg::UPDATE_MSG_ENERGY, 3);
    EXPECT_EQ(Text(a.FindChild("label_coin")), "95");
}

TEST_F(CoinAndEnergyBarsTest, EnergyShowsOverTheMaximumAndMayExceedIt) {
    SceneObject& bar = NewEnergyBar(4);
    bar.GetComponent<Game::Screens::EnergyBar>()->Refresh();
    EXPECT_EQ(Text(bar.FindChild("label_energy")), "4/5");
    Player().SetPlayerEnergy(7);  // bought above the maximum
    EXPECT_EQ(Text(bar.FindChild("label_energy")), "7/5");
    Player().SetPlayerHealth(10);
    EXPECT_EQ(Text(bar.FindChild("label_energy")), "7/5");
}

TEST_F(CoinAndEnergyBarsTest, TheCountdownShowsWholeSecondsAcrossAMinuteAndAnHourAndHidesWhenFull) {
    SceneObject& bar = NewEnergyBar(2);
    SceneObject* row = bar.FindChild("energy_recover");
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->activeSelf());  // hidden until the timer's first report

    struct Case {
        float secondsLeft;
        const char* text;
    };
    // Fractions are cut, not rounded: 59.9 stays 00:59 and 3599.9 stays 59:59. The hours appear
    // from 3600 on: 3725 = 1 * 3600 + 2 * 60 + 5 gives 01:02:05.
    const Case cases[] = {{60.5f, "01:00"},   {59.9f, "00:59"},     {0.4f, "00:00"},
                          {3599.9f, "59:59"}, {3600.f, "01:00:00"}, {3725.f, "01:02:05"}};
    for (const Case& c : cases) {
        Player().PlayerEnergyRecover.Invoke(c.secondsLeft, false);
        EXPECT_TRUE(row->activeSelf()) << c.secondsLeft;
        EXPECT_EQ(Text(row->FindChild("Label")), c.text) << c.secondsLeft;
    }
    Player().PlayerEnergyRecover.Invoke(10.f, true);  // full, even below the maximum
    EXPECT_FALSE(row->activeSelf());
}

TEST_F(CoinAndEnergyBarsTest, ADestroyedBarLeavesTheProfileEvents) {
    SceneObject& root = Root();
    Game::UI::Core::TemplateKit kit(root);
    // Counts are compared with those from before the bars, so listeners already on these events do
    // not matter.
    const size_t changes = Player().PlayerInfoChange.Count();
    const size_t recovers = Player().PlayerEnergyRecover.Count();
    BarTemplates::BuildCoinBar(kit, root, {0, 0});
    BarTemplates::BuildEnergyBar(kit, root, {0, 100});
    EXPECT_EQ(Player().PlayerInfoChange.Count(), changes + 2);
    EXPECT_EQ(Player().PlayerEnergyRecover.Count(), recovers + 1);
    // The counts are read right after this with no frame in between, so the bars must unsubscribe
    // during the destruction itself.
    engine().DestroyImmediate(&root);
    EXPECT_EQ(Player().PlayerInfoChange.Count(), changes);
    EXPECT_EQ(Player().PlayerEnergyRecover.Count(), recovers);
    Player().SetPlayerHealth(3);  // nobody left to write to
    Player().PlayerEnergyRecover.Invoke(5.f, false);
}

}  // namespace
