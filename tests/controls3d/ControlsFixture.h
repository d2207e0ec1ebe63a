#pragma once
// A headless engine with physics, a GUI camera looking along +z at the z = 0 plane, a fake pointer
// dispatcher over it, an installed controller and a temporary preference folder. Frames are 1/30 s.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "controls3d/Button3D.h"
#include "controls3d/Menu.h"
#include "controls3d/MenuControllerLink.h"
#include "engine/core/HeadlessHost.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "support/TempDir.h"

namespace ControlsTest {

/// A pointer the test moves by hand: press, hold and release at screen points.
class FakePointer final : public Game::Menu {
public:
    bool held = false, down = false, up = false;
    glm::vec3 screen{0.f};

    bool GetButton() override { return held; }
    bool GetButtonDown() override {
        if (down) keepDownTime = static_cast<float>(Engine::Time::time());
        return down;
    }
    bool GetButtonUp() override { return up; }
    glm::vec3 GetPosition() override {
        return guiCamera ? guiCamera->ScreenPointToRay({screen.x, screen.y}).origin : glm::vec3(0.f);
    }
    glm::vec3 GetScreenPoint() override { return screen; }
    bool isQuickDownUp() override { return false; }
};

class ControlsFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 30.0;

    ControlsFixture() {
        Engine::Paths::SetPersistentDataPath(m_Dir.str());
        Engine::Preferences::Reload();
        Engine::Screen::SetSize(1280, 720);
        Game::MenuControllerLink::SetController(&controller);
        StartEngine();
    }
    ~ControlsFixture() override {
        StopEngine();
        Game::MenuControllerLink::SetController(nullptr);
        Engine::Paths::SetPersistentDataPath("");
        Engine::Preferences::Reload();
    }

    /// A fresh engine (a new run of the game on the same preference folder).
    void StartEngine() {
        host = std::make_unique<Engine::HeadlessHost>();
        engine().AddModule<Engine::PhysicsWorld>();
        Engine::SceneObject& cam = engine().CreateObject("GuiCamera");
        cam.transform().SetPosition({0.f, 0.f, -10.f});
        camera = &cam.AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.f);
        menu = &engine().CreateObject("Menu").AddComponent<FakePointer>();
        menu->guiCamera = camera;
    }
    void StopEngine() {
        if (!host) return;
        host->engine().Shutdown();
        host.reset();
    }
    void Restart() {
        StopEngine();
        StartEngine();
    }

    Engine::Engine& engine() { return host->engine(); }

    /// A box collider of `size` at a world position, optionally under a parent.
    Engine::SceneObject& Box(const std::string& name, glm::vec3 position, glm::vec3 size = {1.f, 1.f, 0.2f},
                             Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject& o = engine().CreateObject(name, parent);
        o.transform().SetPosition(position);
        o.AddComponent<Engine::BoxCollider>().SetSize(size);
        return o;
    }
    /// A Button3D with a box collider; `setup` runs before it wakes.
    template <class Setup>
    Game::Button3D& AddButton(const std::string& name, glm::vec3 position, Setup&& setup) {
        Engine::SceneObject& o = Box(name, position);
        o.SetActive(false);
        auto& b = o.AddComponent<Game::Button3D>();
        b.ButtonName = name;
        setup(b);
        o.SetActive(true);
        return b;
    }
    Game::Button3D& AddButton(const std::string& name, glm::vec3 position) {
        return AddButton(name, position, [](Game::Button3D&) {});
    }

    glm::vec3 Screen(glm::vec3 world) const {
        glm::vec3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y, 0.f};
    }
    void Step(int frames = 1) { host->Step(frames, kFrame); }
    /// Runs frames until at least `seconds` of game time passed.
    void Wait(double seconds) { host->RunFor(seconds + 1e-6, kFrame); }

    void Press(glm::vec3 world) {
        menu->screen = Screen(world);
        menu->down = menu->held = true;
        menu->up = false;
        Step();
        menu->down = false;
    }
    void Hold(glm::vec3 world) {
        menu->screen = Screen(world);
        Step();
    }
    void Release(glm::vec3 world) {
        menu->screen = Screen(world);
        menu->held = false;
        menu->up = true;
        Step();
        menu->up = false;
    }
    void Tap(glm::vec3 world) {
        Press(world);
        Release(world);
    }

    TestSupport::TempDir m_Dir;
    Game::MenuControllerFields controller;
    std::unique_ptr<Engine::HeadlessHost> host;
    Engine::Camera* camera = nullptr;
    FakePointer* menu = nullptr;
};

/// Counts the notices of one event.
struct Counter {
    int count = 0;
    void On(Game::Button&) { ++count; }
    Game::Delegate<void(Game::Button&)> Handler() {
        return Game::Delegate<void(Game::Button&)>::FromLambda(this, "count",
                                                               [this](Game::Button& b) { On(b); });
    }
};

}  // namespace ControlsTest
