/*
 * Renders small UI scenes into an offscreen window and compares single pixels with the expected
 * colours. The fixture builds the scene from panels and quads under one lazily made root; a test
 * steps the host once and then samples the finished frame by UI position. Nothing can be sampled
 * before that step. The draw list test at the end needs no graphics module: it builds the draw
 * calls directly and inspects how widgets were grouped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/HeadlessHost.h"
#include "engine/gfx/GfxModule.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRenderer.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITexture.h"

using namespace Engine::UI;

namespace {

// A 192 x 108 window: one pixel is ten UI units.
constexpr int kW = 192, kH = 108;

class UIRendererTest : public ::testing::Test {
protected:
    // One sample per pixel means no multisampling, so a pixel is not a mix of several coverage
    // samples.
    UIRendererTest() {
        Engine::GfxOptions options;
        options.window.width = kW;
        options.window.height = kH;
        options.samples = 1;
        gfx = &host.engine().AddModule<Engine::GfxModule>(options);
    }
    // A fatal failure in SetUp keeps the test body from running, so no test draws without a
    // context. The check cannot sit in the constructor, because ASSERT macros need a function that
    // returns void.
    void SetUp() override { ASSERT_TRUE(gfx->ready()) << "no offscreen GL 3.3 context"; }

    UIPanel& Panel(int depth) {
        auto& p = host.engine().CreateObject("panel", rootObject()).AddComponent<UIPanel>();
        p.SetDepth(depth);
        return p;
    }
    UITexture& Quad(UIPanel& panel, glm::vec2 pos, glm::ivec2 size, Color color, int depth = 0) {
        Engine::SceneObject& o = host.engine().CreateObject("quad", &panel.sceneObject());
        o.transform().SetLocalPosition({pos, 0.f});
        auto& t = o.AddComponent<UITexture>();
        t.SetTexture(UITextureData::White());
        t.SetDimensions(size.x, size.y);
        t.SetColor(color);
        t.SetDepth(depth);
        return t;
    }
    // Made on first use and then shared, so all panels of a test hang under the same UIRoot and
    // are sorted against each other.
    Engine::SceneObject* rootObject() {
        if (!m_Root) {
            m_Root = &host.engine().CreateObject("UI Root");
            m_Root->AddComponent<UIRoot>();
        }
        return m_Root;
    }
    /// The pixel at a UI position, from the last frame.
    glm::ivec3 At(glm::vec2 ui) {
        std::vector<unsigned char> f = gfx->ReadLastFrameRGB();
        // UI positions count from the window's centre, pixels from its corner: x = -450 becomes
        // -45 + 96 = 51. The point has to lie inside the window, as the index is not
        // range-checked.
        int x = static_cast<int>(ui.x / 10.f + kW / 2.f), y = static_cast<int>(ui.y / 10.f + kH / 2.f);
        // The frame is stored top row first while UI y points up, so the row is flipped: y = 0
        // gives pixel 54 and row 107 - 54 = 53.
        size_t i = (static_cast<size_t>(kH - 1 - y) * kW + static_cast<size_t>(x)) * 3;
        return {f[i], f[i + 1], f[i + 2]};
    }

    Engine::HeadlessHost host;
    Engine::GfxModule* gfx = nullptr;

private:
    Engine::SceneObject* m_Root = nullptr;
};

// The tolerance of 4 out of 255 absorbs rounding in blending and colour conversion; half of 255,
// for instance, is not a whole number.
void ExpectNear(glm::ivec3 got, glm::ivec3 want, const char* where) {
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], want[k], 4) << where << " channel " << k;
}

TEST_F(UIRendererTest, DrawsByDepthClipsToPanelsAndGreysOnRequest) {
    UIPanel& base = Panel(0);
    UIPanel& clipped = Panel(1);
    UIPanel& top = Panel(5);
    Quad(base, {0, 0}, {1400, 600}, Color(1, 0, 0, 1));
    Quad(top, {-450, 0}, {300, 300}, Color(0, 0, 1, 1));
    Quad(base, {-450, 0}, {200, 200}, Color(0, 1, 0, 1), 50);  // a higher widget depth loses to panel depth
    clipped.SetClipping(UIPanel::Clipping::SoftClip);
    // The region is a centre and a size, so it spans x 200 to 400 and y -100 to 100. The 800 x 800
    // quad reaches y = 250, but there the red base must show through.
    clipped.SetBaseClipRegion({300, 0, 200, 200});
    Quad(clipped, {300, 0}, {800, 800}, Color(0, 1, 0, 1));
    // Yellow turns into grey 226, which agrees with the usual luma weights for red and green:
    // (0.299 + 0.587) x 255.
    Quad(base, {0, 200}, {100, 100}, Color(1, 1, 0, 1), 1).SetGrayScale(1.f);
    // Half white over red leaves red at 255 and lifts green and blue from 0 to about 128.
    Quad(base, {-300, 200}, {100, 100}, Color(1, 1, 1, 1), 1).SetAlpha(0.5f);
    host.Step();

    ExpectNear(At({-450, 0}), {0, 0, 255}, "top panel");
    ExpectNear(At({300, 0}), {0, 255, 0}, "inside the clip");
    ExpectNear(At({300, 250}), {255, 0, 0}, "outside the clip");
    ExpectNear(At({0, 200}), {226, 226, 226}, "grey yellow");
    ExpectNear(At({-300, 200}), {255, 128, 128}, "half white over red");
    ExpectNear(At({0, 450}), {0, 0, 0}, "nothing drawn");
}

TEST_F(UIRendererTest, LabelsPutGlyphsOnScreen) {
    UIPanel& p = Panel(0);
    Engine::SceneObject& o = host.engine().CreateObject("label", &p.sceneObject());
    auto& label = o.AddComponent<UILabel>();
    if (!UILabel::DefaultFont()) GTEST_SKIP() << "no system font";
    label.SetOverflow(UILabel::Overflow::ResizeFreely);
    label.SetFontSize(200);
    label.SetText("■■");
    host.Step();
    int bright = 0;
    // Walks one pixel at a time along the middle row, 31 samples in all, and counts the bright
    // ones. The exact glyph shape depends on the system font, so only a minimum is required.
    for (int x = -150; x <= 150; x += 10) bright += At({static_cast<float>(x), 0}).r > 200;
    EXPECT_GT(bright, 10);
    EXPECT_GT(label.width(), 150);
}

TEST_F(UIRendererTest, RenderCallbacksPickRegisteredShadersAndFeedTheirUniforms) {
    UIRenderer::RegisterShader("test/tint", R"(#version 330 core
in vec2 vWorld;
in vec2 vUV;
in vec4 vColor;
uniform vec4 _Tint;
out vec4 fragColor;
void main() { fragColor = _Tint; }
)");
    UIRenderer::RegisterShader("test/broken", "this is not GLSL");
    UIPanel& p = Panel(0);
    UITexture& custom = Quad(p, {-300, 0}, {200, 200}, Color(1, 1, 1, 1));
    // The callback swaps the shader and supplies its uniform. The quad itself is white, so cyan on
    // screen proves that both arrived.
    custom.onRender = [](UIWidget&, UIMaterial& m) {
        m.shader = "test/tint";
        m.SetVector("_Tint", {0, 1, 1, 1});
    };
    // The quad is red so that the fallback can be told from an empty spot, which would be black.
    UITexture& broken = Quad(p, {300, 0}, {200, 200}, Color(1, 0, 0, 1));
    broken.onRender = [](UIWidget&, UIMaterial& m) { m.shader = "test/broken"; };
    host.Step();
    ExpectNear(At({-300, 0}), {0, 255, 255}, "registered shader");
    ExpectNear(At({300, 0}), {255, 0, 0}, "a broken shader falls back to the standard one");
}

TEST(UIDrawListTest, BatchesNeighboursThatShareTextureClipAndMaterial) {
    Engine::HeadlessHost host;
    UIRoot::SetScreenSize({1920, 1080});
    Engine::SceneObject& root = host.engine().CreateObject("UI Root");
    UIRoot& r = root.AddComponent<UIRoot>();
    auto& panel = host.engine().CreateObject("p", &root).AddComponent<UIPanel>();
    panel.SetClipping(UIPanel::Clipping::SoftClip);
    panel.SetBaseClipRegion({0, 0, 400, 200});
    panel.SetClipSoftness({10, 20});
    // Quads differ only in depth and grey scale; texture and clip are the same for all, so grey
    // scale alone can split a batch.
    auto quad = [&](int depth, float gray) {
        auto& t = host.engine().CreateObject("q", &panel.sceneObject()).AddComponent<UITexture>();
        t.SetTexture(UITextureData::White());
        t.SetDepth(depth);
        t.SetGrayScale(gray);
    };
    quad(0, 0.f);
    quad(1, 0.f);
    quad(2, 1.f);
    std::vector<UIDrawCall> calls = UIDrawList::Build(r);
    // The first two quads merge into one call with 2 x 4 = 8 vertices; the third has another grey
    // scale and needs its own. The assertion guards the indexing below.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].widgets.size(), 2u);
    EXPECT_EQ(calls[0].vertices.size(), 8u);
    EXPECT_TRUE(calls[0].clipped);
    // A 400 x 200 region centred on the origin has its lower corner at minus half its size.
    EXPECT_EQ(calls[0].clip.min, glm::vec2(-200, -100));
    EXPECT_EQ(calls[0].softness, glm::vec2(10, 20));
    EXPECT_EQ(calls[1].material.GetFloat("_GrayScale"), 1.f);
}

}  // namespace
