#include "table/TableControls.h"

#include <memory>
#include <string>

#include "controls3d/Button3D.h"
#include "controls3d/CircularSlider.h"
#include "controls3d/GuiCamera.h"
#include "controls3d/LayerManager.h"
#include "controls3d/MenuTouch.h"
#include "controls3d/ScreenAdaptor.h"
#include "controls3d/SliderSprite.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "table/BallPivotController.h"
#include "table/CueControllerData.h"
#include "table/CueForce.h"

namespace Game {
namespace {

using Engine::Material;
using Engine::Mesh;
using Engine::SceneObject;

/// Where the controls live: far below the table, out of the table camera's reach.
const glm::vec3 kOrigin(0.f, -500.f, 0.f);
/// Half the GUI camera's view height, in GUI units; the layout is made for 16:9.
constexpr float kHalfHeight = 5.f;

std::shared_ptr<Material> Flat(glm::vec3 color) {
    auto m = std::make_shared<Material>(Engine::ShaderKind::Unlit);
    m->color = glm::vec4(color, 1.f);
    return m;
}

SceneObject& Object(Engine::Engine& engine, const std::string& name, SceneObject* parent, glm::vec3 local,
                    glm::vec3 scale = glm::vec3(1.f), glm::vec3 euler = {}) {
    SceneObject& o = engine.CreateObject(name, parent);
    o.transform().SetLocalPosition(local);
    o.transform().SetLocalScale(scale);
    o.transform().SetLocalEulerAngles(euler);
    return o;
}

Engine::MeshRenderer& Shape(Engine::Engine& engine, const std::string& name, SceneObject& parent,
                            std::shared_ptr<Mesh> mesh, glm::vec3 color, glm::vec3 local, glm::vec3 scale,
                            glm::vec3 euler = {}) {
    return Object(engine, name, &parent, local, scale, euler)
        .AddComponent<Engine::MeshRenderer>(std::move(mesh), Flat(color));
}

/// A disc facing the GUI camera (a flat cylinder turned onto the view axis).
Engine::MeshRenderer& Disc(Engine::Engine& engine, const std::string& name, SceneObject& parent,
                           float diameter, glm::vec3 color, glm::vec3 local) {
    return Shape(engine, name, parent, Mesh::Cylinder(48), color, local, {diameter, 0.02f, diameter},
                 {90.f, 0.f, 0.f});
}

}  // namespace

TableControlObjects TableControls::Build(Engine::Engine& engine, CueControllerData& data,
                                         Engine::Camera* tableCamera) {
    TableControlObjects out;
    if (tableCamera) {
        tableCamera->sceneObject().AddComponent<LayerManager>();  // everything but GUI
        // The table is laid out for 16:9; a narrower screen widens the view so the whole table shows.
        SceneObject& fit = Object(engine, "TableScreenFit", nullptr, {});
        fit.SetActive(false);
        fit.AddComponent<ScreenAdaptor>().Camera2D = tableCamera;
        fit.SetActive(true);
    }

    SceneObject& camObject = Object(engine, "GuiCamera", nullptr, kOrigin + glm::vec3(0.f, 0.f, -10.f));
    camObject.SetActive(false);
    auto& camera = camObject.AddComponent<Engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(kHalfHeight);
    camera.SetNearClipPlane(1.f);
    camera.SetFarClipPlane(20.f);
    camera.SetClearFlags(Engine::CameraClearFlags::Depth);
    camera.SetDepth(10.f);
    camObject.AddComponent<GuiCamera>();
    camObject.AddComponent<LayerManager>().isGUICamera = true;
    // Fitted like the table camera, so the controls keep their places over the table on any screen.
    camObject.AddComponent<ScreenAdaptor>().Camera2D = &camera;
    camObject.SetActive(true);
    out.guiCamera = &camera;

    SceneObject& gui = Object(engine, "TableControls", nullptr, kOrigin);
    gui.SetActive(false);

    // Behind everything, across the view: a finger that leaves a pad still hits a collider, so the held
    // pad keeps following it (to its rim) instead of freezing.
    Object(engine, "Backdrop", &gui, {0.f, 0.f, 2.f})
        .AddComponent<Engine::BoxCollider>()
        .SetSize({16.f * kHalfHeight, 4.f * kHalfHeight, 0.1f});

    // ---- spin: a cue-ball picture, the pad over it and the spin marker on its face
    const float ballRadius = 0.95f;
    SceneObject& spin = Object(engine, "Spin", &gui, {7.6f, -2.2f, 0.f});
    Disc(engine, "rim", spin, 2.f * ballRadius + 0.16f, {0.1f, 0.12f, 0.16f}, {0.f, 0.f, 0.3f});
    Disc(engine, "ball", spin, 2.f * ballRadius, {0.95f, 0.94f, 0.9f}, {0.f, 0.f, 0.2f});
    Shape(engine, "cross x", spin, Mesh::Box(), {0.72f, 0.74f, 0.78f}, {0.f, 0.f, 0.15f},
          {2.f * ballRadius * 0.8f, 0.03f, 0.01f});
    Shape(engine, "cross y", spin, Mesh::Box(), {0.72f, 0.74f, 0.78f}, {0.f, 0.f, 0.15f},
          {0.03f, 2.f * ballRadius * 0.8f, 0.01f});
    // The marker's parent is turned a quarter about the view axis, so the marker's local position
    // (-displacementZ, displacementX, 0) shows as (displacementX, displacementZ) on screen: right on
    // the pad is right on the ball, forward is up.
    SceneObject& face = Object(engine, "Face", &spin, {0.f, 0.f, 0.1f}, glm::vec3(1.f), {0.f, 0.f, -90.f});
    SceneObject& marker = Object(engine, "CueBallPivot", &face, {}, glm::vec3(1.f));
    Disc(engine, "dot", marker, 0.32f, {0.86f, 0.1f, 0.1f}, {});
    auto& pivot = marker.AddComponent<BallPivotController>();
    pivot.radius = 0.75f;

    SceneObject& padObject =
        Object(engine, "SpinPad", &spin, {0.f, 0.f, 0.f}, glm::vec3(1.f), {-90.f, 0.f, 0.f});
    padObject.AddComponent<Engine::BoxCollider>().SetSize({2.f * ballRadius, 0.05f, 2.f * ballRadius});
    SceneObject& touch = Object(engine, "Touch", &spin, {0.f, 0.f, -0.05f});
    touch.AddComponent<Engine::MeshRenderer>(Mesh::Ring(0.34f, 0.46f), Flat({1.f, 0.78f, 0.16f}))
        .transform()
        .SetLocalEulerAngles({-90.f, 0.f, 0.f});
    auto& pad = padObject.AddComponent<CircularSlider>();
    pad.touch = &touch;
    pad.radius = ballRadius;
    pad.cueCamera = &camera;
    pivot.circularSlider = &pad;

    // ---- elevation: a vertical slider whose bar (the control's object) grows with the pitch
    const float travel = 2.6f;
    SceneObject& column = Object(engine, "Elevation", &gui, {-8.2f, -3.2f, 0.f});
    Shape(engine, "track", column, Mesh::Box(), {0.1f, 0.12f, 0.16f}, {0.f, travel * 0.5f, 0.3f},
          {0.42f, travel + 0.5f, 0.05f});
    SceneObject& barObject = Object(engine, "CueVerticalControll", &column, {0.f, 0.f, 0.2f}, glm::vec3(1.f),
                                    {0.f, 0.f, 90.f});  // its x runs up the track
    auto& fill = Shape(engine, "fill", barObject, Mesh::Box(), {1.f, 0.78f, 0.16f}, {travel * 0.5f, 0.f, 0.f},
                       {travel, 0.26f, 0.04f});
    SceneObject& handle = Object(engine, "Handle", &column, {});
    handle.AddComponent<Engine::BoxCollider>().SetSize({0.9f, 0.9f, 0.02f});
    auto& handleButton = handle.AddComponent<Button3D>();
    handleButton.DefaultObject =
        &Disc(engine, "knob", handle, 0.62f, {0.93f, 0.93f, 0.93f}, {0.f, 0.f, 0.05f});
    handleButton.ClickedObject =
        &Disc(engine, "knob held", handle, 0.72f, {1.f, 0.85f, 0.3f}, {0.f, 0.f, 0.05f});
    auto& slider = column.AddComponent<SliderSprite>();
    slider.button = &handleButton;
    slider.slideObject = &handle;
    slider.orient = Orient::up;
    slider.minMove = 0.f;
    slider.maxMove = travel;
    slider.minValue = 7.5f;
    slider.maxValue = 25.f;
    auto& elevation = barObject.AddComponent<CueForce>();
    elevation.slider = &slider;
    elevation.meshRender = &fill;
    elevation.cueControllerData = &data;
    elevation.disableIfNotTouchScreen = false;  // the elevation, not the touch power control
    elevation.startValue = slider.minValue;

    // ---- the dispatcher
    auto& menu = gui.AddComponent<MenuTouch>();
    menu.guiCamera = &camera;
    menu.sliders = {&slider};
    menu.circularSliders = {&pad};
    slider.menu = &menu;

    // Only the GUI camera sees the controls, and its rays reach only them.
    if (const int layer = Engine::Layers::NameToLayer("GUI"); layer >= 0) gui.SetLayerRecursively(layer);
    gui.SetActive(true);
    data.cueBallPivot = &pivot;
    data.cueVerticalControll = &elevation;
    out.menu = &menu;
    out.spinPad = &pad;
    out.spinMarker = &pivot;
    out.elevationSlider = &slider;
    out.elevation = &elevation;
    return out;
}

}  // namespace Game
