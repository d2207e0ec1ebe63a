#include <gtest/gtest.h>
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

/// Blocks until a file named `name` is created in the watched folder; false if the watch ends first.
bool WaitForCreation(int watch, const std::string& name) {
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(watch, buffer, sizeof buffer);
        if (n <= 0) return false;
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0 && name == event->name) return true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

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
    EXPECT_FALSE(Files::Exists(Preferences::FilePath() + ".tmp"));
}

TEST_F(PreferencesTest, ProcessKilledDuringASaveLeavesTheOldFileWhole) {
    Preferences::SetString("fgc2", "old");
    ASSERT_TRUE(Preferences::Save());
    const std::string before = *Files::ReadText(Preferences::FilePath());

    // The folder is watched before the child starts, so the creation of its first temporary file is
    // an event the parent waits for, however fast or slow the child is.
    const std::string temp = Preferences::FilePath() + ".tmp";
    const int watch = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, std::filesystem::path(temp).parent_path().c_str(), IN_CREATE), 0);

    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Saves a large store over and over until killed.
        Preferences::SetString("fgc2", "new");
        Preferences::SetString("blob", std::string(16 * 1024 * 1024, 'x'));
        for (;;) Preferences::Save();
    }
    const bool sawWrite = WaitForCreation(watch, std::filesystem::path(temp).filename().string());
    ::close(watch);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(sawWrite) << "the child never started writing";

    // Whichever save got through, the file is one whole version: the old one or a complete new one.
    LogCapture log;
    Restart();
    const std::string after = *Files::ReadText(Preferences::FilePath());
    if (after == before) {
        EXPECT_EQ(Preferences::GetString("fgc2"), "old");
    } else {
        EXPECT_EQ(Preferences::GetString("fgc2"), "new");
        EXPECT_EQ(Preferences::GetString("blob").size(), 16u * 1024 * 1024);
    }
    EXPECT_EQ(log.Count("damaged"), 0);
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
