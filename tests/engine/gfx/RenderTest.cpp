// Frames drawn through the offscreen video driver (SDL_VIDEODRIVER=offscreen in the test environment).
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>
#include <stb_image.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/HeadlessHost.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/GfxModule.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/ParticleEffect.h"
#include "engine/gfx/Screen.h"

using namespace Engine;

namespace {

// With a view 2 units high, 120 rows make 60 pixels per unit.
constexpr int kW = 160, kH = 120;

struct Rgb {
    int r, g, b;
};

// Gives each test its own engine, window and GL context. A test builds a scene with MakeCamera and
// MakeQuad, calls Render to draw one frame, then samples it with Pixel.
class RenderTest : public ::testing::Test {
protected:
    RenderTest() {
        GfxOptions options;
        options.window.width = kW;
        options.window.height = kH;
        // The engine owns the module; this pointer is valid as long as host lives.
        gfx = &host.engine().AddModule<GfxModule>(options);
    }
    // Checked here because fatal assertions cannot be used in a constructor. A failure in SetUp
    // keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(gfx->ready()) << "no offscreen GL 3.3 context"; }

    /// An orthographic camera at z = -10 looking along +z, 2 units high.
    Camera& MakeCamera(glm::vec4 background = {0, 0, 1, 1}, float depth = 0.f) {
        SceneObject& o = host.engine().CreateObject("cam");
        Camera& c = o.AddComponent<Camera>();
        c.SetOrthographic(true);
        c.SetOrthographicSize(1.f);
        c.SetBackgroundColor(background);
        c.SetDepth(depth);
        o.transform().SetPosition({0, 0, -10});
        return c;
    }
    // Creates a new material per quad, so changing one quad's colour leaves the others alone. The
    // front of Mesh::Quad faces -z, which is towards the camera at z = -10.
    SceneObject& MakeQuad(glm::vec4 color, float z = 0.f, ShaderKind shader = ShaderKind::Unlit) {
        SceneObject& o = host.engine().CreateObject("quad");
        auto m = std::make_shared<Material>(shader);
        m->color = color;
        o.AddComponent<MeshRenderer>(Mesh::Quad(), m);
        o.transform().SetPosition({0, 0, z});
        return o;
    }
    /// Pixel at (x, y) with the origin at the bottom left, from the last frame.
    Rgb Pixel(int x, int y) {
        // The frame is read back on the first sample and kept, so scanning a whole row costs one
        // readback.
        if (m_Frame.empty()) m_Frame = gfx->ReadLastFrameRGB();
        // The rows are stored top to bottom, so y is flipped: Pixel(0, 0) reads row 119, at byte
        // 119 * 160 * 3 = 57120.
        size_t i = (static_cast<size_t>(kH - 1 - y) * kW + static_cast<size_t>(x)) * 3;
        return {m_Frame[i], m_Frame[i + 1], m_Frame[i + 2]};
    }
    // Dropping the cached pixels makes the next Pixel call read the new frame. Calling host.Step()
    // alone would leave Pixel on an old one.
    void Render() {
        host.Step();
        m_Frame.clear();
    }

