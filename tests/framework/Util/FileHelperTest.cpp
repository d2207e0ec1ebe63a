/*
 * Writes and reads files in a temporary folder through FileHelper, then checks that each kind of
 * failure gives an empty result or false and that the main ones log their warning.
 */
#include <gtest/gtest.h>

#include "framework/Util/FileHelper.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using Game::FileHelper;

namespace {

TEST(FileHelperTest, TextWrittenIsReadBackAndReplacedOnTheNextWrite) {
    TestSupport::TempDir dir;
    const std::string path = (dir.path() / "a.txt").string();
    ASSERT_TRUE(FileHelper::WriteText("first, longer text", path));
    // Shorter than the first text on purpose: if the write did not truncate the file, the tail of
    // the old text would remain and the size would not be 6.
    ASSERT_TRUE(FileHelper::WriteText("second", path));
    EXPECT_EQ(FileHelper::ReadText(path, FileHelper::LoadType::IO), std::optional<std::string>("second"));
    auto bytes = FileHelper::ReadBytes(path, FileHelper::LoadType::IO);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->size(), 6u);
}

TEST(FileHelperTest, FailuresWarnAndGiveNothing) {
    TestSupport::TempDir dir;
    // Must exist before the first failing call, since the counts below cover what is logged from
    // here on.
    TestSupport::LogCapture log;
    const std::string missing = (dir.path() / "missing.txt").string();
    EXPECT_FALSE(FileHelper::ReadText(missing, FileHelper::LoadType::IO).has_value());
    EXPECT_EQ(log.Count(Engine::LogType::Warning,
                        "FileLoader : ReadText() failed! filePath = " + missing + ", loadType = IO"),
              1);
    EXPECT_FALSE(FileHelper::ReadBytes(missing, FileHelper::LoadType::IO).has_value());
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "FileLoader : ReadBytes() failed!"), 1);
    // The parent folder does not exist, and WriteText fails rather than creating it.
    const std::string badPath = (dir.path() / "no-such-folder" / "a.txt").string();
    EXPECT_FALSE(FileHelper::WriteText("text", badPath));
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "FileLoader : WriteText() failed! filePath = " + badPath),
              1);
    // The folder is writable here, so it is the empty text itself that is refused.
    EXPECT_FALSE(FileHelper::WriteText("", (dir.path() / "b.txt").string()));
    EXPECT_FALSE(FileHelper::ReadText("", FileHelper::LoadType::IO).has_value());
}

}  // namespace
