/*
 * Follows messages from the engine's log calls, on the main thread and on workers, into the file
 * of the run. Asking for the CueLog instance creates the log object and starts the capture, so the
 * tests do this before they log anything. They note the file's path while the object exists, then
 * destroy it, which flushes the queue, and search the text for what was logged.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "engine/core/HeadlessHost.h"
#include "engine/platform/Paths.h"
#include "framework/Log/CueLog.h"
#include "framework/Log/RunLogFixture.h"
#include "framework/Singleton/SingletonRegistry.h"
#include "support/TempDir.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Counts matches that do not overlap, as the search resumes behind each hit: "aa" occurs twice in
// "aaaa". The part must not be empty, or the position would never advance.
int Occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

/// The run log on a headless engine with a temporary persistent data folder.
class CueLogTest : public FrameworkTest::RunLogFixture {
protected:
    /// Ends the run: the log's object is destroyed with the engine, which writes what is queued.
    std::string EndRun() {
        host->engine().Shutdown();
        return ReadAll(path);
    }

    // Must be set while the log object is alive, because EndRun destroys the object before it
    // reads the file.
    std::string path;
};

TEST_F(CueLogTest, MakesItsObjectAndTheRunsFileUnderThePersistentData) {
    CueLog* log = CueLog::Instance();
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->sceneObject().name(), "[CueLog]");
    EXPECT_TRUE(log->sceneObject().keptAcrossLoads());
    path = log->logFilePath();
    // A search backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(path.rfind(data.str() + "/ZorIdurLog/ZorIdur", 0), 0u) << path;
    EXPECT_TRUE(std::regex_match(path, std::regex(R"(.*/ZorIdur\d+\.txt$)"))) << path;
}

TEST_F(CueLogTest, EveryMessageFromEveryThreadIsWrittenExactlyOnce) {
    path = CueLog::Instance()->logFilePath();
    Engine::Log::Info("main info");
    Engine::Log::Warning("main warning");
    Engine::Log::Write(Engine::LogType::Assert, "main assertion");
    std::vector<std::thread> workers;
    for (int t = 0; t < 3; ++t) {
        workers.emplace_back([t] {
            for (int i = 0; i < 50; ++i)
                Engine::Log::Info("worker " + std::to_string(t) + " line " + std::to_string(i));
        });
    }
    for (auto& w : workers) w.join();
    const std::string text = EndRun();
    for (const char* line : {"\tmain info\n", "\tmain warning\n", "\tmain assertion\n"})
        EXPECT_EQ(Occurrences(text, line), 1) << line;
    for (int t = 0; t < 3; ++t)
        for (int i = 0; i < 50; ++i)
            EXPECT_EQ(
                Occurrences(text, "\tworker " + std::to_string(t) + " line " + std::to_string(i) + "\n"), 1);
    EXPECT_EQ(Occurrences(text, std::string(117, '-')), 0) << "warnings and assertions are not framed";
}

TEST_F(CueLogTest, ErrorsAndExceptionsOnAnyThreadAreFramedWithTheirTrace) {
    path = CueLog::Instance()->logFilePath();
    Engine::Log::Write(Engine::LogType::Error, "main error", "main trace line\n");
    // Joined at once, so the exception has been logged before the run ends.
    std::thread([] {
        Engine::Log::Write(Engine::LogType::Exception, "worker exception", "worker trace\n");
    }).join();
    const std::string text = EndRun();
    const std::string dashes(117, '-');
    // The pattern ties message, blank line and trace to the dashes around them, so a line from
    // another thread inside the frame would fail the test.
    const std::regex mainFrame(dashes + R"(\n[^\n]+\tmain error\n\nmain trace line\n)" + dashes + "\n");
    const std::regex workerFrame(dashes + R"(\n[^\n]+\tworker exception\n\nworker trace\n)" + dashes + "\n");
    EXPECT_TRUE(std::regex_search(text, mainFrame)) << text;
    EXPECT_TRUE(std::regex_search(text, workerFrame)) << text;
    EXPECT_EQ(Occurrences(text, "main error"), 1);
    EXPECT_EQ(Occurrences(text, "worker exception"), 1);
}

TEST_F(CueLogTest, NothingIsCapturedAfterTheLogIsDestroyed) {
    CueLog* log = CueLog::Instance();
    path = log->logFilePath();
    Engine::Log::Info("before");
    // Destroys the object on the spot, not at the end of a frame, so the next message already
    // finds no log. The file is complete by then and can be read with the engine still running.
    host->engine().DestroyImmediate(&log->sceneObject());
    Engine::Log::Info("after");
    const std::string text = ReadAll(path);
    // Finding "before" also proves that the file was read; a missing file gives an empty text, in
    // which "after" would be absent anyway.
    EXPECT_EQ(Occurrences(text, "before"), 1);
    EXPECT_EQ(Occurrences(text, "after"), 0);
    // Looks without creating; Instance() is no use here, as it makes the log when there is none.
    EXPECT_EQ(CueLog::InstanceNotAutoCreate(), nullptr);
}

TEST(CueLogLevelTest, EngineTypesMapToLevels) {
    EXPECT_EQ(CueLog::LevelOf(Engine::LogType::Log), CueLog::LogLevel::LOG);
    EXPECT_EQ(CueLog::LevelOf(Engine::LogType::Warning), CueLog::LogLevel::WARNING);
    EXPECT_EQ(CueLog::LevelOf(Engine::LogType::Assert), CueLog::LogLevel::ASSERT);
    EXPECT_EQ(CueLog::LevelOf(Engine::LogType::Error), CueLog::LogLevel::ERROR);
    // Exceptions have no level of their own: they share ERROR and so get the same frame with a
    // trace.
    EXPECT_EQ(CueLog::LevelOf(Engine::LogType::Exception), CueLog::LogLevel::ERROR);
}

}  // namespace
