// The built launcher plays level 10001 as a newcomer meets it, through a script of touches: a tap on
// the black lays the cue on the aim step's line, and a short pull of the power arm under the stroke
// step strikes at full power and wins. Without the tutorial the same short pull falls short.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class GuidedLevelLauncherTest : public ::testing::Test {
protected:
    GuidedLevelLauncherTest() {
        dir = fs::temp_directory_path() / ("pool_guided_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Design coordinates (1920 x 1080, origin bottom left): the black, then the arm's handle.
        std::ofstream(dir / "input.txt") << "60 down 1545 808\n62 up 1545 808\n"
                                            "90 down 1800 723\n92 move 1800 705\n94 up 1800 705\n";
    }
    ~GuidedLevelLauncherTest() override { fs::remove_all(dir); }

    /// The launcher's output of 420 frames of level 10001 on a fresh profile.
    std::string Play(bool guide) {
        const fs::path pool = fs::path(POOL_TEST_BUILD_DIR) / "app" / "pool";
        const std::string command = "SDL_VIDEODRIVER=offscreen \"" + pool.string() + "\" --data-dir \"" +
                                    (dir / (guide ? "guided" : "plain")).string() + "\" --play 10001" +
                                    (guide ? " --guide" : "") + " --input \"" + (dir / "input.txt").string() +
                                    "\" --unpaced --frames 420 --width 320 --height 180 > \"" +
                                    (dir / "out.txt").string() + "\" 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        std::ifstream in(dir / "out.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    fs::path dir;
};

TEST_F(GuidedLevelLauncherTest, TheTutorialStepsOfTheFirstLevelAreFollowedToAWin) {
    const std::string guided = Play(true);
    EXPECT_NE(guided.find("Game is Win!"), std::string::npos) << guided;
    EXPECT_EQ(guided.find("ExecuteGuide() failed"), std::string::npos) << guided;
    const std::string plain = Play(false);
    EXPECT_EQ(plain.find("Game is Win!"), std::string::npos) << "the short pull won without the tutorial";
}

}  // namespace
