/*
 * Checks the run log writer by the files it leaves on disk. Callers queue entries and a writer
 * thread puts them into the file, so the tests read a file only after the output has been
 * destroyed. Each test works in its own temporary folder and passes in the time of the run, which
 * fixes the file name beforehand. Expected line numbers follow from the layout: a plain entry
 * takes one line, an error a frame of several.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "framework/Log/CueFileLogOutput.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

// std::tm counts years from 1900 and months from 0, so 2024 and 3 are stored as 124 and 2. The
// other values go in unchanged.
std::tm MakeTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

// Binary mode hands over the bytes as written, so the checks for control characters see the real
// content. A file that can't be opened reads as an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Empty lines inside the text are kept, but a final line break adds no extra one: "a\n\nb\n" gives
// "a", "" and "b".
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// The time and tab that begin an entry's message line. Frame dashes, blank lines and trace lines
// do not match, which lets the tests tell entries from their surroundings.
const std::regex kTimeTab(R"(^\d\d/\d\d/\d{4} \d\d:\d\d:\d\d\t)");

TEST(CueFileLogOutputTest, FileNamesAreZeroPaddedSoTwoTimesNeverShareOne) {
    EXPECT_EQ(CueFileLogOutput::FileNameFor(MakeTime(2024, 3, 5, 7, 8, 9)), "ZorIdur20240305070809");
    EXPECT_EQ(CueFileLogOutput::FileNameFor(MakeTime(2024, 12, 31, 23, 59, 0)), "ZorIdur20241231235900");
    // Without padding both would be "ZorIdur20241111123".
    EXPECT_NE(CueFileLogOutput::FileNameFor(MakeTime(2024, 1, 11, 1, 2, 3)),
              CueFileLogOutput::FileNameFor(MakeTime(2024, 11, 1, 1, 2, 3)));
    TestSupport::TempDir dir;
    CueFileLogOutput output(dir.str(), MakeTime(2024, 3, 5, 7, 8, 9));
    EXPECT_EQ(output.filePath(), dir.str() + "/ZorIdurLog/ZorIdur20240305070809.txt");
    EXPECT_TRUE(std::filesystem::exists(output.filePath()));
}

TEST(CueFileLogOutputTest, OnlyTheNewestRunLogsAreKept) {
    namespace fs = std::filesystem;
    TestSupport::TempDir dir;
    const fs::path folder = dir.path() / "ZorIdurLog";
    fs::create_directories(folder);
    // Fifteen earlier runs, the oldest first (older names without padding among them), and a file of
    // another kind that is no run log.
    const auto now = fs::file_time_type::clock::now();
    // Run 0 is dated 100 hours back and run 14 only 86, so a higher run number means a newer file.
    // The dates are set by hand because files made in one loop would be nearly the same age.
    for (int run = 0; run < 15; ++run) {
        const fs::path file = folder / ("ZorIdur" + std::to_string(2020 + run) + "11.txt");
        std::ofstream(file) << "run " << run;
        fs::last_write_time(file, now - std::chrono::hours(100 - run));
    }
    // This file is newer than the fifteen runs, yet it must neither be deleted nor take up one of
    // the places for run logs.
    std::ofstream(folder / "notes.txt") << "kept";
    std::string current;
    {
        CueFileLogOutput output(dir.str(), MakeTime(2024, 3, 5, 7, 8, 9));
        current = output.filePath();
    }
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    // This run's file and the nine newest earlier ones (runs 6 to 14).
    std::vector<std::string> expected = {"ZorIdur20240305070809.txt", "notes.txt"};
    // Ten run logs remain in all: the current one and runs 6 to 14. Runs 0 to 5 are removed.
    for (int run = 6; run < 15; ++run) expected.push_back("ZorIdur" + std::to_string(2020 + run) + "11.txt");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
    EXPECT_EQ(fs::path(current).filename(), "ZorIdur20240305070809.txt");
}

TEST(CueFileLogOutputTest, PlainLinesAreSingleAndErrorsAreFramed) {
    TestSupport::TempDir dir;
    std::string path;
    {
        CueFileLogOutput output(dir.str(), MakeTime(2024, 3, 5, 7, 8, 9));
        path = output.filePath();
        output.Log({"an info", "", CueLogLevel::LOG});
        output.Log({"a warning", "", CueLogLevel::WARNING});
        output.Log({"an assertion", "", CueLogLevel::ASSERT});
        output.Log({"it broke", "frame one\nframe two\n", CueLogLevel::ERROR});
        output.Log({"after", "", CueLogLevel::LOG});
    }  // destruction writes what is queued and joins the writer
    const std::vector<std::string> lines = SplitLines(ReadAll(path));
    const std::string dashes(117, '-');
    // Three plain lines, six for the framed error and one more plain line make ten. The check is
    // an ASSERT because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(lines.size(), 10u);
    auto body = [&](size_t i) { return std::regex_replace(lines[i], kTimeTab, ""); };
    // In the frame only the message line carries a time; index 4 is that line and index 3 the
    // dashes above it.
    for (size_t i : {0u, 1u, 2u, 4u, 9u}) EXPECT_TRUE(std::regex_search(lines[i], kTimeTab)) << lines[i];
    EXPECT_EQ(body(0), "an info");
    EXPECT_EQ(body(1), "a warning");
    EXPECT_EQ(body(2), "an assertion");
    EXPECT_EQ(lines[3], dashes);
    EXPECT_EQ(body(4), "it broke");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], "frame one");
    EXPECT_EQ(lines[7], "frame two");
    EXPECT_EQ(lines[8], dashes);
    EXPECT_EQ(body(9), "after");
}

TEST(CueFileLogOutputTest, ErrorWithoutTraceStillHasItsLine) {
    TestSupport::TempDir dir;
    std::string path;
    {
        CueFileLogOutput output(dir.str(), MakeTime(2024, 3, 5, 7, 8, 9));
        path = output.filePath();
        output.Log({"bad", "", CueLogLevel::ERROR});
    }
    const auto lines = SplitLines(ReadAll(path));
    // Dashes, message, blank line, an empty line where the trace would be, and dashes: the frame
    // keeps its shape when the trace is empty.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], std::string(117, '-'));
}

TEST(CueFileLogOutputTest, ASecondRunWithTheSameNameAppends) {
    TestSupport::TempDir dir;
    std::string path;
    for (const char* text : {"first run", "second run"}) {
        // Both rounds use the same time and therefore the same file. The first output is destroyed
        // at the end of its round, so the second opens a finished file and must add to it, not
        // truncate it.
        CueFileLogOutput output(dir.str(), MakeTime(2024, 1, 11, 1, 1, 1));
        path = output.filePath();
        output.Log({text, "", CueLogLevel::LOG});
    }
    const auto lines = SplitLines(ReadAll(path));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("first run"), std::string::npos);
    EXPECT_NE(lines[1].find("second run"), std::string::npos);
}

TEST(CueFileLogOutputTest, EveryThreadsLinesAreWrittenOnceInTheirOrder) {
    TestSupport::TempDir dir;
    constexpr int kThreads = 4;
    constexpr int kLines = 500;
    std::string path;
    {
        CueFileLogOutput output(dir.str(), MakeTime(2024, 3, 5, 7, 8, 9));
        path = output.filePath();
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&output, t] {
                for (int i = 0; i < kLines; ++i)
                    output.Log({"t" + std::to_string(t) + " n" + std::to_string(i), "", CueLogLevel::LOG});
            });
        }
        // The threads hold a reference to the output, so they must end before the scope destroys
        // it.
        for (auto& thread : threads) thread.join();
    }
    // Holds the number expected next from each thread. Lines of different threads may mix freely,
    // but within one thread a repeat or a gap breaks the match: after n0 and n1 only n2 is
    // accepted. Lines lost at the very end leave no gap, so the total is checked as well.
    std::vector<int> next(kThreads, 0);
    int total = 0;
    const std::regex entry(R"(\tt(\d+) n(\d+)$)");
    for (const std::string& line : SplitLines(ReadAll(path))) {
        std::smatch m;
        ASSERT_TRUE(std::regex_search(line, m, entry)) << line;
        int t = std::stoi(m[1]), n = std::stoi(m[2]);
        EXPECT_EQ(n, next[t]) << "thread " << t << " out of order or repeated";
        next[t] = n + 1;
        ++total;
    }
    EXPECT_EQ(total, kThreads * kLines);
}

TEST(CueFileLogOutputTest, UnopenableFileDropsEntriesAndSaysHowManyOnce) {
    TestSupport::TempDir dir;
    // A plain file where the log folder should be: the folder cannot be made.
    std::ofstream(dir.path() / "ZorIdurLog") << "in the way";
    TestSupport::LogCapture log;
    {
        CueFileLogOutput output(dir.str(), MakeTime(2024, 3, 5, 7, 8, 9));
        EXPECT_FALSE(output.isRunning());
        // The failure is reported as soon as the output is constructed, and the object stays
        // usable: Log only counts what it drops.
        EXPECT_EQ(log.Count(Engine::LogType::Error, "CueFileLogOutput()"), 1);
        for (int i = 0; i < 1000; ++i) output.Log({"lost", "", CueLogLevel::LOG});
        EXPECT_EQ(output.droppedCount(), 1000);
        output.Close();
        // The second Close and the destructor that follows must not repeat the warning, which is
        // expected exactly once.
        output.Close();
    }
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "1000 entries were dropped"), 1);
    // The file that blocks the folder is left in place, not deleted or replaced.
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.path() / "ZorIdurLog"));
}

TEST(CueFileLogOutputTest, AnEntryIsOneLineWhateverItHolds) {
    TestSupport::TempDir dir;
    std::string path;
    {
        CueFileLogOutput output(dir.str(), MakeTime(2024, 3, 5, 7, 8, 9));
        path = output.filePath();
        // The message holds a line break followed by text shaped like a time and a tab. Written
        // raw, it would look like an entry of its own; escaped, it stays inside the one line it
        // belongs to. The escape character and the invalid byte 0xff are covered by the same
        // entry.
        output.Log({"got x\n01/02/2020 10:00:00\t[ERROR] forged\x1b[2J\xff", "", CueLogLevel::WARNING});
        output.Log({"err\r\nor", "trace one\ntrace two\n", CueLogLevel::ERROR});
    }
    const std::string text = ReadAll(path);
    const auto lines = SplitLines(text);
    // One line for the warning and six for the error: dashes, message, blank, two trace lines,
    // dashes. This puts the error's message at index 2 and its trace at index 4.
    ASSERT_EQ(lines.size(), 7u) << text;
    EXPECT_TRUE(std::regex_search(lines[0], kTimeTab));
    EXPECT_NE(lines[0].find(R"(got x\n01/02/2020 10:00:00\t[ERROR] forged\x1b[2J\xff)"), std::string::npos);
    EXPECT_NE(lines[2].find(R"(err\r\nor)"), std::string::npos);
    EXPECT_EQ(lines[4], "trace one");  // the engine's own trace keeps its lines
    EXPECT_EQ(text.find('\x1b'), std::string::npos);
    EXPECT_EQ(text.find('\xff'), std::string::npos);
}

TEST(CueFileLogOutputTest, ARepeatedLineIsWrittenOnceWithItsCount) {
    TestSupport::TempDir dir;
    std::string path;
    {
        CueFileLogOutput output(dir.str(), MakeTime(2024, 3, 5, 7, 8, 9));
        path = output.filePath();
        for (int i = 0; i < 1000; ++i) output.Log({"same", "", CueLogLevel::LOG});
        output.Log({"other", "", CueLogLevel::LOG});
        // Only neighbouring repeats are folded. "other" came between, so this "same" is written
        // again and its count starts anew, giving 1 and not 1001.
        output.Log({"same", "", CueLogLevel::LOG});
        output.Log({"same", "", CueLogLevel::LOG});
        output.Log({"boom", "t\n", CueLogLevel::ERROR});
        output.Log({"boom", "t\n", CueLogLevel::ERROR});  // errors are never folded
    }
    std::vector<std::string> texts;
    for (const std::string& line : SplitLines(ReadAll(path)))
        if (std::regex_search(line, kTimeTab)) texts.push_back(line.substr(line.find('\t') + 1));
    // Of 1000 equal lines one is written and 999 are counted; the note appears before the next
    // different entry.
    EXPECT_EQ(texts, (std::vector<std::string>{"same", "(the line above was repeated 999 more times)",
                                               "other", "same", "(the line above was repeated 1 more times)",
                                               "boom", "boom"}));
}

TEST(CueFileLogOutputTest, TheFileStopsAtItsLimitAndSaysSo) {
    TestSupport::TempDir dir;
    constexpr std::uintmax_t limit = 4096;
    std::string path;
    {
        CueFileLogOutput output(dir.str(), MakeTime(2024, 3, 5, 7, 8, 9), limit);
        path = output.filePath();
        for (int i = 0; i < 2000; ++i) output.Log({"entry " + std::to_string(i), "", CueLogLevel::LOG});
        // Closing first makes the result independent of how far the writer thread has got by then.
        output.Close();
        EXPECT_TRUE(output.isFull());
    }
    const std::string text = ReadAll(path);
    EXPECT_LE(text.size(), limit);
    // The limit covers the closing note as well, so the size must lie above 3896 and not exceed
    // 4096. The lower bound shows that the file was really used up to its limit and not cut off
    // early.
    EXPECT_GT(text.size(), limit - 200);
    const auto lines = SplitLines(text);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("the run log reached its size limit of 4096 bytes"), std::string::npos);
    EXPECT_NE(lines[lines.size() - 2].find("\tentry "), std::string::npos);
    // An entry takes at least 28 bytes: 20 for time and tab, 7 for "entry 0" and one line break.
    // 2000 of them need over 56,000 bytes, so the last cannot fit into 4096.
    EXPECT_EQ(text.find("entry 1999"), std::string::npos);

    // A second run of the same name finds the file full and adds nothing.
    {
        CueFileLogOutput output(dir.str(), MakeTime(2024, 3, 5, 7, 8, 9), limit);
        output.Log({"later run", "", CueLogLevel::LOG});
    }
    EXPECT_LE(ReadAll(path).size(), limit);
    EXPECT_EQ(ReadAll(path).find("later run"), std::string::npos);
}

}  // namespace
