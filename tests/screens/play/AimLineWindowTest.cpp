/*
 * Checks the aim-line window that the play HUD shows: where it waits, how SetLine() sizes and
 * colours the ring, and how the lines are clipped by it. SetLine() takes the aim data, places the
 * ring and hands the ring's size and matrix to the three lines, whose draw callbacks write them
 * into the material. Draw() runs such a callback directly, so the shader values can be read
 * without rendering. The last test sets the window against the picture on the cloth, which must
 * stay off while the window covers it.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/UIMaterial.h"
#include "screens/play/BallAimLineWindow.h"
#include "table/AimPictureView.h"
#include "tests/screens/common/ScreensFixture.h"

using Game::AimPictureView;
using Game::IBallAimData;
using Game::Screens::BallAimLineWindow;

namespace {

class AimLineWindowTest : public ScreensTest::ScreensFixture {
protected:
    BallAimLineWindow* Window() {
        // The HUD has to be shown first, because the aim-line window is reached through it.
        ShowHud();
        return hud()->ballAimLine();
    }
    Game::Screens::GamePlaySingleWindow* hud() {
        return Game::UI::UIManager::Instance()->GetWindow<Game::Screens::GamePlaySingleWindow>();
    }
    // Runs the widget's draw callback on an empty material and returns what it wrote. A null
    // widget or one without a callback gives the empty material back, so a later .at() on it
    // throws and the test fails.
    static Engine::UI::UIMaterial Draw(Engine::UI::UIWidget* w) {
        Engine::UI::UIMaterial m;
        if (w && w->onRender) w->onRender(*w, m);
        return m;
    }
};

TEST_F(AimLineWindowTest, TheHudShowsItUnderItselfAndItStartsOffScreen) {
    BallAimLineWindow* w = Window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->IsShown());
    // The ring and the lines wait far off screen, so nothing shows at a meaningless place before
    // the first SetLine().
    EXPECT_EQ(w->circle()->sceneObject().transform().position(), glm::vec3(-10000, -10000, 0));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w->line(i).bgWidget()->sceneObject().transform().position(), glm::vec3(-10000, -10000, 0));
    // The HUD hides it by its object only; for the manager it stays shown.
    hud()->SetBallAimLineActive(false);
    EXPECT_FALSE(w->gameObject()->activeSelf());
    EXPECT_TRUE(w->IsShown());
    hud()->SetBallAimLineActive(true);
    EXPECT_TRUE(w->gameObject()->activeSelf());
}

TEST_F(AimLineWindowTest, TheRingIsTwoUnitsWiderThanTheBallOnEachSide) {
    BallAimLineWindow* w = Window();
    // Without a table camera a world length is its UI length. Width 0 is raised to the smallest widget.
    const struct {
        float radius;
        int width;
    } cases[] = {{10.f, 24}, {0.f, 4}, {10.6f, 25}, {-2.f, 2}, {-7.f, 2}};
    // The width is twice the radius plus 2 on each side, cut to a whole number and never below 2:
    // 10.6 gives 21.2 + 4 = 25.2, so 25, while -2 gives -4 + 4 = 0, which is raised to 2.
    for (const auto& c : cases) {
        IBallAimData d;
        d.HasCircle = true;
        d.CircleRadius = c.radius;
        w->SetLine(&d);
        EXPECT_EQ(w->circle()->width(), c.width) << c.radius;
        // Every line's draw carries the ring's size and the clip shader.
        const Engine::UI::UIMaterial m = Draw(w->line(2).bgWidget());
        // Converted to float before it is halved: a width of 25 must give halves of 12.5, where
        // whole numbers would give 12.
        const float size = static_cast<float>(w->circle()->width());
        EXPECT_EQ(m.shader, BallAimLineWindow::kClipShader);
        EXPECT_EQ(m.vectors.at("_ClipArgs"), glm::vec4(size, size, size / 2, size / 2)) << c.radius;
    }
}

TEST_F(AimLineWindowTest, AHiddenRingStillPlacesAndClipsTheLines) {
    BallAimLineWindow* w = Window();
    IBallAimData d;
    d.HasCircle = false;
    d.HasLine_SrcArm = true;
    d.CircleRadius = 10.f;
    w->SetLine(&d);
    EXPECT_FALSE(w->circle()->sceneObject().activeSelf());
    EXPECT_FALSE(w->circleFg()->sceneObject().activeSelf());
    EXPECT_TRUE(w->line(0).bgWidget()->sceneObject().activeSelf());
    EXPECT_FALSE(w->line(1).bgWidget()->sceneObject().activeSelf());
    EXPECT_EQ(w->circle()->width(), 24);
    // The ring is moved although it is not drawn, because the lines are clipped relative to its
    // place.
    EXPECT_NE(w->circle()->sceneObject().transform().position(), glm::vec3(-10000, -10000, 0));
    // Read after SetLine(), since placing the ring changes its matrix. A line holding an older
    // matrix would be cut around a spot where the ring no longer is.
    const glm::mat4 toRing = w->circle()->sceneObject().transform().worldToLocalMatrix();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w->line(i).clipArgs(), glm::vec4(24, 24, 12, 12));
        EXPECT_EQ(w->line(i).clipMatrix(), toRing);
    }
    // A line whose ends coincide is as short as a widget gets.
    EXPECT_LE(w->line(0).bgWidget()->width(), 2);
    // The foreground is a widget of its own under the background and draws through its own
    // callback, so it has to receive the clip as well.
    EXPECT_EQ(Draw(w->line(0).bgWidget()->sceneObject().FindChild("fg")->GetComponent<Engine::UI::UIWidget>())
                  .matrices.at("_ClipMatrix"),
              toRing);
    w->SetLine(nullptr);  // nothing happens
    EXPECT_EQ(w->circle()->width(), 24);
}

TEST_F(AimLineWindowTest, TheRingIsWhiteOrRedAndAnUnknownStyleKeepsItsColour) {
    BallAimLineWindow* w = Window();
    IBallAimData d;
    d.HasCircle = true;
    d.style = Game::BallAimStyle::Warning;
    w->SetLine(&d);
    EXPECT_EQ(w->circleFg()->color(), glm::vec4(1, 0, 0, 1));
    // A style the window has no colour for. Red was set just before, so a fallback to white would
    // be noticed here.
    d.style = static_cast<Game::BallAimStyle>(5);
    w->SetLine(&d);
    EXPECT_EQ(w->circleFg()->color(), glm::vec4(1, 0, 0, 1));
    d.style = Game::BallAimStyle::Normal;
    w->SetLine(&d);
    EXPECT_EQ(w->circleFg()->color(), glm::vec4(1, 1, 1, 1));
}

TEST_F(AimLineWindowTest, ALineKeepsTheDrawCallbackItHadBefore) {
    Engine::SceneObject& bg = engine().CreateObject("bg");
    auto& bgWidget = bg.AddComponent<Engine::UI::UIWidget>();
    auto& fgWidget = engine().CreateObject("fg", &bg).AddComponent<Engine::UI::UIWidget>();
    int before = 0;
    // Installed before the line exists: Init() has to call it along with its own work, so _Mine
    // and the clip values end up in the same material.
    bgWidget.onRender = [&](Engine::UI::UIWidget&, Engine::UI::UIMaterial& m) {
        ++before;
        m.SetFloat("_Mine", 1.f);
    };
    BallAimLineWindow::LineInfo line(&bgWidget, &fgWidget);
    line.Init();
    // Both ends are at the origin, as only the clip values matter here; the doubled matrix cannot
    // be mistaken for a default identity.
    line.Set({}, {}, {8, 8, 4, 4}, glm::mat4(2.f));
    const Engine::UI::UIMaterial m = Draw(&bgWidget);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(m.GetFloat("_Mine"), 1.f);
    EXPECT_EQ(m.vectors.at("_ClipArgs"), glm::vec4(8, 8, 4, 4));
    EXPECT_EQ(Draw(&fgWidget).matrices.at("_ClipMatrix"), glm::mat4(2.f));
}

TEST_F(AimLineWindowTest, TheClothPictureStaysOffWhileTheWindowIsShown) {
    // The cloth view is built before the HUD is shown, so the first aim data meets no covering
    // window.
    auto& view = engine().CreateObject("AimPicture").AddComponent<AimPictureView>();
    view.Build();
    Step();
    IBallAimData d;
    d.HasCircle = true;
    d.CircleRadius = 0.3f;
    // The data goes in through the facade, as does every later draw in this test; the view is
    // never called directly with it.
    Game::GameResponse::Instance()->OnDrawLineAndSphere(d);
    Engine::SceneObject* ring = view.ghost()->FindChild("Ring");
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->activeSelf());  // no window yet: the cloth draws it

    Window();  // the HUD shows the aim-line window
    EXPECT_TRUE(AimPictureView::coveredByOverlay());
    EXPECT_FALSE(ring->activeSelf());  // switched off at the next frame
    // Fresh aim data must not switch the ring back on while the window covers it.
    Game::GameResponse::Instance()->OnDrawLineAndSphere(d);
    EXPECT_FALSE(ring->activeSelf());

    hud()->SetBallAimLineActive(false);  // the window's object off: not covering
    // Covering follows the window's object and not IsShown(), which stays true when the HUD merely
    // switches the object off.
    EXPECT_FALSE(AimPictureView::coveredByOverlay());
    hud()->SetBallAimLineActive(true);
    // The object was switched on again first, so it is the destruction that ends the covering here
    // and not the earlier hiding.
    Game::UI::UIManager::Instance()->DestroyAllWindow();
    Step();
    EXPECT_FALSE(AimPictureView::coveredByOverlay());
    Game::GameResponse::Instance()->OnDrawLineAndSphere(d);
    EXPECT_TRUE(ring->activeSelf());
}

}  // namespace
