// The layer collision matrix: the game's pairs are set, and the simulation honours them.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace PhysicsTest {
namespace {

// Checks a table of layer pairs twice over: the matrix getter must give the expected setting, and
// a moving ball must push a resting one only where the pair is meant to collide. The table drives
// one parameterized test, with layers looked up by name. The tests after it change the matrix or
// an object's layer once bodies are in the world, and pass layer numbers outside the valid range.
struct LayerPair {
    const char* a;
    const char* b;
    bool collide;
};

// GoogleTest uses this operator to print the parameter, so a failing row reads like "Ball-Wall
// collide" and not as raw bytes.
std::ostream& operator<<(std::ostream& out, const LayerPair& p) {
    return out << p.a << "-" << p.b << (p.collide ? " collide" : " ignore");
}

// Every ordered pair of the six named layers, and a ball against the default layer.
const LayerPair kPairs[] = {
    {"Ball", "Ball", true},       {"Ball", "MainBall", true},      {"Ball", "Wall", true},
    {"Ball", "Graund", true},     {"Ball", "Canvas", false},       {"Ball", "GUI", false},
    {"MainBall", "Ball", true},   {"MainBall", "MainBall", false}, {"MainBall", "Wall", true},
    {"MainBall", "Graund", true}, {"MainBall", "Canvas", false},   {"MainBall", "GUI", false},
    {"Wall", "Ball", true},       {"Wall", "MainBall", true},      {"Wall", "Wall", false},
    {"Wall", "Graund", false},    {"Wall", "Canvas", false},       {"Wall", "GUI", false},
    {"Graund", "Ball", true},     {"Graund", "MainBall", true},    {"Graund", "Wall", false},
    {"Graund", "Graund", false},  {"Graund", "Canvas", false},     {"Graund", "GUI", false},
    {"Canvas", "Ball", false},    {"Canvas", "MainBall", false},   {"Canvas", "Wall", false},
    {"Canvas", "Graund", false},  {"Canvas", "Canvas", false},     {"Canvas", "GUI", false},
    {"GUI", "Ball", false},       {"GUI", "MainBall", false},      {"GUI", "Wall", false},
    {"GUI", "Graund", false},     {"GUI", "Canvas", false},        {"GUI", "GUI", false},
    {"Ball", "Default", false},   {"Default", "MainBall", false},  {"Default", "Default", true},
};

class LayerMatrixTest : public PhysicsFixture, public ::testing::WithParamInterface<LayerPair> {};

TEST_P(LayerMatrixTest, SettingAndSimulationAgree) {
    const LayerPair& p = GetParam();
    const int a = Layers::NameToLayer(p.a);
    const int b = Layers::NameToLayer(p.b);
    // Stops here if a name is not found, since a negative index would make the checks below
    // meaningless.
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    // The getter answers "ignored", the table says "collides", hence the negation. Both argument
    // orders are asked because the setting must be symmetric.
    EXPECT_EQ(world.GetIgnoreLayerCollision(a, b), !p.collide);
    EXPECT_EQ(world.GetIgnoreLayerCollision(b, a), !p.collide);

    // Two bodies on those layers, one driven into the other: the other moves only if they collide.
    SceneObject& mover = Ball({0.f, 0.f, 0.f}, true, a, "mover");
    SceneObject& still = Ball({2.f, 0.f, 0.f}, true, b, "still");
    auto& counter = still.AddComponent<ContactCounter>();
    mover.GetComponent<Rigidbody>()->SetVelocity({10.f, 0.f, 0.f});
    // The balls meet after 1.3 units, about 13 steps at speed 10. Forty steps are enough for the
    // hit and for the separation, or for passing through.
    Steps(40);
    // A hit gives the resting ball most of the speed of 10 and a miss leaves it at 0, so a limit
    // of 1 separates the two cases clearly.
    const bool pushed = glm::length(still.GetComponent<Rigidbody>()->velocity()) > 1.f;
    EXPECT_EQ(pushed, p.collide);
    EXPECT_EQ(counter.Count("CollisionEnter"), p.collide ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(GamePairs, LayerMatrixTest, ::testing::ValuesIn(kPairs));

class LayerChangeTest : public PhysicsFixture {};

TEST_F(LayerChangeTest, MatrixChangeAppliesToExistingBodies) {
    SceneObject& mover = Ball({0.f, 0.f, 0.f}, true, Layers::Ball);
    SceneObject& still = Ball({2.f, 0.f, 0.f}, true, Layers::Ball);
    // Without this step the bodies might first be built with the new setting, and the update of
    // existing ones would go untested.
    Steps(1);  // both in the world before the change
    world.IgnoreLayerCollision(Layers::Ball, Layers::Ball, true);
    mover.GetComponent<Rigidbody>()->SetVelocity({10.f, 0.f, 0.f});
    Steps(40);
    // Exact equality is intended: an ignored pair must not exchange even a tiny push.
    EXPECT_EQ(still.GetComponent<Rigidbody>()->velocity(), glm::vec3(0.f));
    EXPECT_GT(mover.transform().position().x, 3.f);  // went straight through
}

TEST_F(LayerChangeTest, MovingAnObjectToAnotherLayerRefilters) {
    SceneObject& mover = Ball({0.f, 0.f, 0.f}, true, Layers::MainBall);
    SceneObject& still = Ball({2.f, 0.f, 0.f}, true, Layers::Ball);
    Steps(1);
    // The pair collided as MainBall against Ball, so a filter still using the old layer would let
    // the mover push this ball.
    still.SetLayer(Layers::MainBall);  // MainBall ignores MainBall
    mover.GetComponent<Rigidbody>()->SetVelocity({10.f, 0.f, 0.f});
    Steps(40);
    EXPECT_EQ(still.GetComponent<Rigidbody>()->velocity(), glm::vec3(0.f));
}

// Valid layers are 0 to 31, one bit each in a 32-bit mask, so -1 and 32 lie just outside at either
// end. The calls must change nothing: the mask of layer 3 still has all bits set except those of
// the six named layers.
TEST_F(LayerChangeTest, OutOfRangeLayersAreRefused) {
    world.IgnoreLayerCollision(-1, 3, true);
    world.IgnoreLayerCollision(0, 32, true);
    EXPECT_FALSE(world.GetIgnoreLayerCollision(-1, 3));
    EXPECT_EQ(world.GetLayerCollisionMask(3),
              ~0u & ~((1u << Layers::Ball) | (1u << Layers::MainBall) | (1u << Layers::Wall) |
                      (1u << Layers::Graund) | (1u << Layers::Canvas) | (1u << Layers::GUI)));
}

}  // namespace
}  // namespace PhysicsTest
