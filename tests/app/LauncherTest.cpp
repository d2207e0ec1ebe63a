// The launcher itself, run as the player would start it: three runs on one data folder (first run,
// second run, damaged save file), each reaching the lobby, with the run log of each telling its path.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "data/DataMaster.h"
#include "data/DataTestSupport.h"

namespace {

class LauncherTest : public ::testing::Test {
protected:
    std::filesystem::path Launcher() const {
        return std::filesystem::path(POOL_TEST_BUILD_DIR) / "app" / "pool";
    }

    /// The exit status of an unpaced run of `frames` frames (90: 3 s at the game's 30 frames per second)
    /// on `dataDir`; standard output and error go to out.txt in the test's folder.
    int Start(const std::string& dataDir, int frames = 90) {
        const std::string command = "\"" + Launcher().string() + "\" --data-dir \"" + dataDir +
                                    "\" --unpaced --frames " + std::to_string(frames) +
                                    " --width 320 --height 180 > \"" + dir.str() + "/out.txt\" 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    /// One run on the test's folder; returns its run log.
    std::string Run() {
        for (const auto& old : LogFiles()) std::filesystem::remove(old);
        EXPECT_EQ(Start(dir.str()), 0) << DataTest::ReadFile(dir.path() / "out.txt");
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

// Unpaced, a frame still lasts 1/30 s of game and waiting time: the entry screen's 1.5 s of waits
// take 45 frames however fast they are made, so 40 frames stay before the lobby and 60 reach it.
TEST_F(LauncherTest, UnpacedFramesKeepTheEntryWaitsInFrames) {
    for (const auto& [frames, lobby] : {std::pair{40, false}, std::pair{60, true}}) {
        SCOPED_TRACE(frames);
        std::filesystem::remove_all(dir.path() / "run");
        ASSERT_EQ(Start((dir.path() / "run").string(), frames), 0);
        const std::string out = DataTest::ReadFile(dir.path() / "out.txt");
        EXPECT_TRUE(Has(out, "the profile and the level layouts are ready")) << out;
        EXPECT_EQ(Has(out, "LobbyScene : OnSceneStart()"), lobby) << out;
    }
}

/// The save file as the game reads it (unscrambled and parsed).
Game::Json::Value ReadSave(const std::filesystem::path& path) {
    std::string text = DataTest::ReadFile(path);
    std::vector<uint8_t> bytes(text.begin(), text.end());
    Game::DataMaster::Nuke(bytes);
    return Game::Json::Parse(std::string(bytes.begin(), bytes.end()));
}

void WriteSave(const std::filesystem::path& path, const Game::Json::Value& save) {
    std::string text = Game::Json::Dump(save);
    std::vector<uint8_t> bytes(text.begin(), text.end());
    Game::DataMaster::Nuke(bytes);
    DataTest::WriteFile(path, std::string(bytes.begin(), bytes.end()));
}

// A save file emptied by a crashing disk must not cost the player the progress the backup still holds.
TEST_F(LauncherTest, EmptiedSaveIsRestoredFromTheBackupWithCoinsAndPasses) {
    const auto save = dir.path() / "fecazl" / "plca.txt";
    Run();  // a first run makes the files
    Game::Json::Value profile = ReadSave(save);
    profile["mPlayerHealth"] = Game::Masked::ToText(1234);
    profile["mPlayerPassLvMax"] = "10002";
    profile["mPlayerPassInfoSave"] = Game::Json::Value::array(
        {{{"PassLvID", 10001}, {"PassLvStar", 3}}, {{"PassLvID", 10002}, {"PassLvStar", 2}}});
    WriteSave(save, profile);
    std::string second = Run();  // restores it, and its quit save writes the backup too
    ASSERT_TRUE(Has(second, "the profile is restored from the save file"));

    DataTest::WriteFile(save, "");
    std::string third = Run();
    EXPECT_TRUE(Has(third, "restoring from the backup")) << third;
    EXPECT_TRUE(Has(third, "LobbyScene : OnSceneStart()"));
    EXPECT_FALSE(Has(third, "first run"));
    Game::Json::Value after = ReadSave(save);  // written again at quit, from the restored profile
    EXPECT_EQ(after["mPlayerHealth"], Game::Masked::ToText(1234));
    EXPECT_EQ(after["mPlayerPassLvMax"], "10002");
    EXPECT_EQ(after["mPlayerPassInfoSave"], profile["mPlayerPassInfoSave"]);
}

// A folder the game cannot write in would lose every save of the run: refused at start.
TEST_F(LauncherTest, DataFolderThatCannotBeWrittenIsRefused) {
    std::vector<std::string> folders = {"/proc"};  // read-only even for the superuser
    const auto readOnly = dir.path() / "read-only";
    std::filesystem::create_directories(readOnly);
    ::chmod(readOnly.c_str(), 0555);
    if (::geteuid() != 0) folders.push_back(readOnly.string());  // the superuser may write there anyway
    for (const std::string& folder : folders) {
        SCOPED_TRACE(folder);
        EXPECT_EQ(Start(folder), 2);
        EXPECT_TRUE(Has(DataTest::ReadFile(dir.path() / "out.txt"), "cannot use --data-dir"));
    }
    ::chmod(readOnly.c_str(), 0755);
}

}  // namespace
