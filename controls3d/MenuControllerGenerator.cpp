/*
 * Builds the global table controller on the first wake and prepares physics for it. Awake tests
 * the layer names, applies the physics settings, then creates the controller object and fills it
 * from the template. The layer result is acted on only afterwards, so the controller exists even
 * when the bootstrap stops early with an error. While the static s_Controller resolves, a later
 * wake skips all of this.
 */
#include "controls3d/MenuControllerGenerator.h"

#include <array>
#include <string_view>

#include "controls3d/MenuControllerLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemInfo.h"
#include "framework/Scene/SceneLoader.h"

namespace Game {
namespace {

// The spellings are matched as strings against the engine's layer names, here and in Collides, so
// a renamed layer must change in both places.
constexpr std::array<std::string_view, 6> kTableLayers{"Ball", "Canvas", "Wall", "MainBall", "Graund", "GUI"};

/// Whether a layer of the six collides with another layer, by their names.
bool Collides(std::string_view first, std::string_view second) {
    auto in = [&](std::initializer_list<std::string_view> names) {
        for (std::string_view n : names)
            if (n == second) return true;
        return false;
    };
    // SetPhysics asks about two table layers once in each order, so the answers must agree: Ball
    // lists Wall, and Wall lists Ball.
    if (first == "Ball") return in({"Ball", "MainBall", "Wall", "Graund"});
    if (first == "MainBall") return in({"Ball", "Wall", "Graund"});
    if (first == "Wall" || first == "Graund") return in({"Ball", "MainBall"});
    return false;  // "Canvas" and "GUI" take part in no contact
}

bool IsTableLayer(std::string_view name) {
    for (std::string_view n : kTableLayers)
        if (n == name) return true;
    return false;
}

}  // namespace

std::function<int()>& MenuControllerGenerator::SceneCount() {
    // Handed out by reference, so a caller can replace the function for the rest of the run. The
    // default yields 0 without a current engine.
    static std::function<int()> count = [] {
        Engine::Engine* engine = Engine::Engine::CurrentOrNull();
        if (!engine) return 0;
        int n = 0;
        for (SceneType type : {SceneType::Enter, SceneType::Lobby, SceneType::Game})
            n += engine->HasScene(SceneLoader::GetSceneName(type)) ? 1 : 0;
        return n;
    };
    return count;
}

bool MenuControllerGenerator::CheckLayers() {
    for (std::string_view name : kTableLayers)
        if (Engine::Layers::NameToLayer(name) <= 0) return false;
    return true;
}

void MenuControllerGenerator::SetPhysics(Engine::Engine& engine) {
    // A step of 0.01 s gives 100 physics steps per second of game time, and is set even when there
    // is no physics world.
    engine.time().fixedDeltaTime = 0.01f;
    auto* world = engine.GetModule<Engine::PhysicsWorld>();
    if (!world) return;
    world->SetGravity({0.f, -9.81f, 0.f});
    world->SetBounceThreshold(0.1f);
    world->SetSleepThreshold(0.1f);
    world->SetDefaultContactOffset(0.01f);
    world->SetDefaultSolverIterations(10);
    for (int a = 0; a < Engine::Layers::kCount; ++a) {
        const std::string& first = Engine::Layers::LayerToName(a);
        if (!IsTableLayer(first)) continue;
        // The last argument means ignore, hence the negation. The partner runs over every layer,
        // so contacts between a table layer and one outside the six are switched off too.
        for (int b = 0; b < Engine::Layers::kCount; ++b)
            world->IgnoreLayerCollision(a, b, !Collides(first, Engine::Layers::LayerToName(b)));
    }
}

void MenuControllerGenerator::Awake() {
    if (MenuController* live = s_Controller.Get()) {
        if (Engine::SceneObject* panel = live->masterServerGUI.Get()) panel->SetActive(true);
        return;
    }
    Engine::Engine& engine = sceneObject().engine();
    const bool layersOk = CheckLayers();
    SetPhysics(engine);

    Engine::SceneObject& go = engine.CreateObject("Controller");
    MenuController& c = go.AddComponent<MenuController>();
    go.AddComponent<MenuControllerLoader>();  // the controller's level loader, on the same object
    c.useNetwork = controllerPrefab.useNetwork;
    c.playWithAI = controllerPrefab.playWithAI;
    c.hotseat = controllerPrefab.hotseat;
    c.isTouchScreen = controllerPrefab.isTouchScreen;
    c.layerHelp = layerHelp;
    c.isPaused = false;
    engine.KeepAcrossLoads(go);
    s_Controller = &c;

    // The mark is written before the layer and scene checks report, so a first start that fails
    // there still uses up the first-start state.
    if (Engine::Preferences::GetInt("IsFirstTimeStarted", 0) == 1) {
        c.IsFirstTimeStarted = false;
    } else {
        Engine::Preferences::SetInt("IsFirstTimeStarted", 1);
        c.IsFirstTimeStarted = true;
    }
    if (!layersOk) {
        Engine::Log::Error(
            "Please add the layers \n Ball, Canvas, Wall, MainBall, Graund, GUI \nas shown in the image ");
        return;
    }
    if (Engine::SceneObject* help = c.layerHelp.Get()) engine.Destroy(help);
    const Engine::Platform platform = Engine::SystemInfo::platform();
    c.isTouchScreen = platform == Engine::Platform::Android || platform == Engine::Platform::IPhone;
    // A touch device would keep its screen awake here; the desktop build has no such setting.
    if (SceneCount() && SceneCount()() >= 3) {
        // Must follow the copy of useNetwork above, since OnStart makes no panel while that flag
        // is false.
        c.OnStart();
    } else {
        Engine::Log::Error(
            "Please add the scenes (GameStart, Game and Loader) in the File/Build Settings as shown in the "
            "image  "
            "Assets/TableKit/TagAndLayers.png");
    }
}

}  // namespace Game
