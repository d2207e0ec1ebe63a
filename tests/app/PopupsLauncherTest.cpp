// The lobby's pop-ups in the built launcher, driven by scripted touches as a player would: the music
// switch of the settings survives a restart, the language choice switches to Chinese, and a coin pack
// on the desktop (no store) ends in the purchase-failed box.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "data/DataTestSupport.h"

namespace {

class PopupsLauncherTest : public ::testing::Test {
protected:
    /// One run of the sample scene with the touch script; returns what it printed.
    std::string Run(const std::string& scene, const std::string& script, int frames) {
        { std::ofstream(dir.path() / "input.txt") << script; }
        const auto launcher = std::filesystem::path(POOL_TEST_BUILD_DIR) / "app" / "pool";
        const std::string command =
            "LANG=en_US.UTF-8 \"" + launcher.string() + "\" --data-dir \"" + dir.str() + "\" --scene " +
            scene + " --input \"" + (dir.path() / "input.txt").string() + "\" --unpaced --frames " +
            std::to_string(frames) + " --width 320 --height 180 > \"" + dir.str() + "/out.txt\" 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << DataTest::ReadFile(dir.path() / "out.txt");
        return DataTest::ReadFile(dir.path() / "out.txt");
    }
    static int Count(const std::string& log, const std::string& line) {
        int n = 0;
        for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++n;
        return n;
    }

    DataTest::TempDir dir;
};

// Design coordinates (1920 x 1080, origin bottom left) of the settings window's controls.
constexpr const char* kTapMusic = "100 down 1180 790\n101 up 1180 790\n";

TEST_F(PopupsLauncherTest, MusicSwitchedOffStaysOffAfterARestart) {
    const std::string first = Run("settings", kTapMusic, 130);
    EXPECT_EQ(Count(first, "music is off"), 1) << first;
    // The second start shows it off: the same tap now switches it on.
    const std::string second = Run("settings", kTapMusic, 130);
    EXPECT_EQ(Count(second, "music is on"), 1) << second;
}

TEST_F(PopupsLauncherTest, LanguageButtonOpensTheChoiceAndChineseIsTaken) {
    const std::string log =
        Run("settings", "100 down 1130 550\n101 up 1130 550\n140 down 960 755\n141 up 960 755\n", 170);
    EXPECT_EQ(Count(log, "Change language to 6"), 1) << log;
}

TEST_F(PopupsLauncherTest, ACoinPackWithoutAStoreShowsTheFailureBox) {
    const std::string log = Run("coinshop", "100 down 420 560\n101 up 420 560\n", 130);
    EXPECT_EQ(Count(log, "click buy: 0"), 1) << log;
}

}  // namespace
