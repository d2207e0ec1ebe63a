// The controller's level loader through the loader scene, the preloader's splash and the two cameras,
// templates of dispatchers, and the touch logger.
#include <vector>

#include "ControlsFixture.h"
#include "controls3d/BuildScenes.h"
#include "controls3d/GuiCamera.h"
#include "controls3d/Loader.h"
#include "controls3d/MenuControllerLoader.h"
#include "controls3d/MenuTouch.h"
#include "controls3d/Preloader.h"
#include "controls3d/test.h"
#include "engine/gfx/Input.h"
#include "engine/platform/TemplateRegistry.h"
#include "support/LogCapture.h"

namespace ControlsTest {
namespace {

/// A splash that remembers the progress it was shown.
class RecordingPreloader final : public Game::Preloader {
public:
    // Holds each call's value, repeats included, unlike progressSeen, which stores changes of the
    // controller's field.
    std::vector<float> shown;
    void UpdateLoader(float progress) override { shown.push_back(progress); }
};

class LoaderTest : public ControlsFixture {
protected:
    LoaderTest() {
        // Position in this list is the level number, so "Start" is level 0.
        Game::BuildScenes::Set({"Start", "Target", "Loader"});
        // The controller's object with its loader, splash and loader camera, kept across loads.
        Engine::SceneObject& o = engine().CreateObject("Controller");
        // The loader camera and the splash are children of this object, and the controller fields
        // point at them through two scene changes. Without this mark those pointers would not
        // outlast the first load.
        engine().KeepAcrossLoads(o);
        loaderCamera = &engine().CreateObject("LoaderCamera", &o).AddComponent<Engine::Camera>();
        loaderCamera->SetEnabled(false);
        Engine::SceneObject& splashObject = engine().CreateObject("Splash", &o);
        splash = &splashObject.AddComponent<Engine::MeshRenderer>();
        splash->SetEnabled(false);
        preloader = &splashObject.AddComponent<RecordingPreloader>();
        preloader->splash = splash;
        // The controller's fields are filled before the loader component is added below, because
        // the loader's wake already reaches for the preloader to hand it the controller.
        controller.preloader = preloader;
        controller.loaderCamera = loaderCamera;
        loader = &o.AddComponent<Game::MenuControllerLoader>();

        engine().RegisterScene("Start", [](Engine::Engine&) {});
        engine().RegisterScene("Target", [](Engine::Engine& e) {
            Engine::SceneObject& cam = e.CreateObject("GuiCamera");
            // Created switched off, so that finding it enabled after the load proves that the
            // GuiCamera component turned it on.
            cam.AddComponent<Engine::Camera>().SetEnabled(false);
            cam.AddComponent<Game::GuiCamera>();
        });
        Game::Loader::RegisterScene(engine());
        engine().LoadSceneNow("Start");
        // Created after "Start" is loaded, since this object is not marked to be kept and has to
        // belong to the running scene.
        controller.guiCamera = &engine().CreateObject("OldGuiCamera").AddComponent<Engine::Camera>();
    }
    // The scene list is static and outlives the fixture, so a list other tests can use is put back
    // here.
    ~LoaderTest() override { Game::BuildScenes::Set({"Enter", "Lobby", "GamePlay", "Loader"}); }

    /// Runs frames until the load completes (at most two seconds), recording the progress field.
    void RunLoad() {
        // Call LoadLevel first: if the flag were still set from an earlier load, no frame would
        // run. A load that hangs leaves the loop after 60 frames with the flag unset, so callers
        // assert it before checking results.
        for (int i = 0; i < 60 && !controller.loadIsComplite; ++i) {
            Step();
            // Equal neighbours collapse into one entry, which keeps the list independent of how
            // many frames a stage takes.
            if (progressSeen.empty() || progressSeen.back() != controller.progress)
                progressSeen.push_back(controller.progress);
        }
    }

