/*
 * Checks the conventions of Transform and that its world pose stays right as objects are moved,
 * turned, scaled and reparented. Angles are in degrees, and forward is +z for an unrotated object.
 * Expected values are either worked out by hand or read from the local-to-world matrix.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessHost.h"

using namespace Engine;

namespace {

// The tolerance is absolute and applies to each component by itself.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(TransformTest, YawTurnsForwardTowardsRight) {
    HeadlessHost host;
    SceneObject& o = host.engine().CreateObject("o");
    o.transform().SetLocalEulerAngles({0, 90, 0});
    // A quarter turn about y takes +z to +x.
    ExpectNear(o.transform().forward(), {1, 0, 0});
    ExpectNear(o.transform().localEulerAngles(), {0, 90, 0});
}

TEST(TransformTest, EulerRoundTripsAcrossAxes) {
    const glm::vec3 cases[] = {{10, 20, 30}, {80, 190, 5}, {300, 45, 270}, {0, 0, 0}};
    for (const auto& euler : cases) {
        // Different angle triples can describe the same rotation, 190 and -170 degrees for
        // instance, so the rotations are compared and not the angles.
        glm::vec3 back = Transform::QuatToEuler(Transform::EulerToQuat(euler));
        glm::quat a = Transform::EulerToQuat(euler), b = Transform::EulerToQuat(back);
        // A quaternion and its negative are the same rotation, hence the absolute value: a dot
        // product of 1 or -1 means equal.
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.f, 1e-5f) << euler.x << "," << euler.y << "," << euler.z;
    }
}

TEST(TransformTest, ReparentingKeepsWorldPoseOrLocalPoseOnRequest) {
    HeadlessHost host;
    auto& e = host.engine();
    SceneObject& parent = e.CreateObject("p");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    SceneObject& child = e.CreateObject("c");
    child.transform().SetLocalPosition({1, 2, 3});
    // Passing true keeps the world pose, so the local one has to be rewritten against the parent's
    // move, turn and scale.
    child.SetParent(&parent, true);
    ExpectNear(child.transform().position(), {1, 2, 3});
    // The new local position must be the world position as seen from the parent's space.
    ExpectNear(parent.transform().InverseTransformPoint(child.transform().position()),
               child.transform().localPosition());

    SceneObject& other = e.CreateObject("o");
    other.transform().SetLocalPosition({0, 0, 1});
    other.SetParent(&parent, false);
    ExpectNear(other.transform().position(), {12, 0, 0});  // 2 x (0,0,1) turned to +x, plus (10,0,0)
}

// The world pose is kept between asks: every change above a transform, by any setter or by a new
// parent, must reach it, however deep, and whether or not it was asked since.
TEST(TransformTest, WorldPoseFollowsEveryChangeUpTheChain) {
    HeadlessHost host;
    auto& e = host.engine();
    SceneObject& a = e.CreateObject("a");
    SceneObject& b = e.CreateObject("b", &a);
    SceneObject& c = e.CreateObject("c", &b);
    SceneObject& d = e.CreateObject("d");
    c.transform().SetLocalPosition({1, 2, 3});
    d.transform().SetLocalPosition({0, 5, 0});
    // What the chain's matrices say, built from the local values alone.
    auto expectFresh = [&](const char* what) {
        SCOPED_TRACE(what);
        // The columns of the matrix hold the pose: m[3] is the position, while m[0] to m[2] are
        // the axes, each as long as the scale along it.
        const glm::mat4 m = c.transform().localToWorldMatrix();
        ExpectNear(c.transform().position(), glm::vec3(m[3]));
        // The axis carries the scale in its length, so it is normalised before it is compared as a
        // direction.
        ExpectNear(c.transform().TransformDirection({0, 0, 1}), glm::normalize(glm::vec3(m[2])));
        ExpectNear(c.transform().lossyScale(), {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])),
                                                glm::length(glm::vec3(m[2]))});
    };
    expectFresh("start");
    a.transform().SetLocalPosition({4, 0, 0});
    expectFresh("root moved");
    b.transform().SetLocalEulerAngles({0, 90, 0});
    a.transform().SetLocalScale({2, 2, 2});  // two changes before the next ask
    expectFresh("middle turned, root scaled");
    // Placing the root in world space must reach the leaf two levels below.
    a.transform().SetPosition({-3, 1, 0});
    expectFresh("root placed in world space");
    b.transform().SetRotation(Transform::EulerToQuat({30, 0, 0}));
    expectFresh("middle turned in world space");
    a.transform().Rotate({0, 0, 45});
    expectFresh("root rotated");
    // Passing false keeps b's local pose, so its world pose, and that of c below it, changes with
    // the new parent.
    b.SetParent(&d, false);
    expectFresh("middle moved under another root");
    d.transform().SetLocalEulerAngles({0, 180, 0});
    expectFresh("the new root turned");
    a.transform().SetLocalPosition({100, 0, 0});  // the old root no longer moves it
    expectFresh("the old root moved");
    c.SetParent(nullptr, false);
    // The local position set at the start was kept through all the changes, and without a parent
    // it is the world position.
    ExpectNear(c.transform().position(), {1, 2, 3});
}

TEST(TransformTest, LookAtPointsForwardAtTarget) {
    HeadlessHost host;
    SceneObject& o = host.engine().CreateObject("o");
    o.transform().SetPosition({0, 5, 0});
    o.transform().LookAt({3, 5, 4});
    // The target minus the position is (3, 0, 4), of length 5, so forward is (0.6, 0, 0.8).
    ExpectNear(o.transform().forward(), glm::normalize(glm::vec3(3, 0, 4)));
}

}  // namespace
