/*
 * Checks that actions queued on the main loop, from a worker thread or from the test's own thread,
 * wait for the next frame and then run in queue order.
 */
#include "framework/Routine/MainLoop.h"

#include <gtest/gtest.h>

#include <thread>

#include "framework/CoreFixture.h"

namespace {

using FrameworkTest::CoreFixture;
using Game::Loop::MainLoop;

using MainLoopTest = CoreFixture;

TEST_F(MainLoopTest, ActionsQueuedFromAnyThreadRunOnTheNextFrameInOrder) {
    MainLoop::Init();
    std::vector<int> ran;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) MainLoop::DispatchMainQueue([&ran, i] { ran.push_back(i); });
    });
    worker.join();
    MainLoop::DispatchMainQueue([&] { MainLoop::DispatchMainQueue([&] { ran.push_back(9); }); });
    EXPECT_TRUE(ran.empty());
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 9})) << "an action queued meanwhile runs in the same pass";
    // A second frame finds the queue empty; the size stays 4, so nothing runs twice.
    Frame();
    EXPECT_EQ(ran.size(), 4u);
    EXPECT_EQ(engine().Find("[MainLoop]"), &MainLoop::instance()->sceneObject());
}

}  // namespace
