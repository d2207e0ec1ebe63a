/*
 * Plays timed sequences of setters and callbacks on a scene object and checks what ran, when, and
 * how the end was reported. The fixture steps a test world by fixed amounts, while callbacks write
 * to a log and onFinished writes to a result list. Most cases share one sequence modelled on a win
 * window, and they differ in how it is stopped or which clock it follows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestWorld.h"
#include "engine/core/Ref.h"
#include "engine/ui/TweenSequence.h"

using namespace Engine::UI;

namespace {

class TweenSequenceTest : public ::testing::Test {
protected:
    std::vector<std::string> log;
    std::vector<TweenResult> results;
    // Last, so that it goes first: sequences still running at the end report into the lists above.
    UITest::World world;

    // A win window's reveal: the score counts up over 1.5 s, star i pops in at 0.25 + 0.2 i s over
    // 0.3 s and sounds when it lands, the next button shows at the end.
    TweenSequence& Reveal(Engine::SceneObject& host, float& score) {
        TweenSequence& s = TweenSequence::Begin(host);
        s.Insert(0.f, 1.5f, [&score](float v) { score = v; });
        // Star 0 lands at 0.25 + 0.3 = 0.55 s and star 1 at 0.75 s; the tests choose their step
        // counts around these times.
        for (int i = 0; i < 2; ++i) {
            const float at = 0.25f + 0.2f * static_cast<float>(i);
            s.Insert(
                at, 0.3f, [](float) {}, Ease::OutBack);
            s.InsertCallback(at + 0.3f, [this, i] { log.push_back("star " + std::to_string(i)); });
        }
        // Appending places the callback at the sequence's end, 1.5 s. The score sets that end, not
        // the last star.
        s.AppendCallback([this] { log.push_back("next button"); });
        s.onFinished = [this](TweenResult r) { results.push_back(r); };
        return s;
    }
};

TEST_F(TweenSequenceTest, ItemsRunAtTheirTimesAndTheEndCompletesOnce) {
    float score = -1.f;
    // A Ref turns false once its object is gone, which lets the last check ask about a sequence
    // that has removed itself.
    Engine::Ref<TweenSequence> s(&Reveal(world.Object("win"), score));
    EXPECT_FLOAT_EQ(s->duration(), 1.5f);
    world.Step(6, 0.1);  // 0.6 s
    // 0.6 s of 1.5 s is 0.4 of the count, with no easing given.
    EXPECT_NEAR(score, 0.4f, 1e-4f);
    EXPECT_EQ(log, std::vector<std::string>{"star 0"});
    world.Step(10, 0.1);  // 1.6 s
    EXPECT_FLOAT_EQ(score, 1.f);
    EXPECT_EQ(log, (std::vector<std::string>{"star 0", "star 1", "next button"}));
    EXPECT_EQ(results, std::vector<TweenResult>{TweenResult::Completed});
    EXPECT_FALSE(s) << "an ended sequence goes away";
}

TEST_F(TweenSequenceTest, ScaledTimeStandsStillWhilePausedRealTimeDoesNot) {
    for (bool realTime : {false, true}) {
        float score = 0.f;
        TweenSequence& s = Reveal(world.Object("win"), score);
        s.ignoreTimeScale = realTime;
        world.engine().time().timeScale = 0.f;
        world.Step(10, 0.1);
        // One real second of the 1.5 s count gives 2/3, and scaled time has not moved at all.
        EXPECT_NEAR(score, realTime ? 2.f / 3.f : 0.f, 1e-4f) << realTime;
        world.engine().time().timeScale = 1.f;
    }
}

TEST_F(TweenSequenceTest, KillAndDestroyedHostEndWithoutTheRestOfTheItems) {
    struct Case {
        const char* name;
        bool destroyHost;  ///< else Kill()
        // Kill() is silent and leaves the list empty, whereas losing the host is reported so that
        // a waiter is not left hanging.
        std::vector<TweenResult> expected;
    } cases[] = {{"kill", false, {}}, {"host destroyed", true, {TweenResult::TargetDestroyed}}};
    for (const Case& c : cases) {
        log.clear();
        results.clear();
        float score = 0.f;
        Engine::SceneObject& host = world.Object("win");
        TweenSequence& s = Reveal(host, score);
        // Stops at 0.4 s, before star 0 sounds at 0.55 s, so the log must still be empty at the
        // end.
        world.Step(4, 0.1);
        if (c.destroyHost) {
            world.engine().Destroy(&host);
        } else {
            s.Kill();
            EXPECT_FALSE(s.isPlaying());
        }
        world.Step(1, 0.1);  // a destroyed host goes at the end of this frame
        // Read after the frame in which the host goes, since the score may still move during it.
        // The 20 steps that follow would carry a live sequence well past its end.
        const float at = score;
        world.Step(20, 0.1);
        EXPECT_FLOAT_EQ(score, at) << c.name;
        EXPECT_TRUE(log.empty()) << c.name;
        EXPECT_EQ(results, c.expected) << c.name;
    }
}

TEST_F(TweenSequenceTest, ACallbackThatKillsTheSequenceStopsLaterItemsOfTheFrame) {
    Engine::SceneObject& host = world.Object("cards");
    TweenSequence& s = TweenSequence::Begin(host);
    s.InsertCallback(0.1f, [&] {
        log.push_back("first");
        s.Kill();
    });
    // Due at the same time as the callback above but inserted later, so it comes second and must
    // see the kill.
    s.InsertCallback(0.1f, [&] { log.push_back("second"); });
    s.onFinished = [this](TweenResult r) { results.push_back(r); };
    world.Step(5, 0.1);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    EXPECT_TRUE(results.empty());
}

}  // namespace
