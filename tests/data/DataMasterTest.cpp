/*
 * Checks the XOR scrambling of table files and the loading of tables from the package folder. The
 * loading tests point the package path at a temporary folder, write a table there and read it back
 * through resourcesLoad. Scrambled files are made with Nuke itself, which works because the same
 * operation scrambles and restores. In these calls the second argument is -1 for a scrambled table
 * and 0 for a plain one.
 */
#include "data/DataMaster.h"

#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "engine/platform/Paths.h"
#include "framework/AppConst.h"

namespace {

TEST(DataMasterTest, ScramblingTwiceGivesBackTheBytes) {
    std::vector<uint8_t> original = {0x00, 0x7B, 0x22, 0xFF, 0xA5, 0x5A};
    std::vector<uint8_t> bytes = original;
    Game::DataMaster::Nuke(bytes);
    EXPECT_NE(bytes, original);
    // The right side is promoted to int, so this also requires the key to fit in one byte. The
    // first byte, 0x00, turns into the key itself.
    for (size_t i = 0; i < bytes.size(); ++i) EXPECT_EQ(bytes[i], original[i] ^ AppConst::DataKey);
    Game::DataMaster::Nuke(bytes);
    EXPECT_EQ(bytes, original);
    std::vector<uint8_t> empty;
    Game::DataMaster::Nuke(empty);
    EXPECT_TRUE(empty.empty());
}

class ResourceTableTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Paths::SetPackagePath(m_Package.str()); }
    void TearDown() override { Engine::Paths::SetPackagePath(""); }
    void WriteScrambled(const std::string& path, const std::string& text) {
        std::vector<uint8_t> bytes(text.begin(), text.end());
        Game::DataMaster::Nuke(bytes);
        DataTest::WriteFile(m_Package.path() / path, std::string(bytes.begin(), bytes.end()));
    }
    DataTest::TempDir m_Package;
};

TEST_F(ResourceTableTest, ScrambledTableWithByteOrderMarkParses) {
    // The mark is scrambled along with the text, so it only reappears once the bytes are
    // unscrambled.
    WriteScrambled("Data/Levelinfo.bytes", "\xEF\xBB\xBF{\"Levelinfo\":[]}");
    auto parsed = Game::DataMaster::resourcesLoad("Data/Levelinfo.bytes", -1);
    ASSERT_TRUE(parsed);
    EXPECT_TRUE((*parsed)["Levelinfo"].is_array());
    // Read without unscrambling, the same bytes are no JSON at all.
    EXPECT_FALSE(Game::DataMaster::resourcesLoad("Data/Levelinfo.bytes", 0));
}

TEST_F(ResourceTableTest, PlainTableIsFoundWithoutExtensionAndMissingOneIsLogged) {
    DataTest::WriteFile(m_Package.path() / "Data/Globaldata", R"({"Globaldata":[]})");
    EXPECT_TRUE(Game::DataMaster::resourcesLoad("Data/Globaldata", 0));
    DataTest::LogCapture log;
    EXPECT_FALSE(Game::DataMaster::resourcesLoad("Data/Nothing", 0));
    EXPECT_EQ(log.Count("load file Data/Nothing  failed"), 1);
}

}  // namespace
