// The launcher as a player drives it: level 10001 from the level starter, a scripted drag to aim, the
// power arm pulled and released, and the black pocketed by that stroke.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace {

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(LauncherPlayTest, TheArmStrikesAndTheBlackDrops) {
    const auto pool = std::filesystem::path(POOL_TEST_BUILD_DIR) / "app" / "pool";
    ASSERT_TRUE(std::filesystem::exists(pool)) << pool;
    TestSupport::TempDir dir;
    const std::string script = std::string(POOL_TEST_SOURCE_DIR) + "/tests/screens/strike_10001.txt";
    const std::string out = dir.str() + "/out.txt";
    const std::string command = "\"" + pool.string() + "\" --data-dir \"" + dir.str() +
                                "\" --play 10001 --input \"" + script +
                                "\" --frames 420 --width 640 --height 360 > \"" + out + "\" 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << Read(out);
    const std::string log = Read(out);
    EXPECT_NE(log.find("SinglePlayerGameListener : OnBallInHole() : ball 8"), std::string::npos) << log;
}

}  // namespace
