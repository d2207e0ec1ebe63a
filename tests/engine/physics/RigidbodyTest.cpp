// Rigid bodies: run-time add and remove, constraints, drag, angular cap, kinematic switch, impulses,
// sleep, sub-step count and repeatability.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"

namespace PhysicsTest {
namespace {

class RigidbodyTest : public PhysicsFixture {};

// The ways a ball can gain spin, each of which has to respect the same cap.
enum class Spin { Set, TorqueImpulse, SetThenImpulse, VelocityChange, CushionHits };

class AngularCapTest : public PhysicsFixture, public ::testing::WithParamInterface<Spin> {};

TEST_P(AngularCapTest, AngularSpeedNeverExceedsTheCap) {
    // The bed is small so that the fast ball of CushionHits, moving about 0.87 per step, meets
    // cushions repeatedly within the 100 steps.
    Cushions(6.f, 4.f);
    SceneObject& ball = Ball({0.f, 0.f, 0.f});
    Rigidbody& rb = *ball.GetComponent<Rigidbody>();
    // Its length is about 363, far over the cap of 100, so each case that uses it needs clamping.
    const glm::vec3 w(300.f, 40.f, -200.f);
    switch (GetParam()) {
        case Spin::Set:
            rb.SetAngularVelocity(w);
            break;
        case Spin::TorqueImpulse:
            // An impulse is divided by the inertia, 0.4 * 0.35^2 = 0.049 per unit of mass, so for
            // mass 1 this asks for about twenty times w.
            rb.AddTorque(w, ForceMode::Impulse);
            break;
        case Spin::SetThenImpulse:  // the stroke: spin clamped, then a torque impulse of m * w
            rb.SetAngularVelocity(w);
            rb.AddTorque(rb.mass() * w, ForceMode::Impulse);
            break;
        case Spin::VelocityChange:
            rb.AddTorque(w, ForceMode::VelocityChange);
            break;
        case Spin::CushionHits:
            // Starts just under the cap, so a little spin gained from friction at a cushion would
            // be enough to pass it.
            rb.SetAngularVelocity({0.f, 99.f, 0.f});
            rb.SetVelocity({80.f, 0.f, 35.f});
            break;
    }
    // Checked before any step, so the clamp must act in the call itself and not only during the
    // simulation.
    EXPECT_LE(glm::length(rb.angularVelocity()), 100.f + 1e-3f);
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        ASSERT_LE(glm::length(rb.angularVelocity()), 100.f + 1e-3f) << "step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, AngularCapTest,
                         ::testing::Values(Spin::Set, Spin::TorqueImpulse, Spin::SetThenImpulse,
                                           Spin::VelocityChange, Spin::CushionHits));

TEST_F(RigidbodyTest, TorqueImpulseUsesTheBallsInertia) {
    Rigidbody& rb = *Ball({0.f, 0.f, 0.f}).GetComponent<Rigidbody>();
    rb.SetMaxAngularVelocity(1000.f);
    // Read back without a step, since an impulse acts at once. With mass 1 the inertia is 0.049
    // and the expected spin 1 / 0.049 = 20.4.
    rb.AddTorque({0.f, 1.f, 0.f}, ForceMode::Impulse);
    // A solid sphere: I = 0.4 m r^2.
    EXPECT_NEAR(rb.angularVelocity().y, 1.f / (0.4f * kRadius * kRadius), 1e-2f);
}

TEST_F(RigidbodyTest, FrozenHeightHoldsUnderGravityAndVerticalVelocity) {
    Rigidbody& rb = *Ball({0.f, 0.f, 0.f}).GetComponent<Rigidbody>();
    rb.SetVelocity({3.f, 7.f, 1.f});
    // The frozen axis is dropped as the velocity is set, hence an exact zero before any step.
    EXPECT_EQ(rb.velocity().y, 0.f);
    Steps(50);
    EXPECT_FLOAT_EQ(rb.position().y, kRadius);
    // With drag 0.5 the ball covers 3 * (1 - exp(-0.25)) / 0.5 = 1.33 in the half second.
    EXPECT_GT(rb.position().x, 1.f);
}

TEST_F(RigidbodyTest, DragDecaysSpeedExponentiallyWhateverTheSubSteps) {
    for (float speed : {1.f, 80.f}) {  // one internal step, then several
        SceneObject& ball = Ball({0.f, 0.f, static_cast<float>(speed)});
        Rigidbody& rb = *ball.GetComponent<Rigidbody>();
        rb.SetVelocity({speed, 0.f, 0.f});
        Steps(10);
        // Ten steps make 0.1 s, so the factor is exp(-0.05) = 0.951 and 80 falls to about 76.1.
        // The tolerance grows with the speed to keep both passes equally strict.
        EXPECT_NEAR(glm::length(rb.velocity()), speed * std::exp(-0.5f * 0.1f), speed * 1e-4f);
        engine.DestroyImmediate(&ball);
    }
}

TEST_F(RigidbodyTest, BodyAddedAndRemovedAtRunTime) {
    // A resting ball: trigger collider, no body. Another ball rolls into it: nothing happens.
    SceneObject& resting = Ball({2.f, 0.f, 0.f}, false);
    SceneObject& cue = Ball({0.f, 0.f, 0.f});
    cue.GetComponent<Rigidbody>()->SetVelocity({1.f, 0.f, 0.f});
    Steps(5);
    EXPECT_EQ(resting.transform().position().x, 2.f);

    // Woken: solid with a body, then struck.
    resting.GetComponent<SphereCollider>()->SetIsTrigger(false);
    Rigidbody& rb = AddBallBody(resting);
    rb.SetVelocity({0.f, 0.f, 4.f});
    // The velocity can be read back before the new body has been through a step.
    EXPECT_EQ(rb.velocity(), glm::vec3(0.f, 0.f, 4.f));
    Steps(10);
    // At 4 units per second for 0.1 s, with drag, the ball covers about 0.39.
    EXPECT_GT(resting.transform().position().z, 0.3f);

    // Back to rest: the body goes, the pose stays, the collider becomes a trigger again.
    const glm::vec3 kept = resting.transform().position();
    // Destroys only the component; the object and its collider live on. The reference rb is
    // dangling from here and must not be used.
    engine.DestroyImmediate(&rb);
    resting.GetComponent<SphereCollider>()->SetIsTrigger(true);
    Steps(10);
    EXPECT_EQ(resting.transform().position(), kept);
    EXPECT_EQ(resting.GetComponent<SphereCollider>()->attachedRigidbody(), nullptr);
}

TEST_F(RigidbodyTest, VelocitySetBeforeTheBodyJoinsIsKept) {
    SceneObject& ball = Ball({0.f, 0.f, 0.f}, false);
    ball.SetActive(false);
    Rigidbody& rb = AddBallBody(ball);  // inactive: not in the world yet
    // The velocity has to be stored while the body is outside the world and handed over on
    // activation. Drag makes the distance 0.195 instead of 0.2, which the tolerance covers.
    rb.SetVelocity({2.f, 0.f, 0.f});
    ball.GetComponent<SphereCollider>()->SetIsTrigger(false);
    ball.SetActive(true);
    Steps(10);
    EXPECT_NEAR(ball.transform().position().x, 0.2f, 0.01f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushes) {
    SceneObject& pusher = Ball({0.f, 0.f, 0.f}, true, Layers::Ball, "pusher");
    Rigidbody& kin = *pusher.GetComponent<Rigidbody>();
    kin.SetIsKinematic(true);
    SceneObject& ball = Ball({1.f, 0.f, 0.f});
    for (int i = 0; i < 20; ++i) {
        // Moves 0.05 per step. The balls touch when the centres are 0.7 apart, at x = 0.3 for i =
        // 6, so the later steps do the pushing.
        pusher.transform().SetPosition({0.05f * static_cast<float>(i), kRadius, 0.f});
        Steps(1);
    }
    // The same float expression as the last position set, with i = 19, so exact equality is fair.
    EXPECT_EQ(pusher.transform().position().x, 0.05f * 19.f);  // never pushed back
    EXPECT_GT(ball.transform().position().x, 1.f + 0.05f);

    kin.SetIsKinematic(false);  // and back to dynamic
    kin.SetVelocity({-3.f, 0.f, 0.f});
    Steps(10);
    EXPECT_LT(pusher.transform().position().x, 0.05f * 19.f - 0.2f);
}

TEST_F(RigidbodyTest, TeleportKeepsVelocity) {
    SceneObject& ball = Ball({0.f, 0.f, 0.f});
    Rigidbody& rb = *ball.GetComponent<Rigidbody>();
    // Without drag the expected positions are exact: one step at speed 1 adds 0.01, so the ball
    // set to x = 5 ends at 5.01.
    rb.SetDrag(0.f);
    rb.SetVelocity({1.f, 0.f, 0.f});
    Steps(1);
    ball.transform().SetPosition({5.f, kRadius, 5.f});  // as the cushion rescue does
    Steps(1);
    EXPECT_NEAR(ball.transform().position().x, 5.01f, 1e-4f);
    EXPECT_NEAR(ball.transform().position().z, 5.f, 1e-5f);
    EXPECT_NEAR(rb.velocity().x, 1.f, 1e-5f);
}

TEST_F(RigidbodyTest, ForcesActOverTheStep) {
    Rigidbody& rb = *Ball({0.f, 0.f, 0.f}).GetComponent<Rigidbody>();
    rb.SetDrag(0.f);
    rb.SetMass(2.f);
    rb.AddForce({200.f, 0.f, 0.f});                          // 100 /s^2 for one step: +1
    // Acceleration ignores the mass: 50 * 0.01 = 0.5, where a force of 50 on mass 2 would give
    // only 0.25.
    rb.AddForce({0.f, 0.f, 50.f}, ForceMode::Acceleration);  // +0.5
    Steps(1);
    EXPECT_NEAR(rb.velocity().x, 1.f, 1e-4f);
    EXPECT_NEAR(rb.velocity().z, 0.5f, 1e-4f);
    Steps(1);  // forces do not carry over
    EXPECT_NEAR(rb.velocity().x, 1.f, 1e-4f);
    // Divided by the mass but not multiplied by the step: 4 / 2 = 2, visible without stepping.
    rb.AddForce({4.f, 0.f, 0.f}, ForceMode::Impulse);  // at once: +2
    EXPECT_NEAR(rb.velocity().x, 3.f, 1e-4f);
}

// The two middle speeds bracket the limit closely: 0.44 gives an energy of 0.097 and 0.46 gives
// 0.106, against the threshold of 0.1.
struct SleepCase {
    float speed;
    bool sleeps;
};

class SleepTest : public PhysicsFixture, public ::testing::WithParamInterface<SleepCase> {};

TEST_P(SleepTest, BodySleepsBelowThresholdEnergyAfterTheDelay) {
    Rigidbody& rb = *Ball({0.f, 0.f, 0.f}).GetComponent<Rigidbody>();
    // Drag must be off: at 0.5 it would bring a ball from 0.46 under 0.447 in about 0.06 s, and
    // the case meant to stay awake would fall asleep.
    rb.SetDrag(0.f);
    rb.SetAngularDrag(0.f);
    rb.SetVelocity({GetParam().speed, 0.f, 0.f});
    EXPECT_FALSE(rb.IsSleeping());
    Steps(30);  // 0.3 s: below the delay
    EXPECT_FALSE(rb.IsSleeping());
    // Makes 0.5 s in all, so the test holds for a delay between 0.3 and 0.5 s.
    Steps(20);
    EXPECT_EQ(rb.IsSleeping(), GetParam().sleeps);
    if (GetParam().sleeps) {
        EXPECT_EQ(rb.velocity(), glm::vec3(0.f));
        // Setting a velocity has to wake the body, or a stroke on a sleeping ball would do
        // nothing.
        rb.SetVelocity({1.f, 0.f, 0.f});
        EXPECT_FALSE(rb.IsSleeping());
    }
}

// Energy 0.5 v^2 against 0.1: asleep below v = 0.447.
INSTANTIATE_TEST_SUITE_P(Speeds, SleepTest,
                         ::testing::Values(SleepCase{0.2f, true}, SleepCase{0.44f, true},
                                           SleepCase{0.46f, false}, SleepCase{3.f, false}));

// The cases on either side of 17.5 travel 0.174 and 0.176 per step, so the limit lies at half the
// radius, 0.175. At 85 the ball travels 0.85, and 0.85 / 0.175 = 4.86 rounds up to 5.
struct SubStepCase {
    float speed;
    int expected;
};

class SubStepTest : public PhysicsFixture, public ::testing::WithParamInterface<SubStepCase> {};

TEST_P(SubStepTest, FastestBodySetsTheInternalStepCount) {
    Ball({0.f, 0.f, 0.f}).GetComponent<Rigidbody>()->SetVelocity({GetParam().speed, 0.f, 0.f});
    // A slow second ball, far enough to the side not to touch, shows that the count follows the
    // fastest body.
    Ball({0.f, 0.f, 3.f}).GetComponent<Rigidbody>()->SetVelocity({0.5f, 0.f, 0.f});
    Steps(1);
    EXPECT_EQ(world.lastSubStepCount(), GetParam().expected);
    // And never more than a fraction of the radius per internal step.
    EXPECT_LE(GetParam().speed * kStep / static_cast<float>(world.lastSubStepCount()),
              world.subStepTravel() * kRadius + 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, SubStepTest,
                         ::testing::Values(SubStepCase{0.f, 1}, SubStepCase{8.5f, 1}, SubStepCase{17.4f, 1},
                                           SubStepCase{17.6f, 2}, SubStepCase{85.f, 5}));

TEST_F(RigidbodyTest, QuietTableTakesOneInternalStep) {
    Cushions(31.f, 15.6f);
    for (int i = 0; i < 16; ++i) {
        // Sixteen balls 1.2 apart, from x = -10 to 8. Each travels only 0.085 per step, so the
        // number of bodies alone must not raise the count.
        SceneObject& b = Ball({-10.f + 1.2f * static_cast<float>(i), 0.f, 0.f});
        b.GetComponent<Rigidbody>()->SetVelocity({0.f, 0.f, 8.5f * (i % 2 ? 1.f : -1.f)});
    }
    Steps(1);
    EXPECT_EQ(world.lastSubStepCount(), 1);
}

// Builds its own host on each call, so two runs share no state, and returns the final positions
// with the cue ball first. With 0 steps it returns the starting layout.
std::vector<glm::vec3> Break(int steps) {
    HeadlessHost host(kStep);
    PhysicsWorld& world = host.engine().AddModule<PhysicsWorld>();
    ApplyGameSettings(world);
    std::vector<Rigidbody*> bodies;
    auto make = [&](glm::vec3 p) {
        SceneObject& o = host.engine().CreateObject("b");
        o.SetLayer(Layers::Ball);
        o.transform().SetPosition({p.x, kRadius, p.z});
        auto& c = o.AddComponent<SphereCollider>();
        // No scale is set here, so the collider takes the world radius directly, unlike the
        // fixture's Ball.
        c.SetRadius(kRadius);
        c.SetMaterial(BallMaterial());
        auto& rb = o.AddComponent<Rigidbody>();
        rb.SetConstraints(FreezePositionY);
        rb.SetDrag(0.5f);
        rb.SetAngularDrag(0.7f);
        rb.SetMaxAngularVelocity(100.f);
        bodies.push_back(&rb);
    };
    make({-8.f, 0.f, 0.1f});
    // Rows of 1 to 5 make 15 balls. Neighbours in a row are 0.701 apart and those in adjacent rows
    // sqrt(0.607^2 + 0.3505^2) = 0.7009, so the rack starts tight but without overlap.
    for (int row = 0; row < 5; ++row)
        for (int k = 0; k <= row; ++k)
            make(
                {5.f + static_cast<float>(row) * 0.607f, 0.f, (static_cast<float>(k) - 0.5f * row) * 0.701f});
    bodies[0]->SetVelocity({kTopSpeed, 0.f, 0.f});
    bodies[0]->SetAngularVelocity({0.f, 30.f, 60.f});
    host.Step(steps, kStep);
    std::vector<glm::vec3> out;
    // Positions are copied out because the bodies are destroyed with the host on return.
    for (Rigidbody* rb : bodies) out.push_back(rb->position());
    return out;
}

TEST(PhysicsDeterminismTest, SameInputsGiveIdenticalPositions) {
    const auto a = Break(300);
    const auto b = Break(300);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].x, b[i].x) << "ball " << i;  // bit for bit
        EXPECT_EQ(a[i].z, b[i].z) << "ball " << i;
    }
    // Index 1 is the front ball of the rack. Without this check, two runs in which nothing moved
    // would also count as identical.
    EXPECT_NE(a[1], Break(0)[1]);  // the rack did move
}

}  // namespace
}  // namespace PhysicsTest