    HeadlessHost host;
    GfxModule* gfx = nullptr;

private:
    std::vector<unsigned char> m_Frame;
};

void ExpectColor(Rgb p, Rgb e, int tolerance = 3) {
    EXPECT_NEAR(p.r, e.r, tolerance);
    EXPECT_NEAR(p.g, e.g, tolerance);
    EXPECT_NEAR(p.b, e.b, tolerance);
}

TEST_F(RenderTest, QuadInFrontOfTheCameraCoversTheCentreOverTheClearColour) {
    MakeCamera({0, 0, 1, 1});
    MakeQuad({1, 0, 0, 1});
    Render();
    EXPECT_EQ(gfx->framesRendered(), 1);
    EXPECT_EQ(Screen::width(), kW);
    EXPECT_EQ(Screen::height(), kH);
    ExpectColor(Pixel(kW / 2, kH / 2), {255, 0, 0});
    ExpectColor(Pixel(2, 2), {0, 0, 255});
    // The quad is 1 unit of a 2-unit-high view: it spans the middle half of the height.
    ExpectColor(Pixel(kW / 2, kH / 2 + kH / 4 - 3), {255, 0, 0});
    // The edge lies at row 60 + 30 = 90, so row 87 is inside the quad and row 93 outside.
    ExpectColor(Pixel(kW / 2, kH / 2 + kH / 4 + 3), {0, 0, 255});
}

TEST_F(RenderTest, ScreenshotIsAnRgbPngOfTheFrame) {
    MakeCamera({0, 1, 0, 1});
    MakeQuad({1, 1, 1, 1});
    Render();
    // The process id keeps test processes running side by side from sharing a file.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("pool_gfx_screenshot_" + std::to_string(getpid()) + ".png"))
                                 .string();
    // Removes a leftover file, so the load below cannot succeed on an old image.
    std::remove(path.c_str());
    ASSERT_TRUE(gfx->SaveScreenshot(path));
    int w = 0, h = 0, n = 0;
    // With 0 as the requested channel count, n reports what the file holds, and 3 shows that no
    // alpha was written.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 0);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(w, kW);
    EXPECT_EQ(h, kH);
    EXPECT_EQ(n, 3);
    // Top-left is the clear colour, the centre the quad.
    EXPECT_EQ(data[0], 0);
    EXPECT_EQ(data[1], 255);
    // PNG rows also run top to bottom; the centre pixel starts at byte (60 * 160 + 80) * 3 =
    // 29040.
    size_t centre = (static_cast<size_t>(kH / 2) * kW + kW / 2) * 3;
    EXPECT_EQ(data[centre], 255);
    EXPECT_EQ(data[centre + 2], 255);
    stbi_image_free(data);
    std::remove(path.c_str());
}

TEST_F(RenderTest, AResizeReachesScreenAndCamerasInTheFrameItHappens) {
    // Records sizes during Update, which shows whether a resize is known before components run and
    // not just by the time of drawing. It looks up the Camera on its own object, so it must be
    // added to the camera's object.
    struct SizeReader : Component {
        glm::ivec2 seen{0};
        glm::vec3 centre{0.f};
        void Update() override {
            seen = {Screen::width(), Screen::height()};
            centre = sceneObject().GetComponent<Camera>()->WorldToScreenPoint({0, 0, 0});
        }
    };
    Camera& camera = MakeCamera();
    SizeReader& reader = camera.sceneObject().AddComponent<SizeReader>();
    Render();
    EXPECT_EQ(reader.seen, glm::ivec2(kW, kH));
    SDL_SetWindowSize(gfx->window()->handle(), 2 * kW, kH);
    // Ask for the size actually reached, since a driver may ignore or adjust the request.
    const glm::ivec2 drawable = gfx->window()->drawableSize();
    if (drawable == glm::ivec2(kW, kH)) GTEST_SKIP() << "this video driver does not resize windows";
    Render();
    EXPECT_EQ(reader.seen, drawable);
    // The world origin is in the middle of the view, so its screen x follows the new width: for
    // 320 pixels, 160 and not the old 80.
    EXPECT_NEAR(reader.centre.x, drawable.x / 2.f, 0.01f);
    // Pixel is of no use here, because its index arithmetic assumes kW and kH.
    EXPECT_EQ(gfx->ReadLastFrameRGB().size(), static_cast<size_t>(drawable.x) * drawable.y * 3);
}

TEST_F(RenderTest, CullingMaskLeavesOutOtherLayers) {
    Camera& cam = MakeCamera({0, 0, 0, 1});
    SceneObject& quad = MakeQuad({1, 1, 0, 1});
    quad.SetLayer(8);
    // The mask has one bit per layer; this one admits all layers but 8.
    cam.SetCullingMask(~(1u << 8));
    Render();
    ExpectColor(Pixel(kW / 2, kH / 2), {0, 0, 0});
    cam.SetCullingMask(1u << 8);
    Render();
    ExpectColor(Pixel(kW / 2, kH / 2), {255, 255, 0});
}

TEST_F(RenderTest, CamerasDrawInDepthOrderAndDisabledOnesNotAtAll) {
    // Created first but with the higher depth, so drawing in creation order would fail the test.
    // Both cameras clear the whole frame, so the last one drawn decides the colour.
    Camera& late = MakeCamera({1, 0, 0, 1}, 5.f);
    MakeCamera({0, 1, 0, 1}, -1.f);
    Render();
    ExpectColor(Pixel(3, 3), {255, 0, 0});
    late.SetEnabled(false);
    Render();
    ExpectColor(Pixel(3, 3), {0, 255, 0});
}

TEST_F(RenderTest, OnlyTheFrontOfASingleSidedQuadIsDrawn) {
    MakeCamera({0, 0, 0, 1});
    SceneObject& quad = MakeQuad({1, 1, 1, 1});
    quad.transform().SetEulerAngles({0, 180, 0});  // its front now faces away from the camera
    Render();
    ExpectColor(Pixel(kW / 2, kH / 2), {0, 0, 0});
    quad.GetComponent<MeshRenderer>()->material().doubleSided = true;
    Render();
    ExpectColor(Pixel(kW / 2, kH / 2), {255, 255, 255});
}

TEST_F(RenderTest, ClosedMeshesShowTheirOutsideAndAreLit) {
    Camera& cam = MakeCamera({0, 0, 0, 1});
    // The view is now 3 units high, which leaves a margin around the shapes.
    cam.SetOrthographicSize(1.5f);
    for (auto mesh : {Mesh::Sphere(), Mesh::Box(), Mesh::Cylinder()}) {
        SCOPED_TRACE(mesh->name);
        SceneObject& o = host.engine().CreateObject("shape");
        auto m = std::make_shared<Material>(ShaderKind::Lit);
        m->color = {0.8f, 0.8f, 0.8f, 1.f};
        o.AddComponent<MeshRenderer>(mesh, m);
        gfx->renderSettings().ambientLight = glm::vec3(0.2f);
        gfx->renderSettings().defaultLightDirection = {0, 0, 1};  // travelling away from the camera
        Render();
        Rgb lit = Pixel(kW / 2, kH / 2);
        // Facing the light: diffuse 0.8 plus ambient; an inside-out mesh would show its dark back face.
        EXPECT_GT(lit.r, 150);
        gfx->renderSettings().defaultLightDirection = {0, 0, -1};  // from behind the shape
        Render();
        // Colour 0.8 times ambient 0.2 is about 41 of 255, well below the limit.
        EXPECT_LT(Pixel(kW / 2, kH / 2).r, 80) << "only ambient light on the side facing the camera";
        // The shapes share the same spot, so this one must be gone before the next is drawn. The
        // reference o is dead afterwards.
        host.engine().DestroyImmediate(&o);
    }
}

TEST_F(RenderTest, FogModesBlendTowardsTheFogColourWithViewDepth) {
    // The quad stands 10 units in front of the camera; lit and unlit materials are fogged alike.
    MakeCamera({0, 0, 0, 1});
    MakeQuad({1, 0, 0, 1});
    RenderSettings& rs = gfx->renderSettings();
    rs.fogColor = {0, 1, 0};
    // The half-way rows are chosen for a factor of 0.5 at depth 10. Linear: (10 - 5) / (15 - 5).
    // Exponential: exp(-ln 2 / 10 * 10). Squared: exp(-(sqrt(ln 2) / 10 * 10)^2). Red and green
    // then mix to 128 each.
    struct Case {
        const char* name;
        bool enabled;
        FogMode mode;
        float density, start, end;
        Rgb expected;
    } cases[] = {
        {"off", false, FogMode::Linear, 0.f, 0.f, 1.f, {255, 0, 0}},
        {"linear, beyond the end", true, FogMode::Linear, 0.f, 0.f, 5.f, {0, 255, 0}},
        {"linear, before the start", true, FogMode::Linear, 0.f, 20.f, 30.f, {255, 0, 0}},
        {"linear, half way", true, FogMode::Linear, 0.f, 5.f, 15.f, {128, 128, 0}},
        {"exponential", true, FogMode::Exponential, std::log(2.f) / 10.f, 0.f, 0.f, {128, 128, 0}},
        {"exponential squared",
         true,
         FogMode::ExponentialSquared,
         std::sqrt(std::log(2.f)) / 10.f,
         0.f,
         0.f,
         {128, 128, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rs.fog = c.enabled;
        rs.fogMode = c.mode;
        rs.fogDensity = c.density;
        rs.fogStartDistance = c.start;
        rs.fogEndDistance = c.end;
        Render();
        ExpectColor(Pixel(kW / 2, kH / 2), c.expected, 4);
        ExpectColor(Pixel(2, 2), {0, 0, 0});  // the clear colour is never fogged
    }
}

TEST_F(RenderTest, TrilightAmbientLightsEachSideByItsColourAndIntensity) {
    Camera& cam = MakeCamera({0, 0, 0, 1});
    cam.transform().SetPosition({0, 10, 0});  // above, looking down
    // Looking straight down, an up vector of +y would be parallel to the view, so +z is given
    // instead.
    cam.transform().LookAt({0, 0, 0}, {0, 0, 1});
    SceneObject& quad = MakeQuad({1, 1, 1, 1}, 0.f, ShaderKind::Lit);
    // The front is the quad's -z side, so aiming its +z down turns the front up.
    quad.transform().LookAt({0, -1, 0}, {0, 0, 1});  // its front faces up, towards the camera
    RenderSettings& rs = gfx->renderSettings();
    rs.defaultLightColor = glm::vec3(0.f);  // ambient only
    rs.ambientMode = AmbientMode::Trilight;
    rs.ambientSkyColor = {0.f, 0.5f, 0.f};
    rs.ambientEquatorColor = {0.5f, 0.f, 0.f};
    rs.ambientGroundColor = {0.f, 0.f, 0.5f};
    rs.ambientIntensity = 1.f;
    Render();
    // The surface faces straight up, so the sky colour alone counts: 0.5 * 255 is about 128.
    // Doubling the intensity below brings it to 255.
    ExpectColor(Pixel(kW / 2, kH / 2), {0, 128, 0});
    rs.ambientIntensity = 2.f;
    Render();
    ExpectColor(Pixel(kW / 2, kH / 2), {0, 255, 0});
    rs.ambientMode = AmbientMode::Flat;  // one colour: the sky colours no longer count
    rs.ambientLight = glm::vec3(0.25f);
    Render();
    // 0.25 * 255 is about 64 although ambientIntensity is still 2, so the flat colour is not
    // scaled by the intensity.
    ExpectColor(Pixel(kW / 2, kH / 2), {64, 64, 64});
}

TEST_F(RenderTest, LightFromTheRightBrightensTheRightSideOfASphere) {
    Camera& cam = MakeCamera({0, 0, 0, 1});
    // A view 1.2 units high gives 100 pixels per unit. The sphere's radius of 0.5 is then 50
    // pixels, and samples 20 pixels off centre still hit it.
    cam.SetOrthographicSize(0.6f);
    SceneObject& o = host.engine().CreateObject("ball");
    auto m = std::make_shared<Material>(ShaderKind::Lit);
    m->specular = 1.f;
    m->shininess = 60.f;
    o.AddComponent<MeshRenderer>(Mesh::Sphere(), m);
    gfx->renderSettings().ambientLight = glm::vec3(0.1f);
    // The vector is the direction the light travels, so a negative x means it comes from the
    // right.
    gfx->renderSettings().defaultLightDirection = {-1, 0, 1};  // from the camera's right, towards +z
    Render();
    // The highlight sits halfway between the light (right) and the eye (front): right of centre.
    int brightest = 0, at = 0;
    for (int x = 0; x < kW; ++x) {
        Rgb p = Pixel(x, kH / 2);
        if (p.r > brightest) brightest = p.r, at = x;
    }
    EXPECT_GT(at, kW / 2 + 5);
    EXPECT_GT(Pixel(kW / 2 + 20, kH / 2).r, Pixel(kW / 2 - 20, kH / 2).r + 40);
}

TEST_F(RenderTest, TextureIsUprightAndUnmirrored) {
    MakeCamera({0, 0, 0, 1});
    SceneObject& quad = MakeQuad({1, 1, 1, 1});
    // The view is 2 units high and 2 * 160 / 120 = 2.67 wide.
    quad.transform().SetLocalScale({2.f * kW / kH, 2.f, 1.f});  // fill the view
    // 2x2: bottom row red, green; top row blue, white (GL order: rows bottom to top).
    auto tex = std::make_shared<Texture>(
        2, 2, std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
    // Smoothing would blend the four texels into each other, and the samples near the corners
    // would no longer be pure colours.
    tex->smooth = false;
    tex->mipmaps = false;
    quad.GetComponent<MeshRenderer>()->material().mainTexture = tex;
    Render();
    ExpectColor(Pixel(10, 10), {255, 0, 0});
    ExpectColor(Pixel(kW - 10, 10), {0, 255, 0});
    ExpectColor(Pixel(10, kH - 10), {0, 0, 255});
    ExpectColor(Pixel(kW - 10, kH - 10), {255, 255, 255});
}

TEST_F(RenderTest, AlphaPropertyByNameFadesATransparentMaterial) {
    MakeCamera({0, 0, 0, 1});
    SceneObject& quad = MakeQuad({1, 0, 0, 1});
    // Holding this reference works because material() keeps returning the same copy.
    Material& m = quad.GetComponent<MeshRenderer>()->material();
    m.MakeTransparent();
    m.SetFloat("_Alpha", 0.5f);
    Render();
    // Half of red over black: 255 * 0.5 is about 128.
    ExpectColor(Pixel(kW / 2, kH / 2), {128, 0, 0}, 4);
    m.SetFloat("_Alpha", 0.f);
    Render();
    ExpectColor(Pixel(kW / 2, kH / 2), {0, 0, 0});
}

TEST_F(RenderTest, TransparentObjectsBlendBackToFront) {
    MakeCamera({0, 0, 0, 1});
    // The near quad is created first, so drawing in creation order would put red on top and give
    // (128, 0, 64).
    SceneObject& nearQuad = MakeQuad({0, 0, 1, 0.5f}, -1.f);
    SceneObject& farQuad = MakeQuad({1, 0, 0, 0.5f}, 1.f);
    for (SceneObject* o : {&nearQuad, &farQuad})
        o->GetComponent<MeshRenderer>()->material().MakeTransparent();
    Render();
    // Far red first (128, 0, 0), then near blue over it: (64, 0, 128).
    ExpectColor(Pixel(kW / 2, kH / 2), {64, 0, 128}, 4);
}

TEST_F(RenderTest, OverlaysDrawAfterTheCamerasInTheirOrder) {
    MakeCamera({0, 0, 1, 1});
    std::vector<int> calls;
    glm::ivec2 seenSize{0};
    // Registered before the overlay with order 1, so the call list shows that the order number
    // decides and not the time of registration.
    gfx->AddOverlayRenderer(
        [&](const OverlayContext&) {
            calls.push_back(2);
            // glClear respects the scissor box, so just the 10 x 10 corner turns white. The test
            // is switched off again because GL state carries over to later drawing.
            glEnable(GL_SCISSOR_TEST);
            glScissor(0, 0, 10, 10);
            glClearColor(1, 1, 1, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            glDisable(GL_SCISSOR_TEST);
        },
        2);
    int first = gfx->AddOverlayRenderer(
        [&](const OverlayContext& ctx) {
            calls.push_back(1);
            seenSize = ctx.framebufferSize;
        },
        1);
    Render();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(seenSize, glm::ivec2(kW, kH));
    ExpectColor(Pixel(3, 3), {255, 255, 255});
    // Outside the scissored corner the camera's picture must survive.
    ExpectColor(Pixel(30, 30), {0, 0, 255});
    gfx->RemoveOverlayRenderer(first);
    Render();
    // The list keeps growing across frames: {1, 2} from the first, then 2 alone once the other
    // overlay is removed.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

TEST_F(RenderTest, ParticleBurstDrawsUntilItsSpritesDie) {
    MakeCamera({0, 0, 0, 1});
    SceneObject& o = host.engine().CreateObject("fx");
    ParticleSettings s;
    s.burstCount = 20;
    // With no speed and a constant size, the sprites stay over the centre pixel for their whole
    // life.
    s.startSpeed = 0.f;
    s.startSize = 1.f;
    s.endSize = 1.f;
    s.lifetime = 0.5f;
    s.startColor = s.endColor = {1, 1, 1, 1};
    o.AddComponent<ParticleEffect>(s);
    Render();
    EXPECT_GT(Pixel(kW / 2, kH / 2).r, 200);
    // Steps past the lifetime of 0.5 s; the Render that follows also drops the cached frame.
    host.Step(30);
    Render();
    ExpectColor(Pixel(kW / 2, kH / 2), {0, 0, 0});
}

// Builds its own host because the fixture does not ask for multisampling.
TEST(MultisampledRenderTest, FourSamplesResolveIntoTheSameFrameAndSmoothEdges) {
    HeadlessHost host;
    GfxOptions options;
    options.window.width = kW;
    options.window.height = kH;
    options.samples = 4;
    GfxModule& gfx = host.engine().AddModule<GfxModule>(options);
    ASSERT_TRUE(gfx.ready());
    ASSERT_EQ(gfx.samples(), 4);
    SceneObject& cam = host.engine().CreateObject("cam");
    Camera& c = cam.AddComponent<Camera>();
    c.SetOrthographic(true);
    c.SetOrthographicSize(1.f);
    c.SetBackgroundColor({0, 0, 0, 1});
    cam.transform().SetPosition({0, 0, -10});
    SceneObject& quad = host.engine().CreateObject("quad");
    auto m = std::make_shared<Material>(ShaderKind::Unlit);
    quad.AddComponent<MeshRenderer>(Mesh::Quad(), m);
    quad.transform().SetEulerAngles({0, 0, 30});  // slanted edges get partial coverage
    host.Step();
    std::vector<unsigned char> rgb = gfx.ReadLastFrameRGB();
    ASSERT_EQ(rgb.size(), static_cast<size_t>(kW * kH * 3));
    // The default material colour is white, so a fully covered pixel stays at 255 after the
    // resolve.
    EXPECT_EQ(rgb[(static_cast<size_t>(kH / 2) * kW + kW / 2) * 3], 255);
    bool partial = false;
    // Background is 0 and quad is 255; a value strictly between 20 and 235 can come from an edge
    // pixel with part of its samples covered.
    for (size_t i = 0; i < rgb.size(); i += 3) partial |= rgb[i] > 20 && rgb[i] < 235;
    EXPECT_TRUE(partial) << "no edge pixel between background and quad";
}

TEST(GLLifetimeTest, AssetsThatOutliveTheirContextNeverTouchTheNextOne) {
    GfxOptions options;
    options.window.width = kW;
    options.window.height = kH;
    // Both assets are created before any context exists, so their GL objects have to be made
    // later, on first use.
    std::shared_ptr<Texture> old = Texture::Solid(255, 0, 0);
    std::shared_ptr<Mesh> quad = Mesh::Quad();
    {
        HeadlessHost host;
        GfxModule& gfx = host.engine().AddModule<GfxModule>(options);
        ASSERT_TRUE(gfx.ready());
        // Forces the upload, so that the texture holds a GL name when the context goes away.
        old->Bind(0);
        SceneObject& cam = host.engine().CreateObject("cam");
        cam.AddComponent<Camera>().SetOrthographic(true);
        cam.transform().SetPosition({0, 0, -10});
        host.engine().CreateObject("q").AddComponent<MeshRenderer>(quad, std::make_shared<Material>());
        host.Step();
    }  // window and context gone; `old` and `quad` still hold names of that context

    HeadlessHost host;
    GfxModule& gfx = host.engine().AddModule<GfxModule>(options);
    ASSERT_TRUE(gfx.ready());
    std::shared_ptr<Texture> fresh = Texture::Solid(0, 255, 0);
    // A new context may hand out the same numbers again, so this name can equal the one old still
    // remembers.
    const unsigned name = fresh->Bind(0);
    ASSERT_NE(name, 0u);
    old.reset();  // must not delete a name of the new context, even one with the same number
    EXPECT_EQ(glIsTexture(name), GL_TRUE);

    // The mesh kept from the first context is uploaded again and drawn in the new one.
    SceneObject& cam = host.engine().CreateObject("cam");
    Camera& camera = cam.AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(1.f);
    camera.SetBackgroundColor({0, 0, 1, 1});
    cam.transform().SetPosition({0, 0, -10});
    auto white = std::make_shared<Material>(ShaderKind::Unlit);
    host.engine().CreateObject("q").AddComponent<MeshRenderer>(quad, white);
    host.Step();
    const std::vector<unsigned char> rgb = gfx.ReadLastFrameRGB();
    const size_t centre = (static_cast<size_t>(kH / 2) * kW + kW / 2) * 3;
    ASSERT_EQ(rgb.size(), static_cast<size_t>(kW) * kH * 3);
    EXPECT_GT(rgb[centre], 200) << "the kept quad is not drawn in the new context";
    // Using a stale name from the first context could also show up as a pending GL error.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// In null mode the module accepts cameras and steps like the real one but has no window or frame
// to read.
TEST(NullGfxTest, NullModeOpensNoWindowAndDrawsNothing) {
    HeadlessHost host;
    GfxOptions options;
    options.nullMode = true;
    options.window.width = 640;
    options.window.height = 480;
    GfxModule& gfx = host.engine().AddModule<GfxModule>(options);
    host.engine().CreateObject("cam").AddComponent<Camera>();
    host.Step(2);
    EXPECT_FALSE(gfx.ready());
    EXPECT_EQ(gfx.window(), nullptr);
    EXPECT_EQ(gfx.framesRendered(), 0);
    EXPECT_TRUE(gfx.ReadLastFrameRGB().empty());
    EXPECT_FALSE(gfx.SaveScreenshot("/nonexistent/none.png"));
    // The requested size still reaches Screen, so code that depends on it works without a window.
    EXPECT_EQ(Screen::width(), 640);
    EXPECT_EQ(Screen::height(), 480);
}

}  // namespace
