#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/HeadlessHost.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace Engine;
using TestSupport::LogCapture;
using TestSupport::TempDir;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Paths::SetPersistentDataPath(m_Dir.path());
        Preferences::Reload();
    }
    void TearDown() override {
        Preferences::Reload();
        Paths::SetPersistentDataPath({});
    }
    /// What a new run of the program would read: the file, not the memory of this one.
    void Restart() { Preferences::Reload(); }

    TempDir m_Dir;
};

TEST_F(PreferencesTest, ValuesSurviveARestartWithTheirKinds) {
    Preferences::SetInt("fgc3", 10016);
    Preferences::SetFloat("sensitivity", 0.75f);
    Preferences::SetString("fgc5", "10001,3,10002,1");
    Preferences::SetString("empty", "");
    Preferences::SetInt("deleted", 1);
    Preferences::DeleteKey("deleted");
    ASSERT_TRUE(Preferences::Save());

    Restart();
    EXPECT_EQ(Preferences::GetInt("fgc3"), 10016);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("sensitivity"), 0.75f);
    EXPECT_EQ(Preferences::GetString("fgc5"), "10001,3,10002,1");
    EXPECT_TRUE(Preferences::HasKey("empty"));
    EXPECT_EQ(Preferences::GetString("empty", "x"), "");
    EXPECT_FALSE(Preferences::HasKey("deleted"));
    // A key read as another kind gives the caller's default.
    EXPECT_EQ(Preferences::GetInt("fgc5", -1), -1);
    EXPECT_EQ(Preferences::GetString("fgc3", "none"), "none");
    EXPECT_FLOAT_EQ(Preferences::GetFloat("fgc3", 2.5f), 2.5f);
    EXPECT_EQ(Preferences::GetString("missing"), "");
}

TEST_F(PreferencesTest, UnsavedChangesAreNotOnDiskButTheSaverModuleWritesThem) {
    Preferences::SetInt("setting_bgm", 0);
    Restart();
    EXPECT_EQ(Preferences::GetInt("setting_bgm", 1), 1);

    {
        HeadlessHost host;
        host.engine().AddModule<PreferencesSaver>();
        Preferences::SetInt("setting_bgm", 0);
    }  // the engine's modules go at its destruction
    Restart();
    EXPECT_EQ(Preferences::GetInt("setting_bgm", 1), 0);
}

TEST_F(PreferencesTest, DeleteAllEmptiesTheFileToo) {
    Preferences::SetInt("a", 1);
    Preferences::Save();
    Preferences::DeleteAll();
    Preferences::Save();
    Restart();
    EXPECT_FALSE(Preferences::HasKey("a"));
}

TEST_F(PreferencesTest, DamagedFileGivesDefaultsOneLogLineAndIsKeptAside) {
    const std::string damaged[] = {"", "{\"fgc3\": 12", "[1, 2]", "null", "\"text\"", "\x01\x02garbage"};
    for (const std::string& content : damaged) {
        SCOPED_TRACE(testing::Message() << "content: " << content);
        Files::Delete(Preferences::FilePath() + ".bad");
        m_Dir.Put("prefs.json", content);
        Restart();
        LogCapture log;
        EXPECT_EQ(Preferences::GetInt("fgc3", 7), 7);
        EXPECT_FALSE(Preferences::HasKey("fgc3"));
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.Count("damaged"), 1);
        EXPECT_EQ(Files::ReadText(Preferences::FilePath() + ".bad"), content);

        // The next save writes a good file; the damaged copy stays where it was put.
        Preferences::SetInt("fgc3", 3);
        ASSERT_TRUE(Preferences::Save());
        Restart();
        EXPECT_EQ(Preferences::GetInt("fgc3"), 3);
        EXPECT_EQ(Files::ReadText(Preferences::FilePath() + ".bad"), content);
    }
}

TEST_F(PreferencesTest, ASecondDamagedFileDoesNotReplaceTheFirstCopy) {
    m_Dir.Put("prefs.json", "first damage {");
    Restart();
    EXPECT_FALSE(Preferences::HasKey("x"));
    m_Dir.Put("prefs.json", "second damage {");
    Restart();
    EXPECT_FALSE(Preferences::HasKey("x"));
    EXPECT_EQ(Files::ReadText(Preferences::FilePath() + ".bad"), "first damage {");
    EXPECT_EQ(Files::ReadText(Preferences::FilePath() + ".bad1"), "second damage {");
}

