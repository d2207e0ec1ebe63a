#include <gtest/gtest.h>

#include "engine/core/HeadlessHost.h"

using namespace Engine;

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(TransformTest, YawTurnsForwardTowardsRight) {
    HeadlessHost host;
    SceneObject& o = host.engine().CreateObject("o");
    o.transform().SetLocalEulerAngles({0, 90, 0});
    ExpectNear(o.transform().forward(), {1, 0, 0});
    ExpectNear(o.transform().localEulerAngles(), {0, 90, 0});
}

TEST(TransformTest, EulerRoundTripsAcrossAxes) {
    const glm::vec3 cases[] = {{10, 20, 30}, {80, 190, 5}, {300, 45, 270}, {0, 0, 0}};
    for (const auto& euler : cases) {
        glm::vec3 back = Transform::QuatToEuler(Transform::EulerToQuat(euler));
        glm::quat a = Transform::EulerToQuat(euler), b = Transform::EulerToQuat(back);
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
    child.SetParent(&parent, true);
    ExpectNear(child.transform().position(), {1, 2, 3});
    ExpectNear(parent.transform().InverseTransformPoint(child.transform().position()),
               child.transform().localPosition());

    SceneObject& other = e.CreateObject("o");
    other.transform().SetLocalPosition({0, 0, 1});
    other.SetParent(&parent, false);
    ExpectNear(other.transform().position(), {12, 0, 0});  // 2 x (0,0,1) turned to +x, plus (10,0,0)
}

TEST(TransformTest, LookAtPointsForwardAtTarget) {
    HeadlessHost host;
    SceneObject& o = host.engine().CreateObject("o");
    o.transform().SetPosition({0, 5, 0});
    o.transform().LookAt({3, 5, 4});
    ExpectNear(o.transform().forward(), glm::normalize(glm::vec3(3, 0, 4)));
}

}  // namespace
