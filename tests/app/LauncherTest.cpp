// The launcher itself, run as the player would start it: three runs on one data folder (first run,
// second run, damaged save file), each reaching the lobby, with the run log of each telling its path;
// runs under a file-size limit, two copies on one data folder, a package without its sounds.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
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
    static bool Has(const std::string& log, const std::string& line) {
        return log.find(line) != std::string::npos;
    }
    /// The quit save's line is the run log's last: the log is closed after the save worker is joined.
    static bool EndsWithTheQuitSave(const std::string& log) {
        const std::string last = "fecazl/plca.txt write suc\n";
        return log.size() >= last.size() && log.compare(log.size() - last.size(), last.size(), last) == 0;
    }

    /// Starts the launcher with `arguments` in the background, its output to `output`, under a file-size
    /// limit of `fileSizeKiB` KiB (-1: none; the output file itself is written outside the limit). The
    /// child's id; its exit status is the launcher's.
    pid_t Spawn(const std::string& arguments, const std::filesystem::path& output, int fileSizeKiB = -1,
                const std::string& environment = "") {
        const std::string limit = fileSizeKiB >= 0 ? "ulimit -f " + std::to_string(fileSizeKiB) + "; " : "";
        const std::string command = "( " + limit + environment + " exec \"" + Launcher().string() + "\" " +
                                    arguments + " ) 2>&1 | cat > \"" + output.string() +
                                    "\"; exit ${PIPESTATUS[0]}";
        const pid_t child = ::fork();
        if (child == 0) {
            ::execl("/bin/bash", "bash", "-c", command.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        return child;
    }
    /// Waits for the child; its exit status, or -1 when a signal ended it.
    static int Wait(pid_t child) {
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    /// Until a running copy of the game holds the lock of `folder` (false after 60 s).
    static bool WaitUntilLocked(const std::filesystem::path& folder) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < until) {
            const int fd = ::open((folder / "pool.lock").c_str(), O_RDONLY | O_CLOEXEC);
            if (fd >= 0) {
                const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
                ::close(fd);  // releases it again when this test took it
                if (held) return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    static std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
            names.push_back(std::filesystem::relative(e.path(), folder).string());
        std::sort(names.begin(), names.end());
        return names;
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

// Under a file-size limit a write past it fails instead of ending the game: the run reports it and ends
// normally, the previous save stays whole, and no temporary or write-check file is left behind. With
// no room at all the data folder is refused at start.
TEST_F(LauncherTest, FileSizeLimitReportsTheFailedWriteAndKeepsThePreviousSave) {
    const auto save = dir.path() / "fecazl" / "plca.txt";
    Run();  // a first run makes the files
    // A profile whose save is larger than the limit: 24 won levels.
    Game::Json::Value profile = ReadSave(save);
    Game::Json::Value passes = Game::Json::Value::array();
    for (int id = 10001; id <= 10024; ++id) passes.push_back({{"PassLvID", id}, {"PassLvStar", 3}});
    profile["mPlayerPassInfoSave"] = passes;
    profile["mPlayerPassLvMax"] = "10024";
    WriteSave(save, profile);
    const std::string before = DataTest::ReadFile(save);
    ASSERT_GT(before.size(), 1024u);
    for (const auto& old : LogFiles()) std::filesystem::remove(old);

    struct Case {
        const char* name;
        int limitKiB;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {"1 KiB", 1, 0, "the save could not be written to "},
        {"no room at all", 0, 2, "cannot write in it: File too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto output = dir.path() / "out.txt";
        const pid_t child =
            Spawn("--data-dir \"" + dir.str() + "\" --unpaced --frames 90 --width 320 --height 180", output,
                  c.limitKiB);
        EXPECT_EQ(Wait(child), c.status) << DataTest::ReadFile(output);
        const std::string text = DataTest::ReadFile(output);
        EXPECT_TRUE(Has(text, c.message)) << text;
        EXPECT_EQ(DataTest::ReadFile(save), before);  // the previous save, whole
        for (const std::string& name : FilesIn(dir.path())) {
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
            EXPECT_EQ(name.find("write-check"), std::string::npos) << name;
        }
    }
    // Without the limit the next run reads the kept save back.
    std::string next = Run();
    EXPECT_TRUE(Has(next, "the profile is restored from the save file")) << next;
    EXPECT_EQ(ReadSave(save)["mPlayerPassInfoSave"], passes);
}

// A second copy of the game on a data folder in use is refused before it touches a file, and the first
// copy goes on to save its win.
TEST_F(LauncherTest, SecondCopyOnAFolderInUseIsRefusedAndTheFirstCopysWinIsSaved) {
    // The round opens aimed at the black, which lies straight before a corner: 0.8 power, then strike.
    const auto script = dir.path() / "win.txt";
    std::ofstream(script) << "30 key Up\n32 key Up\n34 key Space\n";
    const auto data = dir.path() / "data";
    const auto firstOutput = dir.path() / "first.txt", secondOutput = dir.path() / "second.txt";
    const std::string common = "--data-dir \"" + data.string() + "\" --width 320 --height 180";
    const pid_t first =
        Spawn(common + " --play 10001 --input \"" + script.string() + "\" --frames 200", firstOutput);
    ASSERT_TRUE(WaitUntilLocked(data)) << DataTest::ReadFile(firstOutput);
    const pid_t second = Spawn(common + " --frames 30", secondOutput);
    EXPECT_EQ(Wait(second), 2);
    EXPECT_TRUE(Has(DataTest::ReadFile(secondOutput), "is in use by another copy of the game"))
        << DataTest::ReadFile(secondOutput);
    EXPECT_EQ(Wait(first), 0) << DataTest::ReadFile(firstOutput);
    ASSERT_TRUE(Has(DataTest::ReadFile(firstOutput), "Game is Win!")) << DataTest::ReadFile(firstOutput);
    Game::Json::Value saved = ReadSave(data / "fecazl" / "plca.txt");
    ASSERT_EQ(saved["mPlayerPassInfoSave"].size(), 1u) << saved.dump();
    EXPECT_EQ(saved["mPlayerPassInfoSave"][0]["PassLvID"], 10001);
    EXPECT_EQ(saved["mPlayerPassLvMax"], "10001");
    // The second copy wrote nothing: the level starter of the first keeps no run log, so a run log
    // would be the second's.
    EXPECT_FALSE(std::filesystem::exists(data / "ZorIdurLog")) << "the second copy started a run log";
    // Once the first copy has ended, the folder is free again.
    EXPECT_EQ(Start(data.string()), 0) << DataTest::ReadFile(dir.path() / "out.txt");
}

// A package without its sounds still starts, and the run says which folder is missing.
TEST_F(LauncherTest, MissingAudioFolderIsAWarningThatNamesIt) {
    const auto package = dir.path() / "package";
    std::filesystem::create_directories(package);
    const std::filesystem::path shipped = std::filesystem::path(POOL_TEST_BUILD_DIR) / "package";
    for (const auto& entry : std::filesystem::directory_iterator(shipped))
        if (entry.path().filename() != "Audio")
            std::filesystem::create_directory_symlink(entry.path(), package / entry.path().filename());
    const auto output = dir.path() / "out.txt";
    const pid_t child = Spawn("--data-dir \"" + (dir.path() / "data").string() +
                                  "\" --unpaced --frames 60 --width 320 --height 180",
                              output, -1, "POOL_PACKAGE_DIR=\"" + package.string() + "\"");
    EXPECT_EQ(Wait(child), 0) << DataTest::ReadFile(output);
    const std::string text = DataTest::ReadFile(output);
    EXPECT_TRUE(Has(text, "[warning] Resources.LoadAll: the resource folder " + (package / "Audio").string() +
                              " is missing"))
        << text;
    EXPECT_TRUE(Has(text, "LobbyScene : OnSceneStart()")) << text;
}

}  // namespace
