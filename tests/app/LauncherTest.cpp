// The launcher itself, run as the player would start it: three runs on one data folder (first run,
// second run, damaged save file), each reaching the lobby, with the run log of each telling its path.
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "data/DataTestSupport.h"

namespace {

class LauncherTest : public ::testing::Test {
protected:
    std::filesystem::path Launcher() const {
        return std::filesystem::path(POOL_TEST_BUILD_DIR) / "app" / "pool";
    }

    /// One run of 90 frames (3 s at the game's 30 frames per second); returns its run log.
    std::string Run() {
        for (const auto& old : LogFiles()) std::filesystem::remove(old);
        const std::string command = "\"" + Launcher().string() + "\" --data-dir \"" + dir.str() +
                                    "\" --frames 90 --width 320 --height 180 > \"" + dir.str() +
                                    "/out.txt\" 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << DataTest::ReadFile(dir.path() / "out.txt");
        auto logs = LogFiles();
        return logs.size() == 1 ? DataTest::ReadFile(logs[0]) : std::string();
    }
    std::vector<std::filesystem::path> LogFiles() const {
        std::vector<std::filesystem::path> files;
        if (std::filesystem::exists(dir.path() / "ZorIdurLog"))
            for (const auto& e : std::filesystem::directory_iterator(dir.path() / "ZorIdurLog"))
                files.push_back(e.path());
        return files;
    }
    static bool Has(const std::string& log, const char* line) { return log.find(line) != std::string::npos; }
    /// The quit save's line is the run log's last: the log is closed after the save worker is joined.
    static bool EndsWithTheQuitSave(const std::string& log) {
        const std::string last = "fecazl/plca.txt write suc\n";
        return log.size() >= last.size() && log.compare(log.size() - last.size(), last.size(), last) == 0;
    }

    DataTest::TempDir dir;
};

TEST_F(LauncherTest, FirstRunSecondRunAndDamagedSaveReachTheLobby) {
    ASSERT_TRUE(std::filesystem::exists(Launcher())) << Launcher();
    const auto save = dir.path() / "fecazl" / "plca.txt";

    std::string first = Run();
    EXPECT_TRUE(Has(first, "GameMgr : StartGame() : first run"));
    EXPECT_TRUE(Has(first, "LobbyScene : OnSceneStart()"));
    ASSERT_TRUE(std::filesystem::exists(save));
    EXPECT_GT(std::filesystem::file_size(save), 0u);
    EXPECT_TRUE(EndsWithTheQuitSave(first)) << first;

    std::string second = Run();
    EXPECT_TRUE(Has(second, "PlayerInfo : onReceive() : the profile is restored from the save file"));
    EXPECT_TRUE(Has(second, "LobbyScene : OnSceneStart()"));
    EXPECT_TRUE(EndsWithTheQuitSave(second)) << second;

    DataTest::WriteFile(save, "damaged");
    std::string third = Run();
    EXPECT_TRUE(Has(third, "Data is destroyed. Reload data now!"));
    EXPECT_TRUE(Has(third, "LobbyScene : OnSceneStart()"));
    EXPECT_NE(DataTest::ReadFile(save), "damaged");  // whole again after the quit save
    EXPECT_TRUE(EndsWithTheQuitSave(third)) << third;
}

}  // namespace
