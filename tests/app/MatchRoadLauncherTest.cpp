// The launcher as a player drives it through --input, over the roads between games: a versus match
// against the computer won by the local player and its result window; the win window's Next, the next
// level's details and their Play; the versus menu's Restart.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "data/JsonRead.h"
#include "data/MaskedValue.h"
#include "support/LauncherRun.h"

namespace {

namespace fs = std::filesystem;

/// The built package with the versus table's layout replaced by `layout` (the JSON of one layout):
/// every other file is the package's own, linked.
class PackageWithVersusLayout {
public:
    explicit PackageWithVersusLayout(const std::string& layout) {
        const fs::path package = fs::path(POOL_TEST_BUILD_DIR) / "package";
        for (const auto& entry : fs::directory_iterator(package))
            if (entry.path().filename() != "StreamingAssets")
                fs::create_directory_symlink(entry.path(), m_Dir.path() / entry.path().filename());
        m_Dir.Put("StreamingAssets/Data/level.json", "[" + layout + "]");
    }
    std::string Env() const { return "POOL_PACKAGE_DIR=\"" + m_Dir.str() + "\""; }

private:
    TestSupport::TempDir m_Dir;
};

/// The energy the profile saved (preference "fgc1", masked).
std::optional<int> SavedEnergy(const TestSupport::LauncherRun& run) {
    const Game::Json::Value prefs = Game::Json::ParseWithBomRetry(run.prefs);
    const Game::Json::Value* energy = Game::Json::Member(prefs, "fgc1");
    if (!energy || !energy->is_string()) return std::nullopt;
    return Game::Masked::FromText(energy->get<std::string>());
}

TEST(MatchRoadLauncherTest, AMatchTheLocalPlayerWinsNamesTheLocalPlayer) {
    // The break pockets the cue ball (a foul: the computer plays from where it stood); the computer's
    // only ball, 1, lies in line with the black at the top right pocket, so its stroke drops the black
    // before it is his, and the local player wins.
    const PackageWithVersusLayout package(
        R"({"id": 90001, "CueRound": 1, "Cuetime": 0, "CueNumber": 0, "CueScore": 0, "balls": [)"
        R"({"ballType": 0, "ballId": 0, "posX": -8, "posZ": -6.6},)"
        R"({"ballType": 1, "ballId": 1, "posX": 12.99, "posZ": 6.32},)"
        R"({"ballType": 2, "ballId": 8, "posX": 14.69, "posZ": 7.37}]})");
    const TestSupport::LauncherRun run = TestSupport::RunLauncher(
        "--versus ai", "30 key Up\n32 key Up\n34 key Up\n40 key Space\n", 500, nullptr, package.Env());
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(run.Has("OnStartRound() : round 2, player 2 plays")) << run.log;
    EXPECT_EQ(run.Count("GameWinMultiWindow : ShowResult() : the winner is Player 1"), 1) << run.log;
    EXPECT_FALSE(run.Has("the winner is Computer")) << run.log;
}

TEST(MatchRoadLauncherTest, NextOnTheWinWindowOpensLevel2sDetailsAndItsPlaySpendsOneEnergy) {
    // Level 10001 is won by the stroke of the level-play script; Next, then Play, on the same spot.
    std::ifstream in(std::string(POOL_TEST_SOURCE_DIR) + "/tests/screens/play/strike_10001.txt");
    const std::string win((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(win.empty());
    const std::string next = win + "340 down 960 294\n342 up 960 294\n";
    const std::string play = next + "400 down 960 294\n402 up 960 294\n";

    const TestSupport::LauncherRun details = TestSupport::RunLauncher("--play 10001", next, 395);
    ASSERT_EQ(details.status, 0) << details.log;
    ASSERT_TRUE(details.Has("Game is Win!")) << details.log;
    EXPECT_FALSE(details.Has("levelId = 10002")) << "Next must show the details, not start the level";
    const TestSupport::LauncherRun started = TestSupport::RunLauncher("--play 10001", play, 460);
    ASSERT_EQ(started.status, 0) << started.log;
    EXPECT_EQ(started.Count("levelId = 10002"), 1) << started.log;
    const std::optional<int> before = SavedEnergy(details), after = SavedEnergy(started);
    ASSERT_TRUE(before && after) << details.prefs << started.prefs;
    EXPECT_EQ(*after, *before - 1);
}

TEST(MatchRoadLauncherTest, TheVersusMenusRestartStartsAMatchWhoseClockRuns) {
    // The menu button, Restart; then the break by the keys, which strike only while the game runs: its
    // judging starts round 2 of the new match.
    const std::string script =
        "20 down 80 1006\n22 up 80 1006\n40 down 960 609\n42 up 960 609\n"
        "90 key Up\n92 key Up\n94 key Up\n100 key Space\n";
    const TestSupport::LauncherRun run = TestSupport::RunLauncher("--versus ai", script, 420);
    ASSERT_EQ(run.status, 0) << run.log;
    // In order: the menu's pause, its end with the match's restart, the new match's rounds.
    size_t at = 0;
    for (const char* line : {"Pause Game", "Resume Game", "开始游戏, playMode = PlayWithAI",
                             "OnStartRound() : round 1, player 1 plays", "OnStartRound() : round 2"}) {
        at = run.log.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << run.log;
    }
}

}  // namespace
