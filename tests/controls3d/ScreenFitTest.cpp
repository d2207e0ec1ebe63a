// Screen fitting of the in-scene GUI: the orthographic adaptor, the children's spread, the GUI camera's
// registration and the layer manager.
#include "ControlsFixture.h"
#include "controls3d/GuiCamera.h"
#include "controls3d/GuiObjects.h"
#include "controls3d/LayerManager.h"
#include "controls3d/ScreenAdaptor.h"
#include "engine/core/Layers.h"

namespace ControlsTest {
namespace {

// Checks how the GUI's cameras and objects adjust to the screen and to the layers. The components
// do their work when they become active, so the tests create objects inactive, set the fields, the
// screen size or the controller link, and only then activate them. Results are read straight
// afterwards, without a frame in between.
class ScreenFitTest : public ControlsFixture {};

// The size grows by design aspect over screen aspect but does not shrink below the start value.
// For 1024x768 that is (16/9) / (4/3) = 4/3, so 5 becomes 6.67 and the visible half width stays
// 8.89. For 2400x1080 the ratio is 0.8, and the size stays 5.
TEST_F(ScreenFitTest, AdaptorKeepsTheDesignWidthVisible) {
    struct Case {
        int designW, designH, screenW, screenH;
        float sizeAfter;
    } cases[] = {
        {1920, 1080, 1280, 720, 5.f},                            // the design aspect: unchanged
        {1920, 1080, 1024, 768, 5.f * 4 / 3},                    // 4:3 on a 16:9 design: 4/3 larger
        {1920, 1080, 2400, 1080, 5.f},                           // wider screens keep the size
        {1280, 720, 1080, 1920, 5.f * (16.f / 9) * (16.f / 9)},  // portrait
    };
    for (const Case& c : cases) {
        Engine::SceneObject& o = engine().CreateObject("Adaptor");
        o.SetActive(false);
        auto& cam = o.AddComponent<Engine::Camera>();
        cam.SetOrthographic(true);
        cam.SetOrthographicSize(5.f);
        auto& adaptor = o.AddComponent<Game::ScreenAdaptor>();
        adaptor.Camera2D = &cam;
        adaptor.Design_width = c.designW;
        adaptor.Design_height = c.designH;
        // Must come before activation, which is when the adaptor reads the screen.
        Engine::Screen::SetSize(c.screenW, c.screenH);
        o.SetActive(true);
        SCOPED_TRACE(testing::Message() << c.screenW << "x" << c.screenH);
        EXPECT_NEAR(cam.orthographicSize(), c.sizeAfter, 1e-4f);
        EXPECT_EQ(adaptor.Screen_width, c.screenW);
    }
}

TEST_F(ScreenFitTest, GuiObjectsSpreadChildrenAndTakeTheGuiLayer) {
    // Attached to no object: the factor comes from the given size alone, as the screen's aspect
    // over 1.5. 1920 / 1080 / 1.5 gives 1.185, and 960x640 gives exactly 1.
    Game::GuiObjects probe;
    EXPECT_NEAR(probe.SpreadFactor(1920, 1080), 1.185f, 5e-4f);
    EXPECT_FLOAT_EQ(probe.SpreadFactor(960, 640), 1.f);

    Engine::SceneObject& o = engine().CreateObject("Gui");
    o.SetActive(false);
    Engine::SceneObject& child = engine().CreateObject("Left", &o);
    child.transform().SetLocalPosition({-3.f, 1.f, 2.f});
    Engine::SceneObject& grandchild = engine().CreateObject("Icon", &child);
    grandchild.transform().SetLocalPosition({1.f, 0.f, 0.f});
    o.AddComponent<Game::GuiObjects>();
    o.SetActive(true);
    // The same factor for a 1280x720 screen. The child's x goes from -3 to about -3.56, while its
    // y stays.
    const float f = 1280.f / 720.f / 1.5f;
    EXPECT_FLOAT_EQ(child.transform().localPosition().x, -3.f * f);
    EXPECT_FLOAT_EQ(child.transform().localPosition().y, 1.f);
    EXPECT_FLOAT_EQ(grandchild.transform().localPosition().x, 1.f) << "direct children only";
    EXPECT_EQ(grandchild.layer(), Engine::Layers::GUI);
    EXPECT_EQ(o.layer(), Engine::Layers::GUI);
}

TEST_F(ScreenFitTest, GuiCameraAndLayerManagerNeedTheController) {
    // With no controller linked, both components must leave the camera's mask at all layers. This
    // object is active from the beginning, so they run as soon as they are added.
    Game::MenuControllerLink::SetController(nullptr);
    Engine::SceneObject& early = engine().CreateObject("Early");
    early.AddComponent<Engine::Camera>();
    early.AddComponent<Game::GuiCamera>();
    early.AddComponent<Game::LayerManager>();
    EXPECT_EQ(early.GetComponent<Engine::Camera>()->cullingMask(), 0xFFFFFFFFu);

    Game::MenuControllerLink::SetController(&controller);
    Engine::SceneObject& gui = engine().CreateObject("GuiCam");
    gui.SetActive(false);
    auto& guiCam = gui.AddComponent<Engine::Camera>();
    gui.AddComponent<Game::GuiCamera>();
    // The flag picks the mask: a GUI camera draws the GUI layer alone, and the main camera below,
    // without it, draws everything else.
    gui.AddComponent<Game::LayerManager>().isGUICamera = true;
    gui.SetActive(true);
    EXPECT_EQ(controller.guiCamera.Get(), &guiCam);
    EXPECT_EQ(guiCam.cullingMask(), 1u << Engine::Layers::GUI);

    Engine::SceneObject& main = engine().CreateObject("Main");
    auto& mainCam = main.AddComponent<Engine::Camera>();
    main.SetActive(false);
    main.AddComponent<Game::LayerManager>();
    main.SetActive(true);
    EXPECT_EQ(mainCam.cullingMask(), ~(1u << Engine::Layers::GUI));

    Engine::SceneObject& thing = engine().CreateObject("Thing");
    thing.SetActive(false);
    // This object has no camera, so the named layer goes to the object itself.
    thing.AddComponent<Game::LayerManager>().layerName = "Ball";
    thing.SetActive(true);
    EXPECT_EQ(thing.layer(), Engine::Layers::Ball);
}

}  // namespace
}  // namespace ControlsTest
