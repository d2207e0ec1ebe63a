/*
 * Checks when delayed actions run and what drops them: the choice of clock, cancelling, the death
 * of a bound object and a scene load. Actions are scheduled first, then the headless host is
 * stepped and counters show what ran.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessHost.h"
#include "engine/ui/DelayedAction.h"

using namespace Engine::UI;

namespace {

TEST(DelayedActionTest, GameTimeStandsStillWhilePausedRealTimeDoesNot) {
    Engine::HeadlessHost host;
    int game = 0, real = 0;
    DelayToken g = DelayedActions::Run(1.f, [&] { ++game; });
    // The final true selects real time, which a zero time scale does not stop.
    DelayedActions::Run(
        1.f, [&] { ++real; }, true);
    host.engine().time().timeScale = 0.f;
    // 40 steps of 0.05 s make 2 s, past the 1 s delay, so only the paused clock can hold an action
    // back.
    host.Step(40, 0.05);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    EXPECT_TRUE(g.pending());
    host.engine().time().timeScale = 1.f;
    host.Step(40, 0.05);
    EXPECT_EQ(game, 1);
    EXPECT_FALSE(g.pending());
    host.Step(40, 0.05);
    EXPECT_EQ(game + real, 2);  // each ran once
}

TEST(DelayedActionTest, CancelAndHostDeathDropTheAction) {
    Engine::HeadlessHost host;
    int ran = 0;
    DelayToken cancelled = DelayedActions::Run(0.1f, [&] { ++ran; });
    Engine::SceneObject& owner = host.engine().CreateObject("owner");
    // Passing the owner ties the action to it, so destroying the owner before the delay ends must
    // drop it.
    DelayToken bound = DelayedActions::Run(
        0.1f, [&] { ++ran; }, false, &owner);
    cancelled.Cancel();
    host.engine().Destroy(&owner);
    host.Step(20);
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(cancelled.pending());
    EXPECT_FALSE(bound.pending());
}

TEST(DelayedActionTest, UnboundActionsSurviveASceneLoad) {
    Engine::HeadlessHost host;
    host.engine().RegisterScene("A", [](Engine::Engine&) {});
    host.engine().RegisterScene("B", [](Engine::Engine&) {});
    host.engine().LoadSceneNow("A");
    int ran = 0;
    DelayedActions::Run(0.5f, [&] { ++ran; });
    // The load comes before any step, so the action is still waiting when scene A is replaced.
    host.engine().LoadSceneNow("B");
    host.Step(30);
    EXPECT_EQ(ran, 1);
}

}  // namespace
