/*
 * Checks how Format fills placeholders and which log hooks hear a message, depending on its thread
 * and type. The hooks capture locals by reference, so each test removes them by id before it ends.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Log.h"

using namespace Engine;

namespace {

TEST(FormatTest, Placeholders) {
    struct Case {
        std::string pattern, expected;
    };
    const Case cases[] = {
        {"the scene did not register! sceneName = {0}", "the scene did not register! sceneName = Lobby"},
        {"{1}-{0}", "7-Lobby"},
        {"{{0}} {2}", "{0} {2}"},  // escaped braces; missing argument kept
        {"{x}", "{x}"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.pattern, "Lobby", 7), c.expected) << c.pattern;
    // A bool is written as a capitalised word, not as 1.
    EXPECT_EQ(Format("{0}", true), "True");
}

TEST(LogTest, MainThreadHookSkipsOtherThreadsThreadedHookSeesAll) {
    // Must come before the logging below, since it tells the log which thread counts as the main
    // one.
    Log::MarkMainThread();
    std::vector<std::string> mainLines, allLines;
    // Guards allLines, whose hook also runs for messages from the worker thread. mainLines needs
    // no lock.
    std::mutex m;
    int a = Log::AddMainThreadHook(
        [&](const std::string& t, const std::string&, LogType) { mainLines.push_back(t); });
    int b = Log::AddThreadedHook([&](const std::string& t, const std::string&, LogType) {
        std::lock_guard lock(m);
        allLines.push_back(t);
    });
    Log::Info("main");
    // Joined at once, so the warning has arrived before the hooks are removed and the vectors
    // read.
    std::thread([] { Log::Warning("worker"); }).join();
    Log::RemoveHook(a);
    Log::RemoveHook(b);
    EXPECT_EQ(mainLines, std::vector<std::string>{"main"});
    EXPECT_EQ(allLines, (std::vector<std::string>{"main", "worker"}));
}

TEST(LogTest, ErrorsCarryAStackTrace) {
    std::string trace;
    int id = Log::AddThreadedHook([&](const std::string&, const std::string& t, LogType type) {
        if (type == LogType::Error) trace = t;
    });
    Log::Error("failed");
    Log::RemoveHook(id);
    EXPECT_FALSE(trace.empty());
}

}  // namespace
