/*
 * Checks how Camera converts between world points, screen pixels and rays. The parameterised tests
 * run over a table of poses, both perspective and orthographic, and compare the conversions with
 * each other and with the projection and view matrices. The plain tests fix the conventions with
 * numbers worked out by hand: which way the axes point, the sign of the depth and which camera
 * counts as main. The screen size is set globally, so tests that depend on pixels set it before
 * converting anything.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/HeadlessHost.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"

using namespace Engine;

namespace {

struct CameraCase {
    const char* name;
    bool ortho;
    glm::vec3 position;
    glm::vec3 euler;
    // The viewport as fractions of the screen: x, y, width, height. On the 1280 x 720 screen used
    // here, {0.5, 0.25, 0.5, 0.5} covers 640 x 360 pixels from (640, 180).
    glm::vec4 rect;
};

const CameraCase kCases[] = {
    {"perspective at origin", false, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}},
    {"perspective tilted", false, {3, 12, -20}, {35, 20, 0}, {0, 0, 1, 1}},
    {"perspective rolled, half viewport", false, {-4, 2, 1}, {10, -130, 25}, {0.5f, 0.25f, 0.5f, 0.5f}},
    {"ortho top-down table camera", true, {0, 30, 0}, {90, 0, 0}, {0, 0, 1, 1}},
    {"ortho oblique, corner viewport", true, {5, 5, 5}, {30, 225, 10}, {0.1f, 0.f, 0.6f, 0.9f}},
};

// Builds one camera for each row of the table, in a fresh host.
class CameraTest : public ::testing::TestWithParam<CameraCase> {
protected:
    void SetUp() override {
        Screen::SetSize(1280, 720);
        const CameraCase& c = GetParam();
        SceneObject& o = host.engine().CreateObject("cam");
        camera = &o.AddComponent<Camera>();
        camera->SetOrthographic(c.ortho);
        // Size and field of view are both set whatever the projection, so the same setup serves
        // both kinds of row.
        camera->SetOrthographicSize(7.f);
        camera->SetFieldOfView(50.f);
        camera->SetRect(c.rect);
        o.transform().SetPosition(c.position);
        o.transform().SetEulerAngles(c.euler);
    }
    HeadlessHost host;
    // A pointer, because the component does not exist until SetUp adds it; the scene object owns
    // it.
    Camera* camera = nullptr;
};

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_P(CameraTest, ScreenToWorldAndBackRoundTrips) {
    // The sample points are taken relative to the viewport, so they suit the rows that cover only
    // a part of the screen.
    const glm::vec4 r = camera->pixelRect();
    for (glm::vec3 screen :
         {glm::vec3(r.x + 1, r.y + 1, 2), glm::vec3(r.x + r.z * 0.5f, r.y + r.w * 0.5f, 10),
          glm::vec3(r.x + r.z - 3, r.y + r.w * 0.8f, 55.5f), glm::vec3(r.x + 100, r.y + 7, 0.5f)}) {
        glm::vec3 world = camera->ScreenToWorldPoint(screen);
        // The tolerance grows with depth: 0.111 at depth 55.5, but no less than 0.002 at depths
        // under 1.
        ExpectNear(camera->WorldToScreenPoint(world), screen, 2e-3f * std::max(1.f, screen.z));
    }
}

TEST_P(CameraTest, ScreenPointToRayPassesThroughThePixel) {
    const glm::vec4 r = camera->pixelRect();
    for (glm::vec2 screen : {glm::vec2(r.x + 13, r.y + 21), glm::vec2(r.x + r.z * 0.7f, r.y + r.w * 0.3f)}) {
        Ray ray = camera->ScreenPointToRay(screen);
        // With a direction of length 1, the distance given to GetPoint is in world units.
        EXPECT_NEAR(glm::length(ray.direction), 1.f, 1e-5f);
        // The ray starts on the near plane and every point of it lands on the same pixel.
        EXPECT_NEAR(camera->WorldToScreenPoint(ray.origin).z, camera->nearClipPlane(), 1e-3f);
        for (float t : {0.f, 5.f, 40.f}) {
            glm::vec3 s = camera->WorldToScreenPoint(ray.GetPoint(t));
            EXPECT_NEAR(s.x, screen.x, 0.05f) << t;
            EXPECT_NEAR(s.y, screen.y, 0.05f) << t;
        }
    }
}

TEST_P(CameraTest, MathAgreesWithTheMatricesTheGpuUses) {
    // The renderer draws with projection * view; the conversions must put points on the same pixels.
    const glm::mat4 clipFromWorld = camera->projectionMatrix() * camera->worldToCameraMatrix();
    const glm::vec4 r = camera->pixelRect();
    const glm::vec3 forward = camera->transform().forward();
    for (glm::vec3 offset : {glm::vec3(0.3f, -0.2f, 0.f), glm::vec3(-1.f, 0.5f, 0.4f), glm::vec3(0.f)}) {
        // The offset is turned with the camera, so the point lies about 9 units in front of it in
        // every pose and stays in view.
        glm::vec3 world =
            camera->transform().position() + forward * 9.f + camera->transform().rotation() * offset;
        glm::vec4 clip = clipFromWorld * glm::vec4(world, 1.f);
        // The perspective divide. In an orthographic projection w is 1 and nothing changes.
        glm::vec3 ndc = glm::vec3(clip) / clip.w;
        // Maps -1..1 to the viewport in pixels. With x from 640 and a width of 640, an ndc.x of 0
        // gives 640 + 0.5 * 640 = 960.
        glm::vec2 gpuPixel{r.x + (ndc.x * 0.5f + 0.5f) * r.z, r.y + (ndc.y * 0.5f + 0.5f) * r.w};
        glm::vec3 s = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(s.x, gpuPixel.x, 0.05f);
        EXPECT_NEAR(s.y, gpuPixel.y, 0.05f);
        EXPECT_GT(ndc.z, -1.f);  // in front of the near plane
        EXPECT_LT(ndc.z, 1.f);
    }
}

INSTANTIATE_TEST_SUITE_P(Poses, CameraTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CameraCase>& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "perspective at origin" becomes "perspective_at_origin". Names must
                             // also stay distinct after this change.
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST(CameraConventionTest, TopDownTableCameraShowsXRightAndZUp) {
    Screen::SetSize(1280, 720);
    HeadlessHost host;
    SceneObject& o = host.engine().CreateObject("cam");
    Camera& cam = o.AddComponent<Camera>();
    cam.SetOrthographic(true);
    cam.SetOrthographicSize(10.f);
    o.transform().SetPosition({0, 30, 0});
    o.transform().SetEulerAngles({90, 0, 0});
    glm::vec3 centre = cam.WorldToScreenPoint({0, 0, 0});
    // The point straight below the camera lands in the middle of the 1280 x 720 screen, and its
    // depth is the camera's height.
    EXPECT_NEAR(centre.x, 640.f, 1e-3f);
    EXPECT_NEAR(centre.y, 360.f, 1e-3f);
    EXPECT_NEAR(centre.z, 30.f, 1e-4f);
    // 10 units of half height over 360 pixels: 36 pixels a unit.
    glm::vec3 right = cam.WorldToScreenPoint({1, 0, 0});
    glm::vec3 up = cam.WorldToScreenPoint({0, 0, 1});
    EXPECT_NEAR(right.x - centre.x, 36.f, 1e-3f);
    EXPECT_NEAR(right.y, centre.y, 1e-3f);
    // With the camera looking straight down, world +z points up the screen.
    EXPECT_NEAR(up.y - centre.y, 36.f, 1e-3f);
    // A touch at depth 0 of the screen becomes a point on the camera plane (as the table reads touches).
    glm::vec3 w = cam.ScreenToWorldPoint({640 + 72, 360 - 36, 0});
    // 72 pixels to the right at 36 a unit is +2 in x, and 36 pixels down is -1 in z. Depth 0 keeps
    // y at the camera's height of 30.
    EXPECT_NEAR(w.x, 2.f, 1e-4f);
    EXPECT_NEAR(w.y, 30.f, 1e-4f);
    EXPECT_NEAR(w.z, -1.f, 1e-4f);
}

TEST(CameraConventionTest, PerspectiveCameraSeesPlusXOnTheRightLikeALeftHandedWorld) {
    Screen::SetSize(800, 600);
    HeadlessHost host;
    SceneObject& o = host.engine().CreateObject("cam");
    Camera& cam = o.AddComponent<Camera>();
    o.transform().SetPosition({0, 0, -10});  // looking along +z
    // The middle of the 800 x 600 screen is (400, 300), so these two say that +x is to the right
    // and +y is up.
    EXPECT_GT(cam.WorldToScreenPoint({1, 0, 0}).x, 400.f);
    EXPECT_GT(cam.WorldToScreenPoint({0, 1, 0}).y, 300.f);
    // Further away means smaller: the same offset lands closer to the centre.
    EXPECT_LT(cam.WorldToScreenPoint({1, 0, 10}).x, cam.WorldToScreenPoint({1, 0, 0}).x);
    // Behind the camera the depth is negative.
    EXPECT_LT(cam.WorldToScreenPoint({0, 0, -20}).z, 0.f);
}

TEST(CameraConventionTest, MainCameraIsTheEnabledOneTaggedMainCamera) {
    HeadlessHost host;
    SceneObject& a = host.engine().CreateObject("a");
    a.AddComponent<Camera>();
    SceneObject& b = host.engine().CreateObject("b");
    Camera& tagged = b.AddComponent<Camera>();
    // Both cameras are enabled, but neither has the tag yet, and no other camera is taken instead.
    EXPECT_EQ(Camera::main(), nullptr);
    b.SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), &tagged);
    tagged.SetEnabled(false);
    // The camera on a is still enabled but has no tag, so it does not step in for the disabled
    // one.
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