TEST_F(PreferencesTest, ValuesOfUnknownKindAreDroppedTheRestIsKept) {
    m_Dir.Put("prefs.json", R"({"keep": 5, "list": [1], "flag": true, "name": "x"})");
    LogCapture log;
    EXPECT_EQ(Preferences::GetInt("keep"), 5);
    EXPECT_EQ(Preferences::GetString("name"), "x");
    EXPECT_FALSE(Preferences::HasKey("list"));
    EXPECT_FALSE(Preferences::HasKey("flag"));
    EXPECT_EQ(log.Count("dropped 2"), 1);
}

TEST_F(PreferencesTest, TemporaryFileLeftByACrashDoesNotHideTheStore) {
    Preferences::SetString("fgc1", "old");
    ASSERT_TRUE(Preferences::Save());
    m_Dir.Put("prefs.json.tmp", "{\"fgc1\": \"half wri");  // a write that died before its rename
    Restart();
    EXPECT_EQ(Preferences::GetString("fgc1"), "old");
    Preferences::SetString("fgc1", "new");
    ASSERT_TRUE(Preferences::Save());
    Restart();
    EXPECT_EQ(Preferences::GetString("fgc1"), "new");
    // The saves left no temporary of their own; the crash's is removed at the next start of the game.
    EXPECT_EQ(Files::RemoveStaleTemporaries(Preferences::FilePath()), 1);
    EXPECT_EQ(Files::ListFiles(m_Dir.str(), false), std::vector<std::string>{"prefs.json"});
}

// A writer killed in the middle of a save leaves one whole version of the file, never a cut or a mix.
// The kill follows the first change the writer makes in the folder (whatever file it writes), the test
// reads what it finds afterwards, and a temporary file left behind shows the kill cut a write short.
TEST_F(PreferencesTest, ProcessKilledDuringASaveLeavesAWholeFile) {
    auto setVersion = [](char fill) {
        Preferences::SetString("fgc2", std::string(1, fill));
        Preferences::SetString("blob", std::string(3 * 1024 * 1024, fill));  // under the reading cap
    };
    setVersion('n');
    ASSERT_TRUE(Preferences::Save());
    const std::string newText = *Files::ReadText(Preferences::FilePath());
    setVersion('o');
    ASSERT_TRUE(Preferences::Save());
    const std::string oldText = *Files::ReadText(Preferences::FilePath());
    auto temporaryLeft = [this] {
        for (const std::string& name : Files::ListFiles(m_Dir.str(), false))
            if (name.rfind("prefs.json.tmp", 0) == 0) return true;
        return false;
    };

    int insideWrite = 0;
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round) {
        Files::RemoveStaleTemporaries(Preferences::FilePath());
        const int watch = ::inotify_init1(IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ASSERT_GE(::inotify_add_watch(watch, m_Dir.path().c_str(), IN_CREATE | IN_MODIFY), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The other version first, so every save changes the file; alternate until killed.
            for (char fill = round % 2 ? 'o' : 'n';; fill = fill == 'n' ? 'o' : 'n') {
                setVersion(fill);
                Preferences::Save();
            }
        }
        pollfd event{watch, POLLIN, 0};
        const bool wrote = ::poll(&event, 1, 60'000) == 1;  // a guard only: the child writes at once
        ::kill(child, SIGKILL);
        ::close(watch);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_TRUE(wrote) << "the child never wrote";

        // A temporary file still there means the kill cut a write short.
        insideWrite += temporaryLeft();
        const std::string after = *Files::ReadText(Preferences::FilePath());
        EXPECT_TRUE(after == oldText || after == newText)
            << "round " << round << ": the file holds " << after.size() << " bytes";
        LogCapture log;
        Restart();
        EXPECT_EQ(Preferences::GetString("blob").size(), 3u * 1024 * 1024);
        EXPECT_EQ(log.Count("damaged"), 0);
    }
    EXPECT_GT(insideWrite, 0) << "no kill landed inside a write; the test proved nothing";
}

TEST_F(PreferencesTest, FollowsAChangeOfDataFolderAfterReload) {
    Preferences::SetInt("a", 1);
    Preferences::Save();
    TempDir other;
    Paths::SetPersistentDataPath(other.path());
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(Preferences::FilePath(), other / "prefs.json");
}

}  // namespace
