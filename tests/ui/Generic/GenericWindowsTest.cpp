/*
 * Drives two ready-made windows through the UI manager while the fixture steps the engine.
 * Progress reaches the loading page as a broadcast message, not by a direct call, so the test can
 * check when the page stops listening. The indicator is judged by the rotation of its child
 * object, sampled while time runs, while it is stopped and after a hide.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "framework/MsgEvent/MessageEvent.h"
#include "framework/MsgEvent/MessageType.h"
#include "ui/Core/UIManager.h"
#include "ui/Generic/GenericActiveIndicatorWindow.h"
#include "ui/Generic/GenericLoadingPageWindow.h"
#include "ui/UIFixture.h"

using namespace Game::UI;
using Generic::GenericActiveIndicatorWindow;
using Generic::GenericLoadingPageWindow;

namespace {

class GenericWindowsTest : public UITest::UIFixture {
protected:
    static void SendProgress(float progress) {
        Game::MsgEvent::MessageEvent message(Game::MsgEvent::MessageType::SceneLoadingProgress);
        message.Set("progress", progress);
        message.Send();
    }
    /// The indicator's turn about the screen normal, in degrees (clockwise negative).
    static float Turn(GenericActiveIndicatorWindow& w) {
        // The angle has no sign of its own, so the direction comes from the axis: 150 degrees
        // about negative z reads as -150.
        const glm::quat q = w.gameObject()->FindChild("indicator")->transform().localRotation();
        return glm::degrees(glm::angle(q)) * (glm::axis(q).z < 0.f ? -1.f : 1.f);
    }
};

TEST_F(GenericWindowsTest, TheLoadingPageHearsTheProgressUntilDestroyedAndSurvivesSceneStarts) {
    UIManager* manager = UIManager::Instance();
    auto* page = manager->ShowWindow<GenericLoadingPageWindow>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->MinPanelDepth(), 800);
    EXPECT_TRUE(page->HasColliderBg());  // touches are swallowed
    SendProgress(0.25f);
    EXPECT_FLOAT_EQ(page->progress(), 0.25f);
    manager->DestroyAllWindow();
    EXPECT_EQ(manager->GetWindow<GenericLoadingPageWindow>(false, false), page);
    EXPECT_TRUE(page->IsShown());

    // The shared pointer keeps the page object alive past its destruction, so progress() can still
    // be read through the raw pointer below.
    std::shared_ptr<Game::BaseMono> keep = page->shared_from_this();
    manager->DestroyWindow(page);
    Step();
    SendProgress(0.75f);  // no longer heard
    EXPECT_FLOAT_EQ(page->progress(), 0.25f);
}

TEST_F(GenericWindowsTest, TheBusyIndicatorTurnsOnGameTimeWhileShown) {
    UIManager* manager = UIManager::Instance();
    auto* indicator = manager->ShowWindow<GenericActiveIndicatorWindow>();
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->MinPanelDepth(), 400);
    EXPECT_FALSE(indicator->HasColliderBg());
    RunFor(0.5, 0.05);  // 0.5 s: 150 degrees clockwise
    EXPECT_NEAR(Turn(*indicator), -150.f, 0.5f);
    Engine::Time::SetTimeScale(0.f);
    RunFor(0.5, 0.05);
    EXPECT_NEAR(Turn(*indicator), -150.f, 0.5f);
    // Time has to run again before the hide, or the still indicator would prove nothing about
    // being hidden.
    Engine::Time::SetTimeScale(1.f);
    manager->HideWindow(indicator, false);
    RunFor(0.5, 0.05);
    EXPECT_NEAR(Turn(*indicator), -150.f, 0.5f);
}

}  // namespace
