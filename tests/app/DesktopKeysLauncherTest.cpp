// The desktop keys through the launcher's --input on level 10001: Up five times and Space pot the black
// (the keys work while a stroke may be played), and they strike nothing once the level is won, under the
// back key's quit question or under the pause menu (not even once "Play on" lets the game run again).
#include <gtest/gtest.h>

#include "support/LauncherRun.h"

namespace {

constexpr const char* kPower = "30 key Up\n32 key Up\n34 key Up\n36 key Up\n38 key Up\n";

TEST(DesktopKeysLauncherTest, SpaceStrikesOnlyWhenAStrokeMayBePlayed) {
    const struct {
        const char* what;
        std::string script;
        int frames;
        bool wins;
    } cases[] = {
        // The black drops; a second Space under the win window would pocket the cue ball.
        {"won", std::string(kPower) + "50 key Space\n220 key Space\n", 300, true},
        // Space under the question or the menu, then its "Play on": a stroke taken meanwhile would run
        // as soon as the game does.
        {"quit question",
         std::string("20 key Escape\n") + kPower + "50 key Space\n70 down 759 366\n72 up 759 366\n", 300,
         false},
        {"pause menu",
         std::string("20 down 80 1006\n22 up 80 1006\n") + kPower +
             "50 key Space\n70 down 960 747\n72 up 960 747\n",
         300, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TestSupport::LauncherRun run = TestSupport::RunLauncher("--play 10001", c.script, c.frames);
        ASSERT_EQ(run.status, 0) << run.log;
        EXPECT_EQ(run.Has("Game is Win!"), c.wins) << run.log;
        EXPECT_EQ(run.Count("OnBallInHole()"), c.wins ? 1 : 0) << run.log;
        if (!c.wins) {
            EXPECT_TRUE(run.Has("Pause Game")) << run.log;
            EXPECT_TRUE(run.Has("Resume Game")) << "answered: the game runs again\n" << run.log;
        }
    }
}

}  // namespace
