#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Files.h"
#include "support/TempDir.h"

using namespace Engine;
using TestSupport::TempDir;

namespace {

TEST(FilesTest, WriteAtomicallyReplacesWholeAndLeavesNoTemporary) {
    TempDir dir;
    const std::string file = dir / "plca.txt";
    ASSERT_TRUE(Files::WriteAtomically(file, "first version"));
    ASSERT_TRUE(Files::WriteAtomically(file, "2nd"));
    EXPECT_EQ(Files::ReadText(file), "2nd");
    EXPECT_EQ(Files::ListFiles(dir.str(), false), std::vector<std::string>{"plca.txt"});  // no temporary
    EXPECT_FALSE(Files::WriteAtomically(dir / "no/such/folder/x", "x"));
    EXPECT_EQ(Files::ReadText(dir / "missing"), std::nullopt);
}

// Two writers of one file (two copies of the game, or two threads) each write a temporary of its own:
// the file always holds one whole text, never one writer's text with the tail of the other's.
TEST(FilesTest, ConcurrentAtomicWritesNeverMix) {
    TempDir dir;
    const std::string file = dir / "plca.txt";
    const std::string a(256 << 10, 'a'), b(128 << 10, 'b');
    std::atomic<int> done{0};
    std::atomic<int> failures{0};
    auto writer = [&](const std::string& text) {
        for (int i = 0; i < 40; ++i) failures += !Files::WriteAtomically(file, text);
        ++done;
    };
    std::thread first(writer, a), second(writer, b);
    int reads = 0;
    while (done < 2) {
        if (std::optional<std::string> now = Files::ReadText(file)) {
            ++reads;
            EXPECT_TRUE(*now == a || *now == b) << now->size() << " bytes";
        }
    }
    first.join();
    second.join();
    EXPECT_GT(reads, 0);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(Files::ListFiles(dir.str(), false), std::vector<std::string>{"plca.txt"});
}

TEST(FilesTest, SizeCapsReadsAndStaleTemporariesAreRemoved) {
    TempDir dir;
    const std::string file = dir / "plca.txt";
    ASSERT_TRUE(Files::WriteAtomically(file, "0123456789"));
    EXPECT_EQ(Files::Size(file), 10);
    EXPECT_EQ(Files::Size(dir / "missing"), std::nullopt);
    EXPECT_EQ(Files::ReadText(file, 10), "0123456789");
    EXPECT_EQ(Files::ReadText(file, 9), std::nullopt);
    EXPECT_EQ(Files::ReadBytes(file, 9), std::nullopt);
    // What a crash in the middle of writes leaves: temporaries of the old and the new form.
    for (const char* left : {"plca.txt.tmp", "plca.txt.tmp.Ab12Cd", "plca.txt.tmp.Xy34Zw"})
        ASSERT_TRUE(Files::Write(dir / left, "cut", 3));
    // Not temporaries of this file.
    for (const char* other : {"plca.txt.bad", "plca.txt.tmp.toolong1", "prefs.json.tmp.Ab12Cd"})
        ASSERT_TRUE(Files::Write(dir / other, "x", 1));
    EXPECT_EQ(Files::RemoveStaleTemporaries(file), 3);
    EXPECT_EQ(Files::ListFiles(dir.str(), false),
              (std::vector<std::string>{"plca.txt", "plca.txt.bad", "plca.txt.tmp.toolong1",
                                        "prefs.json.tmp.Ab12Cd"}));
}

TEST(FilesTest, FoldersTruncateDeleteAndListing) {
    TempDir dir;
    ASSERT_TRUE(Files::CreateDirectories(dir / "a/b"));
    dir.Put("a/b/z.wav", "1");
    dir.Put("a/y.txt", "22");
    dir.Put("a/x", "333");
    EXPECT_EQ(Files::ListFiles(dir / "a", true), (std::vector<std::string>{"b/z.wav", "x", "y.txt"}));
    EXPECT_EQ(Files::ListFiles(dir / "a", false), (std::vector<std::string>{"x", "y.txt"}));
    EXPECT_TRUE(Files::Truncate(dir / "a/x"));
    EXPECT_EQ(Files::ReadText(dir / "a/x"), "");
    EXPECT_TRUE(Files::Delete(dir / "a/x"));
    EXPECT_FALSE(Files::Exists(dir / "a/x"));
    EXPECT_TRUE(Files::Delete(dir / "a/x"));  // already gone counts as done
}

TEST(FilesTest, StemAndExtension) {
    struct Case {
        const char *path, *stem, *ext;
    };
    const Case cases[] = {
        {"Audio/Hit_1 #1.wav", "Hit_1 #1", ".wav"},
        {"Data/Globaldata", "Globaldata", ""},
        {"Data/Levelinfo.bytes", "Levelinfo", ".bytes"},
        {"a.b/c", "c", ""},
        {".hidden", ".hidden", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Files::Stem(c.path), c.stem) << c.path;
        EXPECT_EQ(Files::Extension(c.path), c.ext) << c.path;
    }
}

// One copy of the game per data folder: a second lock on a folder in use is refused, and the folder is
// free again once the first is released.
TEST(DataFolderLockTest, SecondLockOnAFolderInUseIsRefusedUntilTheFirstIsReleased) {
    TempDir dir;
    std::string error;
    std::optional<DataFolderLock> first = DataFolderLock::Acquire(dir.str(), error);
    ASSERT_TRUE(first) << error;
    EXPECT_FALSE(DataFolderLock::Acquire(dir.str(), error));
    EXPECT_EQ(error, "the data folder " + dir.str() + " is in use by another copy of the game");
    first.reset();
    EXPECT_TRUE(DataFolderLock::Acquire(dir.str(), error)) << error;
    EXPECT_FALSE(DataFolderLock::Acquire(dir / "no/such/folder", error));
    EXPECT_NE(error.find("cannot make the lock file"), std::string::npos) << error;
}

}  // namespace
