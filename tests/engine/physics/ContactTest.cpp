// Contacts and triggers: bounce threshold, one enter and one exit per touch, what a callback receives,
// and bodies removed from inside a callback.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace PhysicsTest {
namespace {

// Launches bodies at known speeds along x, advances the world with Steps, then compares callback
// counts, payloads and final velocities with values worked out by hand. ContactCounter components
// record the events on either side of a touch, and the parameterized fixtures repeat one scenario
// over a table of speeds, rules or removal methods. The step counts are derived from distance over
// speed, so moving a body or changing a speed means checking them again. Later tests change the
// scene from inside a callback, where the order of flag, removal and check matters.
class ContactTest : public PhysicsFixture {};

// The rows bracket the threshold: 0.05 and 0.09 must stop dead, 0.3 and above must rebound, so the
// limit is pinned only to somewhere between 0.09 and 0.3.
struct BounceCase {
    float speed;
    bool bounces;
};

class BounceThresholdTest : public PhysicsFixture, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(BounceThresholdTest, ReboundBelowThresholdDoesNotBounce) {
    const BounceCase& c = GetParam();
    world.SetSleepThreshold(0.f);  // a slow ball would otherwise fall asleep before it arrives
    // Full bounciness and no friction or drag on both sides make the ideal rebound exactly -speed,
    // so a lost rebound can be put down to the threshold and not to the material.
    PhysicMaterial elastic;
    elastic.bounciness = 1.f;
    elastic.dynamicFriction = 0.f;
    SceneObject& wall = Box({2.f, kRadius, 0.f}, {1.f, 2.f, 4.f});
    wall.GetComponent<BoxCollider>()->SetMaterial(elastic);
    SceneObject& ball = Ball({0.f, 0.f, 0.f});
    ball.GetComponent<SphereCollider>()->SetMaterial(elastic);
    Rigidbody& rb = *ball.GetComponent<Rigidbody>();
    rb.SetDrag(0.f);
    // The step count below allows 2.5 units of travel plus 20 spare steps. At speed 0.05 and a
    // step of 0.01 that is 5020 steps, or 2.51 units, enough for the 1.15 to the wall.
    rb.SetVelocity({c.speed, 0.f, 0.f});
    // Long enough to reach the wall (1.15 away) and leave it again when bouncing.
    Steps(static_cast<int>(2.5f / c.speed / kStep) + 20);
    const float vx = rb.velocity().x;
    // The tolerance scales with the speed when bouncing (0.015 at 0.3, 3 at 60) but is absolute
    // when stopping, where the expected value is zero.
    if (c.bounces) {
        EXPECT_NEAR(vx, -c.speed, 0.05f * c.speed) << "speed " << c.speed;
    } else {
        EXPECT_NEAR(vx, 0.f, 0.01f) << "speed " << c.speed;
        // Zero velocity alone would also fit a ball that halted on the way. With a radius of 0.35
        // the ball must have got past x = 1.10, just short of the contact at 1.15.
        EXPECT_GT(ball.transform().position().x, 1.5f - kRadius - 0.05f);  // stopped at the wall
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, BounceThresholdTest,
                         ::testing::Values(BounceCase{0.05f, false}, BounceCase{0.09f, false},
                                           BounceCase{0.3f, true}, BounceCase{5.f, true},
                                           BounceCase{60.f, true}));

// Each side brings its own bounciness and its own rule. Where the rules differ, the expected value
// shows which of the two the engine has to pick.
struct CombineCase {
    float ball;
    PhysicMaterialCombine ballRule;
    float cushion;
    PhysicMaterialCombine cushionRule;
    float expected;  // rebound speed over approach speed
};

class MaterialCombineTest : public PhysicsFixture, public ::testing::WithParamInterface<CombineCase> {};

TEST_P(MaterialCombineTest, ReboundFollowsTheCombinedBounciness) {
    const CombineCase& c = GetParam();
    PhysicMaterial ball, cushion;
    ball.bounciness = c.ball;
    ball.bounceCombine = c.ballRule;
    cushion.bounciness = c.cushion;
    cushion.bounceCombine = c.cushionRule;
    ball.dynamicFriction = cushion.dynamicFriction = 0.f;
    Box({2.f, kRadius, 0.f}, {1.f, 2.f, 4.f}).GetComponent<BoxCollider>()->SetMaterial(cushion);
    SceneObject& o = Ball({0.f, 0.f, 0.f});
    o.GetComponent<SphereCollider>()->SetMaterial(ball);
    Rigidbody& rb = *o.GetComponent<Rigidbody>();
    rb.SetDrag(0.f);
    rb.SetVelocity({10.f, 0.f, 0.f});
    // 30 steps at speed 10 are worth 3 units of travel: 1.15 to the cushion and the rest on the
    // way back, so the velocity read next is the one after the rebound.
    Steps(30);
    // The minus sign turns the returning velocity into a positive ratio; a ball that passed
    // through the cushion would give about -1 and fail.
    EXPECT_NEAR(-rb.velocity().x / 10.f, c.expected, 0.01f);
}

using Rule = PhysicMaterialCombine;
// The rows fix a precedence between unequal rules. Minimum beats Average (0.5, not 0.75), Multiply
// beats Minimum (0.8 * 0.5 = 0.4, not 0.5) and Maximum beats Average (0.9, not 0.55).
INSTANTIATE_TEST_SUITE_P(Rules, MaterialCombineTest,
                         ::testing::Values(CombineCase{1.f, Rule::Average, 0.5f, Rule::Average, 0.75f},
                                           CombineCase{1.f, Rule::Minimum, 0.5f, Rule::Average, 0.5f},
                                           CombineCase{0.8f, Rule::Multiply, 0.5f, Rule::Minimum, 0.4f},
                                           CombineCase{0.2f, Rule::Average, 0.9f, Rule::Maximum, 0.9f}));

struct CrossingCase {
    float speed;
    float triggerRadius;
};

class TriggerCrossingTest : public PhysicsFixture, public ::testing::WithParamInterface<CrossingCase> {};

TEST_P(TriggerCrossingTest, EnterAndExitFireOncePerCrossing) {
    const CrossingCase& c = GetParam();
    SceneObject& pocket = engine.CreateObject("pocket");
    pocket.SetLayer(Layers::Graund);
    pocket.transform().SetPosition({3.f, kRadius, 0.f});
    auto& trigger = pocket.AddComponent<SphereCollider>();
    trigger.SetRadius(c.triggerRadius);
    trigger.SetIsTrigger(true);
    auto& pocketCounter = pocket.AddComponent<ContactCounter>();

    SceneObject& ball = Ball({0.f, 0.f, 0.f});
    auto& ballCounter = ball.AddComponent<ContactCounter>();
    Rigidbody& rb = *ball.GetComponent<Rigidbody>();
    rb.SetDrag(0.f);
    rb.SetVelocity({c.speed, 0.f, 0.f});
    // Allows 8 units of travel, while the widest trigger is left behind at 3 + 1 + 0.35 = 4.35.
    // The spare steps make up for the truncation: 8 / 85 / 0.01 gives 9 steps, 14 with the extra.
    Steps(static_cast<int>(8.f / c.speed / kStep) + 5);

    ASSERT_GT(ball.transform().position().x, 3.f + c.triggerRadius + kRadius);  // it passed right through
    // Both parties must be told, so the same checks run on the trigger's counter and on the
    // ball's. Checking front and back as well as the counts proves the order: nothing before the
    // enter, nothing after the exit.
    for (ContactCounter* counter : {&pocketCounter, &ballCounter}) {
        EXPECT_EQ(counter->Count("TriggerEnter"), 1);
        EXPECT_EQ(counter->Count("TriggerExit"), 1);
        EXPECT_EQ(counter->Count("CollisionEnter"), 0);
        EXPECT_EQ(counter->events.front(), "TriggerEnter");
        EXPECT_EQ(counter->events.back(), "TriggerExit");
    }
    // Each side is handed the collider of the other one, not its own.
    EXPECT_EQ(pocketCounter.lastOther, ball.GetComponent<SphereCollider>());
    EXPECT_EQ(ballCounter.lastOther, &trigger);
}

INSTANTIATE_TEST_SUITE_P(Crossings, TriggerCrossingTest,
                         ::testing::Values(CrossingCase{1.f, 1.f}, CrossingCase{20.f, 1.f},
                                           CrossingCase{85.f, 0.5f}, CrossingCase{85.f, 0.05f}));

// The pocket spans x from -0.5 to 0.5, so a ball of radius 0.35 is clear of it beyond 0.85. Both
// legs end well outside, which makes the second pass a new touch and not a continuation of the
// first.
TEST_F(ContactTest, TriggerReenteredGivesASecondEnter) {
    SceneObject& pocket = Box({0.f, kRadius, 0.f}, {1.f, 1.f, 1.f}, Layers::Graund, "pocket");
    pocket.GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto& counter = pocket.AddComponent<ContactCounter>();
    SceneObject& ball = Ball({-2.f, 0.f, 0.f});
    Rigidbody& rb = *ball.GetComponent<Rigidbody>();
    rb.SetDrag(0.f);
    rb.SetVelocity({10.f, 0.f, 0.f});
    Steps(50);  // through, to x = 3
    rb.SetVelocity({-10.f, 0.f, 0.f});
    Steps(50);  // back through
    EXPECT_EQ(counter.Count("TriggerEnter"), 2);
    EXPECT_EQ(counter.Count("TriggerExit"), 2);
}

TEST_F(ContactTest, BallHitGivesOneEnterOneExitWithImpactSpeedAndLayer) {
    SceneObject& cue = Ball({0.f, 0.f, 0.f}, true, Layers::MainBall, "cue");
    SceneObject& target = Ball({3.f, 0.f, 0.f}, true, Layers::Ball, "target");
    auto& cueCounter = cue.AddComponent<ContactCounter>();
    auto& targetCounter = target.AddComponent<ContactCounter>();
    cue.GetComponent<Rigidbody>()->SetVelocity({40.f, 0.f, 0.f});
    // Long enough for the exit too: the struck ball takes nearly all the speed and pulls away from
    // the cue ball, so the pair separates and does not touch again.
    Steps(60);

    EXPECT_EQ(cueCounter.Count("CollisionEnter"), 1);
    EXPECT_EQ(cueCounter.Count("CollisionExit"), 1);
    EXPECT_EQ(targetCounter.Count("CollisionEnter"), 1);
    EXPECT_EQ(targetCounter.Count("CollisionExit"), 1);
    EXPECT_EQ(cueCounter.lastEnterLayer, "Ball");
    EXPECT_EQ(targetCounter.lastEnterLayer, "MainBall");
    // The payload describes the other party, so the cue's collision must carry the target's object
    // and body.
    EXPECT_EQ(cueCounter.lastEnter.sceneObject, &target);
    EXPECT_EQ(cueCounter.lastEnter.rigidbody, target.GetComponent<Rigidbody>());
    // The impact speed is the speed just before the contact (drag took a little of the 40).
    EXPECT_NEAR(glm::length(cueCounter.lastEnter.relativeVelocity), 40.f * std::exp(-0.5f * 2.3f / 40.f),
                0.5f);
    // Both receivers get the same impact seen from their own side: equal in size, opposite in
    // sign.
    EXPECT_NEAR(cueCounter.lastEnter.relativeVelocity.x, -targetCounter.lastEnter.relativeVelocity.x, 1e-4f);
    // An ASSERT, because contacts[0] is read next and an empty list would be indexed out of range.
    ASSERT_GT(cueCounter.lastEnter.contactCount(), 0);
    // Normals point from the other collider towards the receiver.
    EXPECT_LT(cueCounter.lastEnter.contacts[0].normal.x, -0.99f);
    EXPECT_GT(targetCounter.lastEnter.contacts[0].normal.x, 0.99f);
}

// The counter sits on the cushion and not on the moving ball, so this checks delivery to the side
// that is being hit. The expected impact speed is 20 * exp(-0.02875), about 19.43.
TEST_F(ContactTest, StaticCushionReceivesContacts) {
    SceneObject& cushion = Box({2.f, kRadius, 0.f}, {1.f, 2.f, 4.f});
    auto& counter = cushion.AddComponent<ContactCounter>();
    Ball({0.f, 0.f, 0.f}).GetComponent<Rigidbody>()->SetVelocity({20.f, 0.f, 0.f});
    Steps(30);
    EXPECT_EQ(counter.Count("CollisionEnter"), 1);
    EXPECT_EQ(counter.Count("CollisionExit"), 1);
    EXPECT_EQ(counter.lastEnterLayer, "Ball");
    // Drag took exp(-0.5 * 1.15 / 20) of the speed on the way.
    EXPECT_NEAR(glm::length(counter.lastEnter.relativeVelocity), 20.f * std::exp(-0.5f * 1.15f / 20.f),
                0.05f);
}

// The throwing component and the counter share one object, so both are due a call for the same
// hit. An exception that escaped the step would end the test as failed; one that cut the dispatch
// short would leave the count at 0.
TEST_F(ContactTest, ExceptionInCallbackIsContainedAndOthersStillRun) {
    struct Thrower : Component {
        void OnCollisionEnter(const Collision&) override { throw std::runtime_error("boom"); }
    };
    SceneObject& cushion = Box({2.f, kRadius, 0.f}, {1.f, 2.f, 4.f});
    cushion.AddComponent<Thrower>();
    auto& counter = cushion.AddComponent<ContactCounter>();
    Ball({0.f, 0.f, 0.f}).GetComponent<Rigidbody>()->SetVelocity({20.f, 0.f, 0.f});
    Steps(30);
    EXPECT_EQ(counter.Count("CollisionEnter"), 1);
}

// The offset has to stay below two radii (0.7), or the balls miss and asin has no result. The
// values 0.1, 0.35 and 0.6 give cuts of about 8, 30 and 59 degrees.
struct CutCase {
    float speed;
    float offset;  // of the object ball from the cue ball's line
};

class CutAngleTest : public PhysicsFixture, public ::testing::WithParamInterface<CutCase> {};

// At speed 85 the cue ball covers 0.85 per step, more than its own diameter of 0.7. A direction
// taken from the positions at the end of a step would be wrong, so the contact has to be resolved
// at the moment of first touch.
TEST_P(CutAngleTest, ObjectBallLeavesAlongTheLineOfCentresAtFirstTouch) {
    const CutCase& c = GetParam();
    PhysicMaterial smooth = BallMaterial();
    smooth.dynamicFriction = 0.f;  // no throw: the geometry alone decides the direction
    SceneObject& cue = Ball({0.f, 0.f, 0.f}, true, Layers::MainBall, "cue");
    SceneObject& object = Ball({2.9f, 0.f, c.offset}, true, Layers::Ball, "object");
    for (SceneObject* o : {&cue, &object}) {
        o->GetComponent<SphereCollider>()->SetMaterial(smooth);
        o->GetComponent<Rigidbody>()->SetDrag(0.f);
    }
    cue.GetComponent<Rigidbody>()->SetVelocity({c.speed, 0.f, 0.f});
    // Three units of travel cover the approach: at offset 0.35 the touch comes when the cue ball
    // is at x = 2.9 - 0.7 * cos(30°), about 2.29. The three extra steps cover truncation at high
    // speed.
    Steps(static_cast<int>(3.f / c.speed / kStep) + 3);
    const glm::vec3 v = object.GetComponent<Rigidbody>()->velocity();
    // At first touch the centres are two radii apart and offset by c.offset in z, so the sine of
    // the angle is their ratio: 0.35 / 0.7 = 0.5 gives 30 degrees. At speed 85 the object ball
    // should then leave at 0.975 * 85 * cos(30°), about 71.8.
    const float expected = std::asin(c.offset / (2.f * kRadius));
    EXPECT_NEAR(std::atan2(v.z, v.x), expected, 0.1f * 3.14159265f / 180.f);
    // Equal masses, restitution e: the object ball takes (1 + e) / 2 of the normal speed.
    EXPECT_NEAR(glm::length(v), 0.5f * (1.f + 0.95f) * c.speed * std::cos(expected), 0.01f * c.speed);
}

INSTANTIATE_TEST_SUITE_P(Shots, CutAngleTest,
                         ::testing::Values(CutCase{85.f, 0.1f}, CutCase{85.f, 0.35f}, CutCase{85.f, 0.6f},
                                           CutCase{40.f, 0.35f}, CutCase{20.f, 0.6f}, CutCase{10.f, 0.35f}));

// ---- removal from inside a callback ----

enum class Removal { DestroyObject, DestroyObjectNow, DestroyColliderNow, DisableCollider, DeactivateObject };

/// Removes the other ball when it touches this cushion, then watches that ball's callbacks.
class Remover : public Component {
public:
    Removal how = Removal::DestroyObject;
    SceneObject* victim = nullptr;
    bool removed = false;
    void OnCollisionEnter(const Collision& c) override {
        // Acts once, and only for the victim. After the removal the pointer may refer to a
        // destroyed object, so the flag is tested first and the victim is not touched again.
        if (removed || c.sceneObject != victim) return;
        // Set before the removal runs, so that callbacks delivered during the removal already
        // count as too late.
        removed = true;
        Engine::Engine& e = sceneObject().engine();
        switch (how) {
            // Destroy defers the work to the end of the frame, so the victim still exists for the
            // rest of this step and must be silent all the same.
            case Removal::DestroyObject:
                e.Destroy(victim);
                break;
            case Removal::DestroyObjectNow:
                e.DestroyImmediate(victim);
                break;
            // Here the object and its body stay and only the shape goes, so events have to be
            // dropped by collider and not just by object.
            case Removal::DestroyColliderNow:
                e.DestroyImmediate(victim->GetComponent<SphereCollider>());
                break;
            case Removal::DisableCollider:
                victim->GetComponent<SphereCollider>()->SetEnabled(false);
                break;
            case Removal::DeactivateObject:
                victim->SetActive(false);
                break;
        }
    }
};

/// Counts calls after the removal: on the victim itself, or anywhere about the victim.
class Watch : public Component {
public:
    const Remover* remover = nullptr;
    const SceneObject* victim = nullptr;  // compared, never dereferenced
    bool isVictim = false;
    int* callsAfterRemoval = nullptr;  // outlives the component, which may be destroyed
    // Counts a call in two cases: it arrives on the victim itself, or it arrives elsewhere and
    // names the victim as the other party. Events before the removal are ignored, since they are
    // legitimate.
    void Note(const SceneObject* other) {
        if (remover->removed && (isVictim || other == victim)) ++*callsAfterRemoval;
    }
    void OnCollisionEnter(const Collision& c) override { Note(c.sceneObject); }
    void OnCollisionStay(const Collision& c) override { Note(c.sceneObject); }
    void OnCollisionExit(const Collision& c) override { Note(c.sceneObject); }
    void OnTriggerEnter(Collider& o) override { Note(&o.sceneObject()); }
    void OnTriggerStay(Collider& o) override { Note(&o.sceneObject()); }
    void OnTriggerExit(Collider& o) override { Note(&o.sceneObject()); }
};

class RemovalInCallbackTest : public PhysicsFixture, public ::testing::WithParamInterface<Removal> {};

TEST_P(RemovalInCallbackTest, RemovedBodyIsNeverCalledAgain) {
    // In the first step the victim touches the cushion (whose callback removes it), a trigger zone
    // and soon a second ball, so more events about it are queued behind the one that removes it.
    SceneObject& cushion = Box({2.f, kRadius, 0.f}, {1.f, 2.f, 4.f});
    auto& remover = cushion.AddComponent<Remover>();
    // The ball starts 0.005 short of the cushion and covers 0.05 per step, so it hits at once. At
    // x = 1.145 it also overlaps the zone, which spans 0.75 to 1.25 in x.
    SceneObject& victim = Ball({1.5f - kRadius - 0.005f, 0.f, 0.f}, true, Layers::Ball, "victim");
    // The gap to the victim is 0.002, and the velocities set below close it by 0.006 per step.
    SceneObject& neighbour =
        Ball({1.5f - kRadius - 0.005f, 0.f, 2.f * kRadius + 0.002f}, true, Layers::Ball, "n");
    SceneObject& zone = Box({1.f, kRadius, 0.f}, {0.5f, 0.5f, 0.5f}, Layers::Graund, "zone");
    zone.GetComponent<BoxCollider>()->SetIsTrigger(true);
    remover.how = GetParam();
    remover.victim = &victim;
    int calls[4] = {0, 0, 0, 0};
    const char* names[4] = {"victim", "neighbour", "zone", "cushion"};
    int index = 0;
    // The order must match names, because the index links a count to its label. The cushion is
    // watched too: if its Watch still got the very hit on which Remover acted, that call would
    // count.
    for (SceneObject* o : {&victim, &neighbour, &zone, &cushion}) {
        auto& w = o->AddComponent<Watch>();
        w.remover = &remover;
        w.victim = &victim;
        w.isVictim = o == &victim;
        w.callsAfterRemoval = &calls[index++];
    }
    victim.GetComponent<Rigidbody>()->SetVelocity({5.f, 0.f, 0.1f});
    neighbour.GetComponent<Rigidbody>()->SetVelocity({0.f, 0.f, -0.5f});
    Steps(40);
    // Without this the zero counts would pass even if the removal had not happened.
    ASSERT_TRUE(remover.removed);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(calls[i], 0) << names[i];
}

INSTANTIATE_TEST_SUITE_P(Ways, RemovalInCallbackTest,
                         ::testing::Values(Removal::DestroyObject, Removal::DestroyObjectNow,
                                           Removal::DestroyColliderNow, Removal::DisableCollider,
                                           Removal::DeactivateObject));

// Centres are 0.711 apart, so neighbouring surfaces keep a gap of 0.011. An engine that reports
// near pairs as touches would fail here.
TEST_F(ContactTest, WokenRackWithGapsReportsNoContacts) {
    // Resting balls a hair apart get their bodies at once when a stroke wakes the table.
    constexpr float kGap = 0.011f;
    std::vector<SceneObject*> rack;
    std::vector<ContactCounter*> counters;
    for (int i = 0; i < 4; ++i) {
        rack.push_back(&Ball({static_cast<float>(i) * (2.f * kRadius + kGap), 0.f, 0.f}, false));
        counters.push_back(&rack.back()->AddComponent<ContactCounter>());
    }
    Steps(2);
    for (SceneObject* ball : rack) {
        // The collider is made solid before its body is added, so the new body starts with a solid
        // shape.
        ball->GetComponent<SphereCollider>()->SetIsTrigger(false);
        AddBallBody(*ball);
    }
    Steps(5);
    for (ContactCounter* counter : counters) EXPECT_EQ(counter->calls, 0);
}

/// How a ball's body goes while the ball sits in a trigger: at once or at the end of the frame, as
/// the table does when the balls come to rest.
enum class BodyRemoval { Now, EndOfFrame };

class BodyLeavesTriggerTest : public PhysicsFixture, public ::testing::WithParamInterface<BodyRemoval> {
protected:
    // With EndOfFrame the body is merely scheduled to go, so the collider turns into a trigger
    // while the body is still attached. With Now it turns after the body has gone. Both orders
    // must end the touch in the same way.
    void RemoveBody(SceneObject& ball) {
        Rigidbody* rb = ball.GetComponent<Rigidbody>();
        if (GetParam() == BodyRemoval::Now)
            engine.DestroyImmediate(rb);
        else
            engine.Destroy(rb);
        ball.GetComponent<SphereCollider>()->SetIsTrigger(true);
    }
};

TEST_P(BodyLeavesTriggerTest, RestingInAPocketEndsTheTouchAndWakingStartsOneNew) {
    SceneObject& pocket = Box({3.f, kRadius, 0.f}, {1.f, 1.f, 1.f}, Layers::Graund, "pocket");
    pocket.GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto& counter = pocket.AddComponent<ContactCounter>();
    SceneObject& ball = Ball({3.f, 0.f, 0.f});
    Steps(3);
    ASSERT_EQ(counter.Count("TriggerEnter"), 1);

    RemoveBody(ball);  // the table rests with the ball inside the trigger
    Steps(3);
    // The ball has not moved out of the box; losing its body is what ends the touch, and the exit
    // must come once although three steps follow.
    EXPECT_EQ(counter.Count("TriggerExit"), 1);
    EXPECT_EQ(counter.events.back(), "TriggerExit");

    ball.GetComponent<SphereCollider>()->SetIsTrigger(false);  // the next stroke wakes it there
    AddBallBody(ball);
    Steps(3);
    EXPECT_EQ(counter.Count("TriggerEnter"), 2);
    // Still 1: waking the ball opens a new touch and must not close the old one a second time.
    EXPECT_EQ(counter.Count("TriggerExit"), 1);
}

// The counterpart of the test above: there the ball lost its body, here the ball keeps one, which
// is enough to carry the touch on. A spurious exit and enter pair would show in the counts, and
// the final TriggerStay shows that the touch is still live.
TEST_P(BodyLeavesTriggerTest, TouchWithABodyStillThereStaysOneTouch) {
    // A moving trigger zone (kinematic body) over a ball; the zone's body goes, the ball's stays.
    SceneObject& zone = engine.CreateObject("zone");
    zone.SetLayer(Layers::Graund);
    zone.transform().SetPosition({0.f, kRadius, 0.f});
    auto& shape = zone.AddComponent<SphereCollider>();
    shape.SetRadius(1.f);
    shape.SetIsTrigger(true);
    zone.AddComponent<Rigidbody>().SetIsKinematic(true);
    auto& counter = zone.AddComponent<ContactCounter>();
    Ball({0.f, 0.f, 0.f});
    Steps(3);
    ASSERT_EQ(counter.Count("TriggerEnter"), 1);

    if (GetParam() == BodyRemoval::Now)
        engine.DestroyImmediate(zone.GetComponent<Rigidbody>());
    else
        engine.Destroy(zone.GetComponent<Rigidbody>());
    Steps(3);
    EXPECT_EQ(counter.Count("TriggerEnter"), 1);
    EXPECT_EQ(counter.Count("TriggerExit"), 0);
    EXPECT_EQ(counter.events.back(), "TriggerStay");
}

INSTANTIATE_TEST_SUITE_P(Ways, BodyLeavesTriggerTest,
                         ::testing::Values(BodyRemoval::Now, BodyRemoval::EndOfFrame));

TEST_F(ContactTest, BodyAddedInsideACallbackMovesFromTheNextStep) {
    // The cue ball reaches a cushion first and wakes a resting ball from inside the callback.
    struct Waker : Component {
        SceneObject* sleeper = nullptr;
        bool woken = false;
        void OnCollisionEnter(const Collision& c) override {
            // The sleeper must get one body, so later wall hits are ignored, as are touches with
            // other layers.
            if (woken || c.layerName() != "Wall") return;
            woken = true;
            sleeper->GetComponent<SphereCollider>()->SetIsTrigger(false);
            Rigidbody& rb = sleeper->AddComponent<Rigidbody>();
            rb.SetConstraints(FreezePositionY);
            // The velocity is set while the step is still being processed and has to survive until
            // the body starts to move.
            rb.SetVelocity({0.f, 0.f, 3.f});
        }
    };
    Box({2.f, kRadius, 0.f}, {1.f, 2.f, 4.f});
    SceneObject& sleeper = Ball({-3.f, 0.f, 0.f}, false);
    SceneObject& cue = Ball({0.f, 0.f, 0.f}, true, Layers::MainBall);
    auto& waker = cue.AddComponent<Waker>();
    waker.sleeper = &sleeper;
    cue.GetComponent<Rigidbody>()->SetVelocity({20.f, 0.f, 0.f});
    // The cue ball meets the cushion after about 6 steps (1.15 / 20 = 0.0575 s). The remaining 14
    // steps at speed 3 carry the sleeper about 0.4 in z, well past the 0.1 required.
    Steps(20);
    ASSERT_TRUE(waker.woken);
    EXPECT_GT(sleeper.transform().position().z, 0.1f);
    // The collider existed before the body, so it also has to be linked to the body added later.
    EXPECT_NE(sleeper.GetComponent<SphereCollider>()->attachedRigidbody(), nullptr);
}

TEST_F(ContactTest, PocketDestroyingBallInTriggerStopsItsEventsAndTheBall) {
    struct Pocket : Component {
        int claimed = 0;
        void OnTriggerEnter(Collider& other) override {
            ++claimed;
            // The ball goes while its own trigger event is being delivered, so nothing here may
            // use other after this call.
            sceneObject().engine().DestroyImmediate(&other.sceneObject());
        }
    };
    SceneObject& pocketObject = Box({3.f, kRadius, 0.f}, {1.f, 1.f, 1.f}, Layers::Graund, "pocket");
    pocketObject.GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto& pocket = pocketObject.AddComponent<Pocket>();
    // Ref handles are used instead of raw pointers because they can be tested after the objects
    // are destroyed.
    std::vector<Ref<SceneObject>> balls;
    for (int i = 0; i < 3; ++i) {
        SceneObject& b =
            Ball({0.f, 0.f, -0.3f + 0.3f * static_cast<float>(i)});  // overlapping rows: no matter
        b.GetComponent<Rigidbody>()->SetVelocity({10.f, 0.f, 0.f});
        balls.emplace_back(b);
        b.SetLayer(Layers::MainBall);  // MainBall ignores MainBall: they fly side by side
    }
    // The three balls fly abreast and reach the trigger together, at x = 2.15 after about 22
    // steps. Destroying one must not lose or repeat the events of the others, hence exactly 3
    // claims.
    Steps(60);
    EXPECT_EQ(pocket.claimed, 3);
    for (auto& b : balls) EXPECT_FALSE(b);
}

}  // namespace
}  // namespace PhysicsTest
