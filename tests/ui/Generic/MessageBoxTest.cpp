/*
 * Shows message boxes with different contents and checks the layout, the clicks and the order in
 * which the callbacks run. Most tests build a content object, show it, let the enter animation
 * finish and then tap a button. The box is locked while that animation runs, so a click sent too
 * early has no effect. One box can be shown at a time, and a further request is dropped until the
 * first is hidden.
 */
#include <gtest/gtest.h>

#include "ui/Core/UIManager.h"
#include "ui/Core/UITools.h"
#include "ui/Generic/GenericMessageBoxWindow.h"
#include "ui/Generic/MessageBox.h"
#include "ui/UIFixture.h"

using namespace Game::UI;
using Generic::GenericMessageBoxWindow;

namespace {

class MessageBoxTest : public UITest::UIFixture {
protected:
    // Looks the box up afresh on each call. A hidden box is still found, which is why tests can
    // ask IsShown() after a close, but one must have been shown before, since Child() dereferences
    // the result unchecked.
    GenericMessageBoxWindow* Box() {
        return UIManager::Instance()->GetWindow<GenericMessageBoxWindow>(false, false);
    }
    Engine::SceneObject* Child(const char* path) { return Box()->gameObject()->FindChild(path); }
    // A missing child and an inactive one both give false, so a mistyped path can pass an
    // expectation of false.
    bool Active(const char* path) {
        Engine::SceneObject* o = Child(path);
        return o && o->activeInHierarchy();
    }
    /// Shows `content` and lets the enter animation end.
    void ShowAndSettle(std::shared_ptr<MessageBoxContent> content) {
        MessageBox::Show(std::move(content));
        // The wait covers the enter animation; without it the box would still be locked and the
        // next tap ignored.
        RunFor(0.5);
    }
    void Click(const char* path) { Tap(*Child(path)); }
    /// The anchor a shown button sits under; empty when it is hidden.
    std::string ButtonAnchor(const char* name) {
        Engine::SceneObject* b = Game::UI::Core::UITools::FindDeepChild(Box()->gameObject(), name);
        return b && b->activeInHierarchy() ? b->parent()->name() : "";
    }
};

// A lone button takes the centre anchor, whichever it is. With both given, cancel goes left and OK
// goes right.
TEST_F(MessageBoxTest, TheLayoutFollowsTheButtonsGiven) {
    struct Case {
        bool ok, cancel, close, title;
        const char* okAnchor;      // parent of the OK button when shown
        const char* cancelAnchor;  // parent of the cancel button when shown
    };
    const Case cases[] = {
        {true, false, false, false, "pos_btn_center", nullptr},
        {true, true, false, true, "pos_btn_right", "pos_btn_left"},
        {false, true, true, false, nullptr, "pos_btn_center"},
    };
    for (const Case& c : cases) {
        auto content = std::make_shared<MessageBoxContent>();
        content->content = "text";
        if (c.title) content->title = "title";
        if (c.ok) content->onOkClick = [] {};
        // The later action alone is enough to make the cancel button appear; no immediate action
        // is needed.
        if (c.cancel) content->onCancelClick_later = [] {};
        if (c.close) content->onCloseClick = [] {};
        ShowAndSettle(content);
        EXPECT_EQ(ButtonAnchor("btn_ok"), c.okAnchor ? c.okAnchor : "");
        EXPECT_EQ(ButtonAnchor("btn_cancel"), c.cancelAnchor ? c.cancelAnchor : "");
        EXPECT_EQ(Active("bg/sp_close"), c.close);
        EXPECT_EQ(Active("bg/label_title"), c.title);
        // The box has to be gone before the next case, because a show request is dropped while one
        // is up. Without this, the second row would be checked against the first row's layout.
        MessageBox::Hide(false);
    }
}

TEST_F(MessageBoxTest, OkRunsItsActionThenClosesThenRunsTheLaterAction) {
    std::vector<std::string> order;
    auto content = std::make_shared<MessageBoxContent>();
    content->onOkClick = [&] { order.push_back("now"); };
    content->onOkClick_later = [&] { order.push_back("later"); };
    ShowAndSettle(content);
    Click("bg/pos/pos_btn_center/btn_ok");
    // Right after the tap only the immediate action has run; the later one waits until the exit
    // animation has ended and the box is hidden.
    EXPECT_EQ(order, std::vector<std::string>{"now"});
    RunFor(0.5);  // the exit animation
    EXPECT_EQ(order, (std::vector<std::string>{"now", "later"}));
    EXPECT_FALSE(Box()->IsShown());
    EXPECT_EQ(Box()->closeType(), GenericMessageBoxWindow::CloseType::None);  // reset after the hide
}

TEST_F(MessageBoxTest, WithoutAutoCloseTheBoxStaysAndNoLaterActionRuns) {
    int now = 0, later = 0;
    auto content = std::make_shared<MessageBoxContent>();
    content->onOkClick = [&] { ++now; };
    content->onOkClick_later = [&] { ++later; };
    // The later action is tied to the closing of the box, not to the click, so a box that stays
    // open never runs it.
    content->autoCloseWhenClickButton = false;
    ShowAndSettle(content);
    Click("bg/pos/pos_btn_center/btn_ok");
    RunFor(0.5);
    EXPECT_EQ(now, 1);
    EXPECT_EQ(later, 0);
    EXPECT_TRUE(Box()->IsShown());
}

TEST_F(MessageBoxTest, WithoutCloseAnimationTheLaterActionRunsInsideTheClick) {
    int later = 0;
    auto content = std::make_shared<MessageBoxContent>();
    content->onCancelClick_later = [&] { ++later; };
    content->closeAnimate = false;
    ShowAndSettle(content);
    Engine::SceneObject& cancel = *Child("bg/pos/pos_btn_center/btn_cancel");
    const glm::vec2 at = Screen(cancel.transform().position());
    // The touch is sent by hand, with one step for each phase, so that no animation time can pass
    // before the checks. The later action must already have run by the second step.
    camera->SubmitTouch(0, Engine::TouchPhase::Began, at);
    Step();
    camera->SubmitTouch(0, Engine::TouchPhase::Ended, at);
    Step();
    EXPECT_EQ(later, 1);
    EXPECT_FALSE(Box()->IsShown());
}

TEST_F(MessageBoxTest, AClickDuringTheEnterAnimationIsIgnored) {
    int now = 0;
    auto content = std::make_shared<MessageBoxContent>();
    content->onOkClick = [&] { ++now; };
    MessageBox::Show(content);
    Step();
    ASSERT_TRUE(Box()->IsLock());
    Engine::SceneObject& ok = *Child("bg/pos/pos_btn_center/btn_ok");
    ok.transform().SetLocalScale(glm::vec3(1.f));
    camera->SubmitTouch(0, Engine::TouchPhase::Began, Screen(ok.transform().position()));
    camera->SubmitTouch(0, Engine::TouchPhase::Ended, Screen(ok.transform().position()));
    Step();
    EXPECT_EQ(now, 0);
}

TEST_F(MessageBoxTest, TheAnimationRunsWhileTheGameIsPaused) {
    // With game time stopped, the lock can be released and the panel reach full scale only if the
    // animation runs on another clock.
    engine().time().timeScale = 0.f;
    MessageBox::Show(std::make_shared<MessageBoxContent>());
    RunFor(0.5);
    EXPECT_FALSE(Box()->IsLock());
    EXPECT_EQ(Child("bg")->transform().localScale(), glm::vec3(1.f));
}

TEST_F(MessageBoxTest, ASecondShowIsDroppedAndSaysSo) {
    auto first = std::make_shared<MessageBoxContent>();
    first->content = "first";
    ShowAndSettle(first);
    auto second = std::make_shared<MessageBoxContent>();
    second->content = "second";
    MessageBox::Show(second);
    EXPECT_EQ(Child("bg/pos/pos_content_no_title/bg_content/label_content")
                  ->GetComponent<Engine::UI::UILabel>()
                  ->text(),
              "first");
    EXPECT_EQ(CountLog("a message box is already shown"), 1);
}

TEST_F(MessageBoxTest, ABoxWithoutContentCanBeDismissedByItsMask) {
    // Opening the window through the manager skips MessageBox, so no content is set. The box logs
    // this once and still offers its close button, so the player is not stuck.
    UIManager::Instance()->ShowWindow<GenericMessageBoxWindow>();
    RunFor(0.5);
    EXPECT_EQ(CountLog("no contentData"), 1);
    EXPECT_TRUE(Active("bg/sp_close"));
    // The touch goes to a fixed screen point instead of a child object, so it meets the mask
    // around the panel.
    camera->SubmitTouch(0, Engine::TouchPhase::Began, {30, 30});
    Step();
    camera->SubmitTouch(0, Engine::TouchPhase::Ended, {30, 30});
    RunFor(0.5);
    EXPECT_FALSE(Box()->IsShown());
}

}  // namespace