    Engine::Camera* loaderCamera = nullptr;
    Engine::MeshRenderer* splash = nullptr;
    RecordingPreloader* preloader = nullptr;
    Game::MenuControllerLoader* loader = nullptr;
    std::vector<float> progressSeen;
};

TEST_F(LoaderTest, LoadsTheTargetThroughTheLoaderScene) {
    EXPECT_EQ(preloader->controller, &controller) << "the loader's wake introduces the controller";
    int raised = 0;
    // The handler holds a reference to the local count, so it must not be called after this test
    // body ends.
    controller.OnLoadLevel += Game::Delegate<void(Game::MenuControllerFields&)>::FromLambda(
        this, "load", [&](Game::MenuControllerFields&) { ++raised; });
    // Taken now because the load replaces controller.guiCamera. The pointer is used just until the
    // first Step, after which another scene is active.
    Engine::Camera* oldGui = controller.guiCamera.Get();

    loader->LoadLevel("Target");
    // Everything up to the Step is checked with no frame run: LoadLevel raises the event, shows
    // the splash and swaps the cameras before it returns.
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(splash->enabled());
    EXPECT_FALSE(preloader->isDone);
    EXPECT_TRUE(loaderCamera->enabled());
    EXPECT_FALSE(oldGui->enabled());
    // A load by name sets the number to -1; a load by number leaves the name empty, as the next
    // test shows.
    EXPECT_EQ(controller.levelNumber, -1);

    Step();
    EXPECT_EQ(engine().activeSceneName(), "Loader");
    EXPECT_TRUE(splash->enabled()) << "the splash stays while the loader scene runs";
    RunLoad();
    ASSERT_TRUE(controller.loadIsComplite);
    EXPECT_EQ(engine().activeSceneName(), "Target");
    // Compared exactly, so the field has to take these very values in this order. The splash is
    // also shown 1, a value the field does not have after any of the recorded frames.
    EXPECT_EQ(progressSeen, (std::vector<float>{0.f, 0.2f, 0.8f}));
    ASSERT_FALSE(preloader->shown.empty());
    EXPECT_FLOAT_EQ(preloader->shown.front(), 0.f);
    EXPECT_FLOAT_EQ(preloader->shown.back(), 1.f);
    EXPECT_NE(std::find(preloader->shown.begin(), preloader->shown.end(), 0.8f), preloader->shown.end());
    // The target's own GUI camera took over from the loader camera; the splash is gone.
    ASSERT_TRUE(controller.guiCamera);
    // The name tells the target's camera apart from "OldGuiCamera", which the field held before
    // the load.
    EXPECT_EQ(controller.guiCamera->sceneObject().name(), "GuiCamera");
    EXPECT_TRUE(controller.guiCamera->enabled());
    EXPECT_FALSE(loaderCamera->enabled());
    EXPECT_FALSE(splash->enabled());
    EXPECT_TRUE(preloader->isDone);
}

TEST_F(LoaderTest, LoadByNumberZeroKeepsTheSplash) {
    // Starting from "Target" makes the arrival in "Start" a real change of scene.
    engine().LoadSceneNow("Target");
    loader->LoadLevel(0);
    EXPECT_TRUE(controller.levelName.empty());
    RunLoad();
    ASSERT_TRUE(controller.loadIsComplite);
    EXPECT_EQ(engine().activeSceneName(), "Start");
    // "Start" creates no GUI camera of its own, so here the loader camera is still on after the
    // load has completed, together with the splash.
    EXPECT_TRUE(loaderCamera->enabled());
    EXPECT_TRUE(splash->enabled());
    EXPECT_FALSE(preloader->isDone);
}

TEST_F(LoaderTest, LoaderSceneWithoutControllerDoesNothing) {
    Game::MenuControllerLink::SetController(nullptr);
    // Entered directly instead of through LoadLevel and with no controller to name a target, so
    // the scene has to stay active through all five frames.
    engine().LoadSceneNow("Loader");
    Step(5);
    EXPECT_EQ(engine().activeSceneName(), "Loader");
}

TEST_F(LoaderTest, MenusComeFromTemplatesInsideThePackageOnly) {
    // The registry is static, so both templates are removed again at the end of the test.
    Engine::TemplateRegistry::Register(
        "GUI/Menu", [](Engine::SceneObject& root) { root.AddComponent<Game::MenuTouch>(); });
    Engine::TemplateRegistry::Register("GUI/NoMenu", [](Engine::SceneObject&) {});
    Game::Menu* created = loader->CreatedMenuFromResources("GUI/Menu");
    ASSERT_NE(created, nullptr);
    // The new menu is wired to the controller's GUI camera and parented to that camera's object.
    EXPECT_EQ(created->guiCamera.Get(), controller.guiCamera.Get());
    EXPECT_EQ(created->sceneObject().parent(), &controller.guiCamera->sceneObject());
    // A template that exists but brings no menu gives null, just as an unknown path does.
    EXPECT_EQ(loader->CreatedMenuFromResources("GUI/NoMenu"), nullptr);
    EXPECT_EQ(loader->CreatedMenuFromResources("GUI/Missing"), nullptr);
    // Capturing starts after the two failed lookups above, so the count covers the paths below: a
    // leading "..", a ".." inside, a leading slash, a drive letter and an empty path make 5
    // refusals.
    TestSupport::LogCapture log;
    for (const char* path : {"../GUI/Menu", "GUI/../../Menu", "/GUI/Menu", "C:/GUI/Menu", ""})
        EXPECT_EQ(loader->CreatedMenuFromResources(path), nullptr) << path;
    EXPECT_EQ(log.Count("refused path"), 5);
    Engine::TemplateRegistry::Unregister("GUI/Menu");
    Engine::TemplateRegistry::Unregister("GUI/NoMenu");
}

TEST_F(LoaderTest, TouchLoggerLogsBeganAndEnded) {
    // The fixture installs physics but no input, and the injected touches need this module.
    engine().AddModule<Engine::Input>();
    engine().CreateObject("Logger").AddComponent<Game::test>();
    TestSupport::LogCapture log;
    Step();
    EXPECT_EQ(log.Count("TouchBegan:(0.0, 0.0)"), 1) << "no touch reads as a touch beginning at zero";
    Engine::Input::InjectTouch(0, Engine::TouchPhase::Began, {12.f, 34.5f});
    // The finger moves away before it lifts, so an end logged at (12.0, 34.5) instead of (50.0,
    // 60.0) shows that the logger remembers the start.
    Engine::Input::InjectTouch(0, Engine::TouchPhase::Moved, {50.f, 60.f});
    Engine::Input::InjectTouch(0, Engine::TouchPhase::Ended, {50.f, 60.f});
    Step(3);
    EXPECT_EQ(log.Count("TouchBegan:(12.0, 34.5)"), 1);
    EXPECT_EQ(log.Count("TouchEnd:(12.0, 34.5)"), 1) << "the end names where the touch began";
}

}  // namespace
}  // namespace ControlsTest
