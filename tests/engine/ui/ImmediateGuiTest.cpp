// The immediate-mode GUI pass: who is asked, where the automatic layout puts labels, the geometry of a
// label, and real pixels through the offscreen driver.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "UITestWorld.h"
#include "engine/core/Component.h"
#include "engine/core/HeadlessHost.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/GfxModule.h"
#include "engine/ui/ImmediateGui.h"

using namespace Engine::UI;

namespace {

class Drawer : public Engine::Component, public IGuiDrawer {
public:
    std::function<void(Gui&)> draw;
    void Awake() override { ImmediateGui::Attach(); }
    void OnGUI(Gui& gui) override {
        if (draw) draw(gui);
    }
};

TEST(ImmediateGuiTest, ActiveDrawersAreAskedInOrderAndTheLayoutStacksLabels) {
    Engine::HeadlessHost host;
    auto& first = host.engine().CreateObject("first").AddComponent<Drawer>();
    auto& hidden = host.engine().CreateObject("hidden").AddComponent<Drawer>();
    auto& disabled = host.engine().CreateObject("disabled").AddComponent<Drawer>();
    auto& second = host.engine().CreateObject("second").AddComponent<Drawer>();
    GuiStyle big;
    big.fontSize = 20;
    first.draw = [&](Gui& gui) {
        gui.Label("one");
        gui.Label("two\nlines", big);
    };
    hidden.draw = disabled.draw = [](Gui& gui) { gui.Label("never"); };
    hidden.sceneObject().SetActive(false);
    disabled.SetEnabled(false);
    second.draw = [](Gui& gui) { gui.Label({300, 0, 100, 50}, "placed"); };

    Gui gui = ImmediateGui::RunPass(host.engine(), {640, 480});
    ASSERT_EQ(gui.labels().size(), 3u);
    EXPECT_EQ(gui.labels()[0].text, "one");
    EXPECT_EQ(gui.labels()[1].text, "two\nlines");
    EXPECT_EQ(gui.labels()[2].text, "placed");
    // One below another from the top-left, each as high as its lines with a little gap.
    EXPECT_FLOAT_EQ(gui.labels()[0].rect.y, 0.f);
    EXPECT_FLOAT_EQ(gui.labels()[1].rect.y, gui.labels()[0].rect.height);
    EXPECT_GT(gui.labels()[1].rect.height, 2 * 20.f - 0.01f);
    EXPECT_FLOAT_EQ(gui.labels()[1].rect.width, 640.f);
    EXPECT_FLOAT_EQ(gui.labels()[2].rect.x, 300.f);
}

TEST(ImmediateGuiTest, ALabelIsTextQuadsInItsRectangleInTheCentredSpace) {
    UITest::FakeFont font;  // every glyph a quad as wide as the font size
    Gui gui({200, 100});
    GuiStyle style;
    style.textColor = {1, 0, 0, 1};
    style.fontSize = 10;
    style.background = true;
    gui.Label({100, 0, 100, 50}, "ab", style);
    std::vector<UIDrawCall> calls = ImmediateGui::BuildDrawCalls(gui, font);
    ASSERT_EQ(calls.size(), 2u);  // the background box, then the text over it
    ASSERT_EQ(calls[0].vertices.size(), 4u);
    EXPECT_EQ(calls[0].vertices[0].position, glm::vec3(0, 0, 0));     // bottom-left of the rectangle
    EXPECT_EQ(calls[0].vertices[2].position, glm::vec3(100, 50, 0));  // top-right: the screen's corner
    ASSERT_EQ(calls[1].vertices.size(), 8u);                          // two glyphs
    for (const UIVertex& v : calls[1].vertices) {
        EXPECT_EQ(v.color, glm::vec4(1, 0, 0, 1));
        EXPECT_GE(v.position.x, 0.f);
        EXPECT_LE(v.position.x, 20.f);
        EXPECT_LE(v.position.y, 50.f);  // below the top edge
        EXPECT_GE(v.position.y, 30.f);  // within one line of it
    }
}

TEST(ImmediateGuiTest, LabelsAreDrawnOverTheFrameInScreenPixels) {
    constexpr int kW = 200, kH = 100;
    Engine::HeadlessHost host;
    Engine::GfxOptions options;
    options.window.width = kW;
    options.window.height = kH;
    options.samples = 1;
    auto& gfx = host.engine().AddModule<Engine::GfxModule>(options);
    ASSERT_TRUE(gfx.ready()) << "no offscreen GL 3.3 context";
    auto& camera = host.engine().CreateObject("cam").AddComponent<Engine::Camera>();
    camera.SetBackgroundColor({0, 0, 0, 1});
    auto& drawer = host.engine().CreateObject("gui").AddComponent<Drawer>();
    drawer.draw = [](Gui& gui) {
        GuiStyle red;
        red.textColor = {1, 0, 0, 1};
        red.fontSize = 20;
        gui.Label({kW - 100, 0, 100, 50}, "MMMM", red);  // top right
    };
    host.Step();
    const std::vector<unsigned char> frame = gfx.ReadLastFrameRGB();
    ASSERT_EQ(frame.size(), static_cast<size_t>(kW * kH * 3));
    int redTopRight = 0, elsewhere = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const unsigned char* p = &frame[(static_cast<size_t>(y) * kW + x) * 3];  // rows from the top
            const bool lit = p[0] > 100;
            EXPECT_LT(p[1], 40);  // red text only
            if (x >= kW - 100 && y < 30)
                redTopRight += lit;
            else
                elsewhere += lit;
        }
    EXPECT_GT(redTopRight, 40);
    EXPECT_EQ(elsewhere, 0);
}

}  // namespace
