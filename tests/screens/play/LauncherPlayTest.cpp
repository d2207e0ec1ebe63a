// The launcher as a player drives it: level 10001 from the level starter with scripted touches: a drag to
// aim, the power arm pulled and released, the black pocketed by that stroke; or the back key and "Quit".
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

struct LevelRun {
    std::string log;    ///< the launcher's output
    std::string prefs;  ///< the profile's preferences file afterwards
};

/// Runs level 10001 with the script for `frames` frames.
LevelRun PlayLevel(const char* script, int frames) {
    const auto pool = std::filesystem::path(POOL_TEST_BUILD_DIR) / "app" / "pool";
    EXPECT_TRUE(std::filesystem::exists(pool)) << pool;
    TestSupport::TempDir dir;
    const std::string path = std::string(POOL_TEST_SOURCE_DIR) + "/tests/screens/play/" + script;
    const std::string out = dir.str() + "/out.txt";
    const std::string command = "\"" + pool.string() + "\" --data-dir \"" + dir.str() +
                                "\" --play 10001 --input \"" + path + "\" --unpaced --frames " +
                                std::to_string(frames) + " --width 640 --height 360 > \"" + out + "\" 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << Read(out);
    return {Read(out), Read(dir.path() / "prefs.json")};
}

TEST(LauncherPlayTest, TheArmStrikesTheBlackDropsAndTheWinIsBooked) {
    const LevelRun run = PlayLevel("strike_10001.txt", 420);
    EXPECT_NE(run.log.find("SinglePlayerGameListener : OnBallInHole() : ball 8"), std::string::npos)
        << run.log;
    // The profile saved the pass: highest level 10001, and level 10001 with three stars.
    EXPECT_NE(run.prefs.find("\"fgc3\": 10001"), std::string::npos) << run.prefs;
    EXPECT_NE(run.prefs.find("\"fgc5\": \"10001,3\""), std::string::npos) << run.prefs;
}

TEST(LauncherPlayTest, TheBackKeyAsksAndQuitLeavesToTheLevelList) {
    const LevelRun run = PlayLevel("quit_10001.txt", 200);
    EXPECT_NE(run.log.find("LobbyScene : OnSceneStart() : show type 1"), std::string::npos) << run.log;
    EXPECT_EQ(run.prefs.find("\"fgc5\": \"10001"), std::string::npos) << run.prefs;  // no pass booked
}

}  // namespace
