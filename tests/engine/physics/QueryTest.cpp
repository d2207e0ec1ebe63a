// Ray casts and sphere casts: masks, triggers, shapes at the start, exact ghost-ball centres.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "PhysicsFixture.h"

namespace PhysicsTest {
namespace {

// No test in this file steps the world, so each cast must find colliders just as they were
// created, moved or disabled a line earlier.
class QueryTest : public PhysicsFixture {};

struct AimCase {
    const char* name;
    int targetLayer;
    unsigned mask;
    QueryTriggerInteraction triggers;
    bool hits;
};

// GoogleTest prints parameters through this operator, so a failing case shows its name instead of
// raw bytes.
std::ostream& operator<<(std::ostream& out, const AimCase& c) {
    return out << c.name;
}

// PhysicsFixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AimCastTest : public PhysicsFixture, public ::testing::WithParamInterface<AimCase> {};

TEST_P(AimCastTest, SphereCastSeesRestingTriggerBallsUnlessMasked) {
    const AimCase& c = GetParam();
    // The cue ball rests at the origin; a resting ball (trigger, no body) lies ahead.
    Ball({0.f, 0.f, 0.f}, false, Layers::MainBall, "cue");
    SceneObject& target = Ball({0.f, 0.f, 5.f}, false, c.targetLayer, "target");
    // The cast starts at the centre of the cue ball. In the pick case the mask includes MainBall
    // as well, yet the target is expected, because a shape overlapping the start is passed over.
    auto hit = world.SphereCast({0.f, kRadius, 0.f}, kRadius, {0.f, 0.f, 1.f}, 1000.f, c.mask, c.triggers);
    // Has to be an ASSERT: the hit is dereferenced below, and carrying on with an empty result
    // would be undefined behaviour.
    ASSERT_EQ(hit.has_value(), c.hits);
    if (c.hits) {
        EXPECT_EQ(hit->collider, target.GetComponent<SphereCollider>());
    }
}

// One bit per layer, so a layer is seen when its bit is set.
const unsigned kWallBall = (1u << Layers::Wall) | (1u << Layers::Ball);
const unsigned kBallMain = (1u << Layers::Ball) | (1u << Layers::MainBall);

// The lambda at the end turns each name into part of a test name, so names must be unique and hold
// only letters, digits and underscores. The last case asks for triggers but leaves Ball out of the
// mask, which shows that the mask decides first.
INSTANTIATE_TEST_SUITE_P(Cases, AimCastTest,
                         ::testing::Values(AimCase{"aim_sees_resting_ball", Layers::Ball, kWallBall,
                                                   QueryTriggerInteraction::UseGlobal, true},
                                           AimCase{"pick_sees_resting_ball", Layers::Ball, kBallMain,
                                                   QueryTriggerInteraction::Collide, true},
                                           AimCase{"aim_skips_cue_ball_layer", Layers::MainBall, kWallBall,
                                                   QueryTriggerInteraction::UseGlobal, false},
                                           AimCase{"ignore_triggers", Layers::Ball, kWallBall,
                                                   QueryTriggerInteraction::Ignore, false},
                                           AimCase{"mask_of_other_layers", Layers::Ball, 1u << Layers::Wall,
                                                   QueryTriggerInteraction::Collide, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryTest, GlobalTriggerSettingDecidesForUseGlobal) {
    Ball({0.f, 0.f, 5.f}, false, Layers::Ball);
    world.SetQueriesHitTriggers(false);
    // Leaves the trigger argument at its default, so the world's setting applies and the resting
    // ball is missed. The next cast asks for triggers itself and finds the same ball.
    EXPECT_FALSE(world.SphereCast({0.f, kRadius, 0.f}, kRadius, {0.f, 0.f, 1.f}).has_value());
    EXPECT_TRUE(world
                    .SphereCast({0.f, kRadius, 0.f}, kRadius, {0.f, 0.f, 1.f}, 1000.f, kDefaultRaycastLayers,
                                QueryTriggerInteraction::Collide)
                    .has_value());
}

// Must stay below 2r = 0.7 in size: beyond that the sweep misses the ball and the square root in
// the test has a negative argument. The 0.69 case is an almost grazing hit.
struct GhostCase {
    float offsetX;  // the target's sideways offset from the aim line
};

class GhostBallTest : public PhysicsFixture, public ::testing::WithParamInterface<GhostCase> {};

TEST_P(GhostBallTest, HitCentreIsTheGhostBall) {
    const float dx = GetParam().offsetX;
    Ball({dx, 0.f, 6.f}, false, Layers::Ball);
    auto hit = world.SphereCast({0.f, kRadius, 0.f}, kRadius, {0.f, 0.f, 1.f}, 1000.f, kWallBall);
    ASSERT_TRUE(hit.has_value());
    // Centres 2r apart: z = 6 - sqrt((2r)^2 - dx^2).
    const float z = 6.f - std::sqrt(4.f * kRadius * kRadius - dx * dx);
    // For dx = 0.5 the root is sqrt(0.49 - 0.25) = 0.490, so z = 5.510. The distance equals z
    // because the cast starts at z = 0 and runs along +Z with unit length.
    EXPECT_NEAR(hit->centre.z, z, 1e-4f);
    EXPECT_NEAR(hit->centre.x, 0.f, 1e-5f);
    EXPECT_NEAR(hit->distance, z, 1e-4f);
    // The game places the ghost at point + normal * r.
    const glm::vec3 ghost = hit->point + hit->normal * kRadius;
    // Works only if the normal points from the target towards the cast sphere; a flipped normal
    // would put the ghost inside the target.
    EXPECT_NEAR(glm::distance(ghost, hit->centre), 0.f, 1e-4f);
    EXPECT_NEAR(glm::length(hit->normal), 1.f, 1e-5f);
    EXPECT_NEAR(glm::distance(hit->centre, glm::vec3(dx, kRadius, 6.f)), 2.f * kRadius, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Offsets, GhostBallTest,
                         ::testing::Values(GhostCase{0.f}, GhostCase{0.2f}, GhostCase{0.5f},
                                           GhostCase{0.69f}));

TEST_F(QueryTest, SphereCastAgainstCushionGivesFaceNormal) {
    // The near face is at z = 10 and spans x from -10 to 10. The slanted cast reaches it with its
    // centre near x = 1 + 9.65 / 2 = 5.8, well away from the edges, so the normal is that of the
    // face and not of the cast direction.
    Box({0.f, kRadius, 10.5f}, {20.f, 2.f, 1.f});
    auto hit = world.SphereCast({1.f, kRadius, 0.f}, kRadius, glm::normalize(glm::vec3(1.f, 0.f, 2.f)),
                                1000.f, kWallBall);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->centre.z, 10.f - kRadius, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.f, 1e-4f);
    EXPECT_NEAR(hit->point.z, 10.f, 1e-3f);
}

TEST_F(QueryTest, ShapesOverlappingTheStartAreIgnored) {
    SceneObject& touching = Ball({0.f, 0.f, 0.5f}, false, Layers::Ball, "overlapping");  // overlaps the start
    SceneObject& behind = Ball({0.f, 0.f, 4.f}, false, Layers::Ball, "behind");
    // The first ball is 0.5 from the start, less than the 0.7 at which two balls touch, so it
    // counts as overlapping although it lies ahead.
    auto hit = world.SphereCast({0.f, kRadius, 0.f}, kRadius, {0.f, 0.f, 1.f}, 1000.f, kWallBall);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, behind.GetComponent<SphereCollider>());
    EXPECT_NE(hit->collider, touching.GetComponent<SphereCollider>());

    // A ray that starts inside a box does not report that box.
    SceneObject& box = Box({0.f, kRadius, 0.f}, {2.f, 2.f, 2.f}, Layers::Wall, "around");
    SceneObject& wall = Box({0.f, kRadius, 8.f}, {2.f, 2.f, 1.f}, Layers::Wall, "ahead");
    // The mask keeps the two balls above out of the result, since they lie on this ray as well.
    // The wall's near face is at 8 - 0.5 = 7.5.
    auto ray = world.Raycast({0.f, kRadius, 0.f}, {0.f, 0.f, 1.f}, 100.f, 1u << Layers::Wall);
    ASSERT_TRUE(ray.has_value());
    EXPECT_EQ(ray->collider, wall.GetComponent<BoxCollider>());
    EXPECT_NE(ray->collider, box.GetComponent<BoxCollider>());
    EXPECT_NEAR(ray->distance, 7.5f, 1e-4f);
    EXPECT_NEAR(ray->normal.z, -1.f, 1e-5f);
}

TEST_F(QueryTest, RaycastNonAllocFillsNearestFirstAndStopsAtTheBuffer) {
    // The boxes are made from far to near, at z = 9, 6 and 3, so results in order of creation
    // would fail the checks below.
    SceneObject* boxes[3];
    for (int i = 0; i < 3; ++i)
        boxes[i] = &Box({0.f, 0.f, 9.f - 3.f * static_cast<float>(i)}, {1.f, 1.f, 1.f});
    std::array<RaycastHit, 2> small;
    const Ray ray{{0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}};
    // Three boxes lie on the ray but the count is that of the entries filled. The ASSERT keeps the
    // test from reading entries that were not written.
    ASSERT_EQ(world.RaycastNonAlloc(ray, small), 2);
    EXPECT_EQ(small[0].collider, boxes[2]->GetComponent<BoxCollider>());  // z = 3
    EXPECT_EQ(small[1].collider, boxes[1]->GetComponent<BoxCollider>());  // z = 6
    EXPECT_NEAR(small[0].distance, 2.5f, 1e-4f);
    std::array<RaycastHit, 50> large;
    EXPECT_EQ(world.RaycastNonAlloc(ray, large), 3);
    // The near faces are at 2.5, 5.5 and 8.5, so a limit of 5 leaves one box in reach.
    EXPECT_EQ(world.RaycastNonAlloc(ray, large, 5.f), 1);
    EXPECT_EQ(world.RaycastNonAlloc(ray, large, 1000.f, 1u << Layers::Ball), 0);
}

TEST_F(QueryTest, CastsSeeTransformMovesWithoutAStep) {
    SceneObject& ball = Ball({3.f, 0.f, 0.f}, false, Layers::Ball);
    const glm::vec3 from{0.f, kRadius, 0.f};
    // The ball is 3 to the side, and the sweep reaches only 0.7 from the aim line to a ball's
    // centre.
    EXPECT_FALSE(world.SphereCast(from, kRadius, {0.f, 0.f, 1.f}, 100.f, kWallBall).has_value());
    ball.transform().SetPosition({0.f, kRadius, 5.f});  // a ball placed by hand
    auto hit = world.SphereCast(from, kRadius, {0.f, 0.f, 1.f}, 100.f, kWallBall);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->centre.z, 5.f - 2.f * kRadius, 1e-4f);
}

TEST_F(QueryTest, DisabledAndDestroyedCollidersAreNotHit) {
    SceneObject& near = Ball({0.f, 0.f, 3.f}, false, Layers::Ball, "near");
    SceneObject& far = Ball({0.f, 0.f, 6.f}, false, Layers::Ball, "far");
    // With the near ball switched off the ray must go on to the far one. Once that is destroyed
    // too, nothing is left to hit.
    near.GetComponent<SphereCollider>()->SetEnabled(false);
    auto hit = world.Raycast({0.f, kRadius, 0.f}, {0.f, 0.f, 1.f});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, far.GetComponent<SphereCollider>());
    engine.Destroy(&far);  // deferred, yet gone from the casts at once
    EXPECT_FALSE(world.Raycast({0.f, kRadius, 0.f}, {0.f, 0.f, 1.f}).has_value());
}

TEST_F(QueryTest, ScaledAndOffsetCollidersAreCastAtTheirWorldSize) {
    SceneObject& o = engine.CreateObject("scaled");
    o.transform().SetPosition({0.f, 0.f, 10.f});
    o.transform().SetLocalScale({2.f, 2.f, 2.f});
    auto& c = o.AddComponent<SphereCollider>();
    c.SetRadius(1.f);
    // The offset is scaled along with the radius: 10 - 1 * 2 = 8 for the centre, less the radius
    // 2, gives the distance 6. An unscaled offset would give 7.
    c.SetCenter({0.f, 0.f, -1.f});  // world centre z = 8, radius 2
    auto hit = world.Raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f});
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 6.f, 1e-4f);
}

}  // namespace
}  // namespace PhysicsTest
