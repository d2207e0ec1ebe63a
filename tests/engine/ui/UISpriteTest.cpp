/*
 * Tests what quads a sprite produces in sliced and filled mode, and how atlases are loaded from
 * disk. The geometry tests share an atlas built in memory, give it to a sprite, and read the
 * vertices after OnFill. The loading test writes real files into a temporary directory and points
 * the atlas class at it. Content root and cache belong to the class rather than to an object, so
 * that test has to reset both when it ends.
 */
#include <gtest/gtest.h>

#include <stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <utility>

#include <unistd.h>

#include "UITestWorld.h"
#include "engine/ui/UISprite.h"
#include "support/LogCapture.h"

using namespace Engine::UI;

namespace {

// A fully opaque 100 x 100 texture with two sprites: "frame", 40 x 40 with borders of 10, and
// "bar", 40 x 20 without borders. Round numbers keep the expected texture coordinates easy to work
// out: 40 texels are 0.4.
std::shared_ptr<UIAtlas> TestAtlas() {
    auto atlas = std::make_shared<UIAtlas>();
    auto tex = std::make_shared<UITextureData>();
    tex->width = tex->height = 100;
    tex->rgba.assign(100 * 100 * 4, 255);
    atlas->SetTexture(tex);
    UISpriteData frame;
    frame.name = "frame";
    frame.x = 0;
    frame.y = 0;
    frame.width = 40;
    frame.height = 40;
    frame.borderLeft = frame.borderRight = frame.borderTop = frame.borderBottom = 10;
    atlas->AddSprite(frame);
    // Copied from the frame, so x and width carry over and only the differences are set.
    UISpriteData bar = frame;
    bar.name = "bar";
    bar.y = 50;
    bar.height = 20;
    bar.borderLeft = bar.borderRight = bar.borderTop = bar.borderBottom = 0;
    atlas->AddSprite(bar);
    return atlas;
}

TEST(UISpriteTest, SlicedSpritesKeepTheirBordersAndShrinkThemWhenTooSmall) {
    UITest::World world;
    UISprite& s = world.Widget<UISprite>("s", nullptr, {0, 0}, {200, 100});
    s.SetAtlas(TestAtlas());
    s.SetSpriteName("frame");
    s.SetType(UISprite::Type::Sliced);
    UIGeometry g;
    s.OnFill(g);
    ASSERT_EQ(g.QuadCount(), 9);
    // Bottom-left corner quad: 10 x 10 units, texture corner of the sprite's bottom-left.
    EXPECT_EQ(glm::vec2(g.vertices[0].position), glm::vec2(-100, -50));
    // Vertex 2 is the corner opposite vertex 0, so the two together give the quad's extent.
    EXPECT_EQ(glm::vec2(g.vertices[2].position), glm::vec2(-90, -40));
    // Sprite rows count down from the top of the texture but v counts up, so the frame's bottom
    // edge at row 40 lies at v = 0.6.
    EXPECT_NEAR(g.vertices[0].uv.y, 1.f - 40.f / 100.f, 1e-6f);

    // Borders of 10 + 10 do not fit into 10, so each side gets 5. The left column then runs from
    // -5 to 0, and two columns by three rows leave six quads.
    s.SetDimensions(10, 100);  // narrower than both borders: they share the width
    g.Clear();
    s.OnFill(g);
    EXPECT_EQ(g.QuadCount(), 6);  // the middle column vanished
    EXPECT_FLOAT_EQ(g.vertices[2].position.x, 0.f);
}

// A frame's hollow middle covers the whole inside of the widget: its quad is left out when it would
// draw nothing, and kept as soon as one texel that filtering reaches from it is not transparent.
TEST(UISpriteTest, ASlicedSpriteWithAHollowMiddleLeavesItsMiddleQuadOut) {
    auto atlas = TestAtlas();
    auto& rgba = atlas->texture()->rgba;
    // Yields the alpha byte of a texel by reference, with y counted from the top row. Writing
    // through it changes the atlas that the next fill() reads.
    auto alpha = [&](int x, int y) -> std::uint8_t& {
        return rgba[(static_cast<size_t>(y) * 100 + x) * 4 + 3];
    };
    // Builds a new world and sprite on every call, so each count reflects the texels as they are
    // at that moment.
    auto fill = [&] {
        UITest::World world;
        UISprite& s = world.Widget<UISprite>("s", nullptr, {0, 0}, {400, 300});
        s.SetAtlas(atlas);
        s.SetSpriteName("frame");
        s.SetType(UISprite::Type::Sliced);
        UIGeometry g;
        s.OnFill(g);
        return g.QuadCount();
    };
    EXPECT_EQ(fill(), 9);  // an opaque middle is drawn
    // The frame's middle is texels 10..29; filtering reaches 4 texels into the borders around it.
    for (int y = 6; y < 34; ++y)
        for (int x = 6; x < 34; ++x) alpha(x, y) = 0;
    EXPECT_EQ(fill(), 8);
    // One texel on the left rim of the cleared square, one at its far corner and one in the
    // centre. An alpha of 1 out of 255 is already enough to bring the middle quad back; each texel
    // is cleared again before the next is tried.
    for (const auto& [x, y] : {std::pair{6, 20}, std::pair{33, 33}, std::pair{20, 20}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        alpha(x, y) = 1;
        EXPECT_EQ(fill(), 9);
        alpha(x, y) = 0;
    }
    EXPECT_EQ(fill(), 8);
}

TEST(UISpriteTest, FilledSpritesShowTheirShareAndPixelPerfectTakesTheSpriteSize) {
    UITest::World world;
    UISprite& s = world.Widget<UISprite>("s", nullptr, {0, 0}, {10, 10});
    s.SetAtlas(TestAtlas());
    s.SetSpriteName("bar");
    EXPECT_TRUE(s.isValid());
    s.MakePixelPerfect();
    EXPECT_EQ(glm::ivec2(s.width(), s.height()), glm::ivec2(40, 20));
    s.SetType(UISprite::Type::Filled);
    s.SetFillAmount(0.25f);
    UIGeometry g;
    s.OnFill(g);
    ASSERT_EQ(g.QuadCount(), 1);
    // A quarter of the 40 wide bar is 10 units from its left edge at -20. The texture is cut in
    // the same proportion: 0.25 x 0.4 = 0.1.
    EXPECT_FLOAT_EQ(g.vertices[2].position.x, -20.f + 10.f);
    EXPECT_NEAR(g.vertices[2].uv.x, 0.1f, 1e-6f);
    // An unknown sprite name is no error: the sprite turns invalid and fills nothing.
    s.SetSpriteName("missing");
    EXPECT_FALSE(s.isValid());
    g.Clear();
    s.OnFill(g);
    EXPECT_TRUE(g.Empty());

    s.SetSpriteName("bar");
    s.SetKeepAspectRatio(UISprite::AspectRatioSource::BasedOnWidth);
    s.SetWidth(80);
    // The bar is twice as wide as high, so width 80 asks for height 40; a frame is run before the
    // height is read.
    world.Step();
    EXPECT_EQ(s.height(), 40);
}

TEST(UISpriteTest, AtlasFilesLoadAndBadOnesAreRefused) {
    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time out of each other's files.
    fs::path dir = fs::temp_directory_path() / ("pool_atlas_test_" + std::to_string(::getpid()));
    fs::create_directories(dir / "UI/Atlas");
    unsigned char pixels[8 * 4 * 4];
    for (int i = 0; i < 8 * 4 * 4; ++i) pixels[i] = static_cast<unsigned char>(i);
    ASSERT_TRUE(stbi_write_png((dir / "UI/Atlas/Test.png").c_str(), 8, 4, 4, pixels, 8 * 4));
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before the atlas reads it.
    std::ofstream(dir / "UI/Atlas/Test.json") << R"({"name":"Test","texture":"Test.png","sprites":[
             {"name":"台球_黄","x":0,"y":0,"w":4,"h":4,"border":[1,1,1,1]},
             {"name":"outside","x":6,"y":0,"w":4,"h":4}]})";
    std::ofstream(dir / "UI/Atlas/Evil.json") << R"({"texture":"../../secret.png","sprites":[]})";
    std::ofstream(dir / "UI/Atlas/Deep.json") << R"({"texture":"Test.png","sprites":)"
                                              << std::string(100000, '[') << std::string(100000, ']') << "}";

    UIAtlas::SetContentRoot(dir.string());
    // Cleared after the root changes, so that the lookups below start from the files just written.
    UIAtlas::ClearCache();
    auto atlas = UIAtlas::Get("UI/Atlas/Test");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->texture()->width, 8);
    const UISpriteData* s = atlas->GetSprite("台球_黄");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->borderTop, 1);
    // The sprite would end at 6 + 4 = 10 in an 8 wide texture. It alone is dropped; the rest of
    // the atlas still loads.
    EXPECT_EQ(atlas->GetSprite("outside"), nullptr);  // does not fit in the texture
    EXPECT_EQ(UIAtlas::Get("UI/Atlas/Test"), atlas);  // cached
    EXPECT_EQ(UIAtlas::Get("UI/Atlas/Evil"), nullptr);
    EXPECT_EQ(UIAtlas::Get("../Atlas/Test"), nullptr);
    // Starts capturing just before the deeply nested file is read, so the count covers that load
    // alone.
    TestSupport::LogCapture log;
    EXPECT_EQ(UIAtlas::Get("UI/Atlas/Deep"), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "nested deeper than"), 1);
    UIAtlas::SetContentRoot("");
    UIAtlas::ClearCache();
    fs::remove_all(dir);
}

}  // namespace
