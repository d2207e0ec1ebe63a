// The table's vector geometry, the ball kinds and the six-step sound choice.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/HeadlessHost.h"
#include "engine/core/SceneObject.h"
#include "table/BallType.h"
#include "table/CueControllerData.h"
#include "table/VectorOperator.h"

namespace {

using Game::VectorOperator;

// With true the result keeps the vector's full length, so (3, 4, 0) becomes sqrt(9 + 16) = 5 along
// x; with false the height is simply dropped and 3 remains.
TEST(VectorOperatorTest, ProjectionsOnTheCloth) {
    EXPECT_EQ(VectorOperator::getProjectXZ({3, 4, 0}, true), glm::vec3(5, 0, 0));
    EXPECT_EQ(VectorOperator::getProjectXZ({3, 4, 0}, false), glm::vec3(3, 0, 0));
    // A vertical vector has no direction on the cloth, so keeping its length is impossible and the
    // result must be zero, not NaN.
    EXPECT_EQ(VectorOperator::getProjectXZ({0, 5, 0}, true), glm::vec3(0.f));
    EXPECT_EQ(VectorOperator::getPerpendicularXZ({1, 0, 0}), glm::vec3(0, 0, 1));
    // Each component is judged by itself: 0.0005 and 0.0009 are cleared while -0.002 survives with
    // its sign.
    EXPECT_EQ(VectorOperator::ApproxiateZero({0.0005f, -0.002f, 0.0009f}), glm::vec3(0, -0.002f, 0));
    // The contact split keeps the part across the normal; a head-on velocity leaves nothing.
    EXPECT_EQ(VectorOperator::getBallVelocity({3, 0, 4}, {0, 0, 1}), glm::vec3(3, 0, 0));
    EXPECT_EQ(VectorOperator::getBallVelocity({0, 0, 4}, {0, 0, 1}), glm::vec3(0.f));
    // The ray runs along x from the origin, so the foot of the point (2, 0, 3) is (2, 0, 0) and
    // the distance left over is its z, 3.
    const Engine::Ray ray{{0, 0, 0}, {1, 0, 0}};
    EXPECT_EQ(VectorOperator::getRayPoint(ray, {2, 0, 3}), glm::vec3(2, 0, 0));
    EXPECT_FLOAT_EQ(VectorOperator::getRayDistance(ray, {2, 0, 3}), 3.f);
}

// A fresh box at the origin with unit scale, so its faces lie at 0.5 on every axis. The host must
// stay declared before the box, because members are initialised in that order and the reference
// comes from the host's engine.
class BoxTest : public ::testing::Test {
protected:
    Engine::HeadlessHost host;
    Engine::SceneObject& box = host.engine().CreateObject("box");
};

TEST_F(BoxTest, SphereInCubeBoundIsInclusiveAndANegativeRadiusTestsOverlap) {
    struct Case {
        glm::vec3 p;
        float r;
        bool inside;
    };
    // The radius is added to the distance from the centre: 0.25 + 0.25 = 0.5 just touches the face
    // and counts as inside, 0.25 + 0.3 does not. A negative radius widens the limit instead: 0.6 -
    // 0.2 = 0.4 passes, 0.8 - 0.2 = 0.6 fails.
    for (Case c : {Case{{0.25f, 0, 0}, 0.25f, true}, Case{{0.25f, 0, 0}, 0.3f, false},
                   Case{{0.6f, 0, 0}, -0.2f, true}, Case{{0.8f, 0, 0}, -0.2f, false}})
        EXPECT_EQ(VectorOperator::sphereInCube(c.p, c.r, box.transform()), c.inside) << c.p.x << " r " << c.r;
    // Turned and scaled: the test runs in the box's own axes.
    box.transform().SetEulerAngles({0, 90, 0});
    // After the quarter turn the side of length 4 lies along world z. There 1.5 + 0.4 = 1.9 stays
    // below the half length 2, while along world x the half length is only 0.5.
    box.transform().SetLocalScale({4, 1, 1});
    EXPECT_TRUE(VectorOperator::sphereInCube({0, 0, 1.5f}, 0.4f, box.transform()));
    EXPECT_FALSE(VectorOperator::sphereInCube({1.5f, 0, 0}, 0.4f, box.transform()));
}

TEST_F(BoxTest, APlacedBallSlidesAlongASideAndStaysPutBeyondACorner) {
    // Half sizes 5 and 3 less the radius 0.5 leave the ball's centre the range of 4.5 in x and 2.5
    // in z.
    box.transform().SetLocalScale({10, 2, 6});
    const float r = 0.5f;
    glm::vec3 pos{1, 0.35f, 1};
    VectorOperator::MoveBallInQuad(box.transform(), r, {2, 0.35f, -1}, pos);
    EXPECT_EQ(pos, glm::vec3(2, 0.35f, -1));
    // Only x is out of range, so it is clamped to 4.5 and z is taken as asked.
    VectorOperator::MoveBallInQuad(box.transform(), r, {7, 0.35f, 1}, pos);
    EXPECT_EQ(pos, glm::vec3(4.5f, 0.35f, 1));
    VectorOperator::MoveBallInQuad(box.transform(), r, {1, 9.f, -8}, pos);
    EXPECT_EQ(pos, glm::vec3(1, 0.35f, -2.5f)) << "the height never changes";
    // Both x and z are out of range here, so the whole move is dropped and the position of the
    // previous call stays.
    VectorOperator::MoveBallInQuad(box.transform(), r, {9, 0.35f, 9}, pos);
    EXPECT_EQ(pos, glm::vec3(1, 0.35f, -2.5f));
}

TEST_F(BoxTest, CylinderAngleBelowIsNegative) {
    EXPECT_NEAR(VectorOperator::localCylindricalAngle(box.transform(), {0, -2, 0}), -90.f, 1e-3f);
    EXPECT_NEAR(VectorOperator::localCylindricalAngle(box.transform(), {0, 0, 3}), 0.f, 1e-3f);
    Engine::SceneObject& other = host.engine().CreateObject("other");
    other.transform().SetPosition({0.4f, 0, 0});
    EXPECT_TRUE(VectorOperator::cubeInCube(box.transform(), other.transform()));
    other.transform().SetPosition({3, 0, 0});
    EXPECT_FALSE(VectorOperator::cubeInCube(box.transform(), other.transform()));
}

TEST(BallTypeTest, IdsMapToKindsAndOthersThrow) {
    struct Case {
        int id, kind;
    };
    // The cases sit on the edges of the groups: 1 and 7 for solids, 9 and 15 for stripes, with the
    // cue ball and the black as kinds of their own.
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{7, 1}, Case{8, 2}, Case{9, -1}, Case{15, -1}})
        EXPECT_EQ(Game::BallType::BallID_To_BallType(c.id), c.kind) << c.id;
    EXPECT_THROW(Game::BallType::BallID_To_BallType(16), std::invalid_argument);
    EXPECT_THROW(Game::BallType::BallID_To_BallType(-1), std::invalid_argument);
    EXPECT_EQ(Game::BallType::BallType_To_String(2), "黑球");
    EXPECT_THROW(Game::BallType::BallType_To_String(3), std::invalid_argument);
}

TEST(BallTypeTest, StrengthChoosesOneOfSixSounds) {
    struct Case {
        float strength;
        const char* clip;
    };
    // Stronger hits take lower clip numbers. The pair 0.3 and 0.34 brackets the first step, and
    // full strength 1 must still give a valid index.
    for (Case c : {Case{0.f, "Collide_6 #1"}, Case{0.3f, "Collide_6 #1"}, Case{0.34f, "Collide_5 #1"},
                   Case{0.9f, "Collide_2 #1"}, Case{1.f, "Collide_1 #1"}})
        EXPECT_STREQ(Game::CueControllerData::ballClips[Game::CueControllerData::SoundIndex(c.strength)],
                     c.clip)
            << c.strength;
}

}  // namespace
