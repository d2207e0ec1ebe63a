// Sample scene "table": the pool table as the game shows it.
#include "app/SampleScenes.h"
#include "engine/core/SceneObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/MeshRenderer.h"

namespace App {
namespace {

void BuildTableScene(Engine::Engine& engine) {
    auto& cam = engine.CreateObject("Camera");
    cam.SetTag("MainCamera");
    auto& c = cam.AddComponent<Engine::Camera>();
    c.SetBackgroundColor({0.1f, 0.1f, 0.12f, 1.f});
    cam.transform().SetPosition({0, 5, -10});
    cam.transform().LookAt({0, 0, 0});
    auto& light = engine.CreateObject("Light");
    light.AddComponent<Engine::Light>();
    light.transform().SetEulerAngles({50, 30, 0});
    auto& box = engine.CreateObject("Box");
    auto mat = std::make_shared<Engine::Material>();
    mat->color = {0.1f, 0.5f, 0.2f, 1.f};
    box.AddComponent<Engine::MeshRenderer>(Engine::Mesh::Box(), mat);
    box.transform().SetLocalScale({6, 0.5f, 3});
    auto& ball = engine.CreateObject("Ball");
    auto bm = std::make_shared<Engine::Material>();
    bm->color = {0.9f, 0.8f, 0.1f, 1.f};
    bm->specular = 0.6f;
    bm->shininess = 64;
    ball.AddComponent<Engine::MeshRenderer>(Engine::Mesh::Sphere(), bm);
    ball.transform().SetPosition({1, 0.75f, -1});
}

const SampleSceneRegistrar kRegistrar("table", &BuildTableScene);

}  // namespace
}  // namespace App
