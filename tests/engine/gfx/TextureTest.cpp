#include <gtest/gtest.h>

#include <stb_image_write.h>

#include <filesystem>

#include "engine/gfx/Texture.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Resources.h"
#include "support/TempDir.h"

using namespace Engine;

namespace {

class TextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(m_Dir / "art");
        Paths::SetPackagePath(m_Dir.string());
    }
    void TearDown() override { Paths::SetPackagePath(""); }
    TestSupport::TempDir m_Temp;  // one per test process: tests of this fixture may run side by side
    std::filesystem::path m_Dir = m_Temp.path();
};

TEST_F(TextureTest, PngFromThePackageLoadsByPathWithItsRowsInGlOrder) {
    // 2 x 3, top row red, middle green, bottom blue, as the file stores it (top first).
    const unsigned char rows[] = {255, 0,   0, 255, 255, 0, 0,   255, 0, 255, 0,   255,
                                  0,   255, 0, 255, 0,   0, 255, 128, 0, 0,   255, 128};
    ASSERT_TRUE(stbi_write_png((m_Dir / "art" / "stripes.png").string().c_str(), 2, 3, 4, rows, 8));
    auto texture = Resources::Load<Texture>("art/stripes");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name(), "stripes");
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 3);
    const auto& px = texture->pixels();
    ASSERT_EQ(px.size(), 24u);
    // GL order: the first row in memory is the bottom of the picture.
    EXPECT_EQ(px[2], 255);      // bottom row blue
    EXPECT_EQ(px[3], 128);      // with its alpha
    EXPECT_EQ(px[8 + 1], 255);  // middle green
    EXPECT_EQ(px[16], 255);     // top red
}

TEST_F(TextureTest, MissingOrBrokenFilesGiveNothing) {
    EXPECT_EQ(Resources::Load<Texture>("art/none"), nullptr);
    {
        std::FILE* f = std::fopen((m_Dir / "art" / "broken.png").string().c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("not a picture", f);
        std::fclose(f);
    }
    EXPECT_EQ(Resources::Load<Texture>("art/broken"), nullptr);
}

TEST(TextureShapesTest, SoftDiscIsOpaqueInTheMiddleAndClearAtTheRim) {
    auto disc = Texture::SoftDisc(32);
    const auto& px = disc->pixels();
    auto alpha = [&](int x, int y) {
        return px[(static_cast<size_t>(y) * 32 + static_cast<size_t>(x)) * 4 + 3];
    };
    EXPECT_GT(alpha(16, 16), 240);
    EXPECT_EQ(alpha(0, 0), 0);
    EXPECT_EQ(alpha(0, 16), 0);
    EXPECT_GT(alpha(16, 16), alpha(24, 16));
}

}  // namespace
