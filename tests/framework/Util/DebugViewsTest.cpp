// The debug helpers scene authors may place: the frame-rate and debug-text views in the GUI pass, and
// the re-centring of an object over its renderers.
#include <gtest/gtest.h>

#include "engine/core/HeadlessHost.h"
#include "engine/gfx/MeshRenderer.h"
#include "framework/Util/CorrectPos.h"
#include "framework/Util/Debuger.h"
#include "framework/Util/FPS.h"

namespace {

using Engine::UI::Gui;
using Engine::UI::ImmediateGui::RunPass;

TEST(DebugViewsTest, FpsShowsItsTextWhiteAtTheTopRight) {
    Engine::HeadlessHost host;
    auto& fps = host.engine().CreateObject("fps").AddComponent<Game::FPS>();
    for (int i = 0; i < 15; ++i) fps.UpdateFPS(1.f / 30.f);
    Gui gui = RunPass(host.engine(), {1280, 720});
    ASSERT_EQ(gui.labels().size(), 1u);
    const auto& label = gui.labels()[0];
    EXPECT_EQ(label.text, "FPS: 30.0");
    EXPECT_FLOAT_EQ(label.rect.x, 1180.f);
    EXPECT_FLOAT_EQ(label.rect.y, 0.f);
    EXPECT_FLOAT_EQ(label.rect.width, 100.f);
    EXPECT_FLOAT_EQ(label.rect.height, 50.f);
    EXPECT_EQ(label.style.textColor, glm::vec4(1.f));
    EXPECT_EQ(label.style.fontSize, 20);
    EXPECT_FALSE(label.style.background);
}

TEST(DebugViewsTest, DebugerShowsSixEmptyLinesThenTheCollectedText) {
    Engine::HeadlessHost host;
    host.engine().CreateObject("debug").AddComponent<Debuger>();
    Debuger::debugSTR.clear();
    Debuger::DebugOnScreen("first");
    Debuger::DebugOnScreen("second");
    Gui gui = RunPass(host.engine(), {640, 480});
    ASSERT_EQ(gui.labels().size(), 7u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(gui.labels()[i].text, "") << i;
    EXPECT_EQ(gui.labels()[6].text, "\nfirst\nsecond");
    EXPECT_GT(gui.labels()[6].rect.y, gui.labels()[5].rect.y);  // below the empty lines
    Debuger::debugSTR.clear();
}

class CorrectPosTest : public ::testing::Test {
protected:
    /// A unit quad (1 x 1 in x and y) at `local` under `parent`.
    Engine::MeshRenderer& Quad(Engine::SceneObject& parent, glm::vec3 local) {
        Engine::SceneObject& o = host.engine().CreateObject("quad", &parent);
        o.transform().SetLocalPosition(local);
        return o.AddComponent<Engine::MeshRenderer>(Engine::Mesh::Quad(), nullptr);
    }
    Engine::HeadlessHost host;
};

TEST_F(CorrectPosTest, MovesTheObjectInXAndZSoTheBoxCentreSitsWhereItStood) {
    Engine::SceneObject& root = host.engine().CreateObject("root");
    root.transform().SetPosition({4, 2, 6});
    Quad(root, {1, 0, 0});   // covers x 4.5..5.5, y 1.5..2.5, z 6
    Quad(root, {-3, 0, 2});  // covers x 0.5..1.5, z 8
    Engine::MeshRenderer& ignored = Quad(root, {40, 0, 0});
    Engine::MeshRenderer& disabled = Quad(root, {0, 0, 40});
    disabled.SetEnabled(false);
    Engine::MeshRenderer& hidden = Quad(root, {-40, 0, 0});
    hidden.sceneObject().SetActive(false);

    Game::Misc::CorrectPos::RepositionTarget(&root, {&ignored.transform(), nullptr});
    ASSERT_NE(root.GetComponent<Game::Misc::CorrectPos>(), nullptr);
    // The box starts as a point at the world origin: x 0..5.5, z 0..8, centre (2.75, 4).
    EXPECT_NEAR(root.transform().position().x, 4.f - (2.75f - 4.f), 1e-4f);
    EXPECT_NEAR(root.transform().position().y, 2.f, 1e-4f);
    EXPECT_NEAR(root.transform().position().z, 6.f - (4.f - 6.f), 1e-4f);
    EXPECT_EQ(root.GetComponent<Game::Misc::CorrectPos>()->ignoreObjects.size(), 1u);  // the present one
}

TEST_F(CorrectPosTest, AMissingTargetDoesNothingAndAnEmptyIgnoreListKeepsTheOldOne) {
    Game::Misc::CorrectPos::RepositionTarget(nullptr, {});
    Engine::SceneObject& root = host.engine().CreateObject("root");
    Engine::MeshRenderer& far = Quad(root, {10, 0, 0});
    auto& correct = root.AddComponent<Game::Misc::CorrectPos>();
    correct.ignoreObjects = {&far.transform()};
    Game::Misc::CorrectPos::RepositionTarget(&root, {});
    EXPECT_EQ(correct.ignoreObjects.size(), 1u);
    EXPECT_EQ(root.transform().position(), glm::vec3(0.f));  // only the origin in the box
}

}  // namespace
