#include <gtest/gtest.h>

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
    EXPECT_FALSE(Files::Exists(file + ".tmp"));
    EXPECT_FALSE(Files::WriteAtomically(dir / "no/such/folder/x", "x"));
    EXPECT_EQ(Files::ReadText(dir / "missing"), std::nullopt);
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

}  // namespace
