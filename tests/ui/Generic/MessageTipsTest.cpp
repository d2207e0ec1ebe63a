/*
 * Follows a toast through its states: fade-in, show, fade-out and hide. Each test shows a line,
 * runs the clock in steps of 0.05 s and samples the state and alpha between the expected changes.
 */
#include <gtest/gtest.h>

#include "ui/Core/UIManager.h"
#include "ui/Generic/MessageTips.h"
#include "ui/UIFixture.h"

using namespace Game::UI;
using Generic::GenericMessageTipsWindow;
using State = GenericMessageTipsWindow::ShowState;

namespace {

class MessageTipsTest : public UITest::UIFixture {
protected:
    GenericMessageTipsWindow* Tips() {
        return UIManager::Instance()->GetWindow<GenericMessageTipsWindow>(false, false);
    }
};

TEST_F(MessageTipsTest, FadesInStaysFadesOutAndHidesAlsoWhilePaused) {
    engine().time().timeScale = 0.f;  // the toast runs on real time
    // It stays 4 s with fades of 1 s, so the state changes fall at 1, 5 and 6 s. The samples are
    // taken at 0.5, 1.05, 4.95, 5.15 and 6.25 s.
    MessageTips::Show("x", MessageTipStyle::Middle, 4.f, 1.f, 1.f);
    GenericMessageTipsWindow* t = Tips();
    ASSERT_NE(t, nullptr);
    // The background hangs two levels below its anchor, and the Middle style uses the top-centre
    // one.
    EXPECT_EQ(t->tipBackground()->parent()->parent()->name(), "Anchor_TopCenter");
    EXPECT_EQ(t->state(), State::FadeIn);
    RunFor(0.5, 0.05);
    EXPECT_NEAR(t->tipAlpha(), 0.5f, 0.06f);
    RunFor(0.55, 0.05);
    EXPECT_EQ(t->state(), State::Show);
    RunFor(3.9, 0.05);
    EXPECT_EQ(t->state(), State::Show);
    RunFor(0.2, 0.05);
    EXPECT_EQ(t->state(), State::FadeOut);
    RunFor(1.1, 0.05);
    EXPECT_EQ(t->state(), State::Hide);
    EXPECT_FALSE(t->IsShown());
}

TEST_F(MessageTipsTest, ANewLineReplacesAShownOneAtFullAlphaButRestartsAFadeIn) {
    MessageTips::Show("first");
    GenericMessageTipsWindow* t = Tips();
    RunFor(0.5, 0.05);
    MessageTips::Show("again");  // during the fade-in
    EXPECT_EQ(t->state(), State::FadeIn);
    // A line arriving during the fade-in starts again from zero alpha, whereas one arriving in the
    // Show state swaps in without a new fade.
    EXPECT_FLOAT_EQ(t->tipAlpha(), 0.f);
    RunFor(1.2, 0.05);
    ASSERT_EQ(t->state(), State::Show);
    MessageTips::Show("second", MessageTipStyle::BottomRight, 2.f);
    EXPECT_EQ(t->state(), State::Show);
    EXPECT_FLOAT_EQ(t->tipAlpha(), 1.f);
    RunFor(1.9, 0.05);
    EXPECT_EQ(t->state(), State::Show);  // its own full duration
    EXPECT_EQ(t->tipBackground()->parent()->parent()->name(), "Anchor_BottomRight");
}

}  // namespace
