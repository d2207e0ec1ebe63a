// The table bootstrap: the layer matrix, the physics settings, the first-start flag and one controller
// per run; and the refusal of a table file that cannot be played.
#include <gtest/gtest.h>

#include "controls3d/MenuControllerGenerator.h"
#include "engine/core/HeadlessHost.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "table/TableDescription.h"

namespace {
using TestSupport::LogCapture;
using TestSupport::TempDir;

class BootstrapTest : public ::testing::Test {
protected:
    // The path is set before Reload so that preferences are read from this test's folder. The
    // generator's state is static and outlives a test, so it is reset here as well as in TearDown.
    void SetUp() override {
        Engine::Paths::SetPersistentDataPath(dir.str());
        Engine::Preferences::Reload();
        Game::MenuControllerGenerator::ResetForTests();
        // Three scenes are enough for the start to go ahead; the test for too few replaces this
        // function with one that returns 2.
        Game::MenuControllerGenerator::SceneCount() = [] { return 3; };
        world = &host.engine().AddModule<Engine::PhysicsWorld>();
    }
    void TearDown() override {
        Game::MenuControllerGenerator::ResetForTests();
        // The engine shuts down while the temporary folder and its path are still in place. The
        // path is cleared before the last Reload, so values of this test do not reach the next
        // one.
        host.engine().Shutdown();
        Engine::Paths::SetPersistentDataPath("");
        Engine::Preferences::Reload();
    }
    // Adding the component is enough to run the bootstrap: the tests check its results straight
    // after this call, without running a frame.
    void Wake() { host.engine().CreateObject("gen").AddComponent<Game::MenuControllerGenerator>(); }

    TempDir dir;
    Engine::HeadlessHost host;
    Engine::PhysicsWorld* world = nullptr;
};

TEST_F(BootstrapTest, TheLayerMatrixLetsBallsMeetBallsCushionsAndClothOnly) {
    Wake();
    using L = Engine::Layers;
    const int ball = L::Ball, cue = L::MainBall, wall = L::Wall, cloth = L::Graund, canvas = L::Canvas,
              gui = L::GUI;
    struct Pair {
        int a, b;
        bool collide;
    };
    // The world stores which pairs to ignore, so the answer is negated below: ball against wall
    // must give ignore = false, cue against cue ignore = true.
    for (Pair p :
         {Pair{ball, ball, true}, Pair{ball, cue, true}, Pair{ball, wall, true}, Pair{ball, cloth, true},
          Pair{cue, cue, false}, Pair{cue, wall, true}, Pair{cue, cloth, true}, Pair{wall, wall, false},
          Pair{wall, cloth, false}, Pair{cloth, cloth, false}, Pair{canvas, canvas, false},
          Pair{gui, ball, false}, Pair{canvas, cue, false}, Pair{ball, L::Default, false}})
        EXPECT_EQ(!world->GetIgnoreLayerCollision(p.a, p.b), p.collide) << p.a << " " << p.b;
    EXPECT_FLOAT_EQ(host.engine().time().fixedDeltaTime, 0.01f);
    EXPECT_FLOAT_EQ(world->bounceThreshold(), 0.1f);
    EXPECT_FLOAT_EQ(world->sleepThreshold(), 0.1f);
    EXPECT_EQ(world->defaultSolverIterations(), 10);
}

TEST_F(BootstrapTest, FirstStartFlagFromThePreferenceAndOneControllerPerRun) {
    struct Case {
        std::optional<int> stored;
        bool first;
    };
    // Only a stored 1 means the game was started before; 0, 2 and a missing value all count as a
    // first start.
    for (Case c : {Case{1, false}, Case{0, true}, Case{2, true}, Case{std::nullopt, true}}) {
        // Without the reset the controller of the previous case would be kept, and without
        // DeleteAll the 1 written by that case would still be there when the missing-value case
        // runs.
        Game::MenuControllerGenerator::ResetForTests();
        Engine::Preferences::DeleteAll();
        if (c.stored) Engine::Preferences::SetInt("IsFirstTimeStarted", *c.stored);
        Wake();
        Game::MenuController* controller = Game::MenuControllerGenerator::controller();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->IsFirstTimeStarted, c.first);
        // Whatever was stored before, the bootstrap leaves 1 behind, so the next run is no longer
        // a first start.
        EXPECT_EQ(Engine::Preferences::GetInt("IsFirstTimeStarted"), 1);
    }
    // The table scene entered again: the same controller, flags untouched.
    Game::MenuController* controller = Game::MenuControllerGenerator::controller();
    // Set by hand as a marker: a second Wake that set the flag to true again would be caught
    // below.
    controller->canControlCue = false;
    Wake();
    EXPECT_EQ(Game::MenuControllerGenerator::controller(), controller);
    EXPECT_FALSE(controller->canControlCue);
    EXPECT_FALSE(controller->isTouchScreen) << "a desktop build";
}

TEST_F(BootstrapTest, TooFewScenesLogsAndSkipsTheStart) {
    LogCapture log;
    // Must come before Wake, which reads the count; SetUp puts 3 back for the next test.
    Game::MenuControllerGenerator::SceneCount() = [] { return 2; };
    Wake();
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Please add the scenes"), 1);
    EXPECT_NE(Game::MenuControllerGenerator::controller(), nullptr);
}

TEST(TableValidationTest, AFileThatCannotBePlayedIsRefusedWithItsReason) {
    // POOL_SOURCE_DIR must be set in the environment, because a std::string cannot be built from
    // the null pointer getenv returns otherwise.
    auto shipped = Game::TableDescription::Load(std::string(std::getenv("POOL_SOURCE_DIR")) +
                                                "/content/table/table.json");
    ASSERT_TRUE(shipped.has_value());
    // An empty reason means playable. Checking the unspoiled table first shows that each refusal
    // below comes from the one change made to it.
    EXPECT_EQ(shipped->ValidateForPlay(), "");
    struct Case {
        const char* what;
        void (*spoil)(Game::TableDescription&);
        const char* reason;
    };
    const Case cases[] = {
        {"repeated pocket", [](Game::TableDescription& d) { d.pockets[1].id = d.pockets[0].id; },
         "pocket id"},
        {"outward cushion", [](Game::TableDescription& d) { d.cushions[0].yaw += 180.f; }, "faces away"},
        {"turned box", [](Game::TableDescription& d) { d.moveCube.yaw = 30.f; }, "not aligned"},
        {"no pockets", [](Game::TableDescription& d) { d.pockets.clear(); }, "no pockets"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps the changes from adding up, so the reason found belongs
        // to this case's change.
        Game::TableDescription d = *shipped;
        c.spoil(d);
        EXPECT_NE(d.ValidateForPlay().find(c.reason), std::string::npos)
            << c.what << ": " << d.ValidateForPlay();
    }
}

}  // namespace
