// Sample scene "controls": the in-table 3D controls on their own, hit by rays from a GUI camera: a power
// slider with its value bar, the circular spin pad, a click button, a flip-flop button and a drop-down
// list. `pool --scene controls`. For its first seconds the scene plays a short demo through injected
// touches (open the list, drag the slider, switch the flip-flop, click, hold the pad), then the mouse
// drives it. The slider's position and the flip-flop persist in the preference store.
#include <cstdio>
#include <memory>
#include <string>

#include "app/SampleScenes.h"
#include "controls3d/Button3D.h"
#include "controls3d/CircularSlider.h"
#include "controls3d/Enum3D.h"
#include "controls3d/GuiCamera.h"
#include "controls3d/GuiObjects.h"
#include "controls3d/LayerManager.h"
#include "controls3d/MenuControllerLink.h"
#include "controls3d/MenuTouch.h"
#include "controls3d/Slider3D.h"
#include "controls3d/TextMesh3D.h"
#include "controls3d/TextureSlider.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Input.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace App {
namespace {

using Engine::Material;
using Engine::Mesh;
using Engine::SceneObject;

/// The controller the controls see in this sample: persisted states are restored.
Game::MenuControllerFields& SampleController() {
    // Built on the first call and kept until the program ends, so the pointer handed to
    // SetController stays valid long after the scene builder has returned.
    static Game::MenuControllerFields controller;
    return controller;
}

// Each call makes a separate material, so recolouring one shape leaves the others alone. Shapes
// share a material only where one result is passed to several, as lineMat is for the cross and the
// reach ring.
std::shared_ptr<Material> Lit(glm::vec3 color, float specular = 0.15f) {
    auto m = std::make_shared<Material>(Engine::ShaderKind::Lit);
    m->color = glm::vec4(color, 1.f);
    m->specular = specular;
    m->shininess = 32.f;
    return m;
}

const glm::vec3 kNavy(0.07f, 0.12f, 0.24f);
const glm::vec3 kCard(0.13f, 0.21f, 0.38f);
const glm::vec3 kGold(1.f, 0.78f, 0.16f);
const glm::vec3 kBlue(0.16f, 0.47f, 0.93f);
const glm::vec3 kGreen(0.24f, 0.75f, 0.32f);
const glm::vec3 kMuted(0.62f, 0.69f, 0.82f);

// Shorthand for building the scene tree. Positions passed in are local to the parent. It holds
// only a reference to the engine, so it is meant to live no longer than the build call.
struct Builder {
    Engine::Engine& engine;

    // A null parent makes a root object, as for the camera, the light and the controls' root.
    SceneObject& Object(const std::string& name, SceneObject* parent, glm::vec3 local = {}) {
        SceneObject& o = engine.CreateObject(name, parent);
        o.transform().SetLocalPosition(local);
        return o;
    }
    Engine::MeshRenderer& Shape(const std::string& name, SceneObject& parent, std::shared_ptr<Mesh> mesh,
                                std::shared_ptr<Material> material, glm::vec3 local, glm::vec3 scale,
                                glm::vec3 euler = {}) {
        SceneObject& o = Object(name, &parent, local);
        o.transform().SetLocalScale(scale);
        o.transform().SetLocalEulerAngles(euler);
        return o.AddComponent<Engine::MeshRenderer>(std::move(mesh), std::move(material));
    }
    /// A disc facing the camera (a cylinder turned onto the z axis).
    Engine::MeshRenderer& Disc(const std::string& name, SceneObject& parent, float diameter, float depth,
                               std::shared_ptr<Material> material, glm::vec3 local) {
        // The scale applies along the cylinder's own axes, before the turn: its y axis takes the
        // depth and then points along z, while x and z both take the diameter and end up in the
        // picture plane.
        return Shape(name, parent, Mesh::Cylinder(48), std::move(material), local,
                     {diameter, depth, diameter}, {90.f, 0.f, 0.f});
    }
    Game::TextMesh3D& Text(SceneObject& parent, const std::string& text, glm::vec3 local, float size,
                           glm::vec3 color = glm::vec3(1.f)) {
        SceneObject& o = Object("text", &parent, local);
        auto& t = o.AddComponent<Game::TextMesh3D>();
        t.characterSize = size;
        t.color = glm::vec4(color, 1.f);
        t.SetText(text);
        return t;
    }
    void Collider(SceneObject& o, glm::vec3 size) { o.AddComponent<Engine::BoxCollider>().SetSize(size); }

    /// A raised key: its face while up (DefaultObject) and while held or on (ClickedObject).
    Game::Button3D& Key(const std::string& name, SceneObject& parent, glm::vec3 local, glm::vec2 size,
                        glm::vec3 color, bool flipFlop = false) {
        SceneObject& o = Object(name, &parent, local);
        // The collider sits on the key itself and not on its faces, so the touch area stays the
        // same whichever face is showing.
        Collider(o, {size.x, size.y, 0.5f});
        auto& b = o.AddComponent<Game::Button3D>();
        b.ButtonName = name;
        b.isFlipFlop = flipFlop;
        // The camera looks along +z, so a smaller z is nearer the viewer. The up face spans z
        // -0.20 to 0.10 and the down face -0.03 to 0.13, so the key's front seems to sink by 0.17
        // when pressed.
        b.DefaultObject =
            &Shape("up", o, Mesh::Box(), Lit(color, 0.3f), {0, 0, -0.05f}, {size.x, size.y, 0.3f});
        b.ClickedObject =
            &Shape("down", o, Mesh::Box(), Lit(color * 0.62f, 0.1f), {0, 0, 0.05f}, {size.x, size.y, 0.16f});
        // At z -0.25 the caption lies in front of both faces and stays readable in either state.
        b.text = &Text(o, "", {0, 0, -0.25f}, size.y * 0.55f);
        return b;
    }
};

/// Plays the opening demo through the input module, one touch event per frame, then leaves the scene to
/// the player. Targets are read from the controls when each event is queued.
class ControlsDemo final : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<SceneObject> listHead, listItem, sliderHandle, toggle, play, pad;
    // Distance along x over which the demo drags the handle, in scene units; the builder sets
    // 2.88.
    float sliderTravel = 0.f;
    float padRadius = 1.f;

    // The timetable counts frames, not seconds, so its real length depends on the frame rate.
    // Every event uses touch 0, so each press must be ended before the next one begins; keep the
    // frame ranges apart when adding steps.
    void Update() override {
        ++m_Frame;
        const int f = m_Frame;
        // The offset is about 0.78 of the radius long, so the held point stays inside the pad's
        // reach. With a radius of 1.55 it is 0.96 right and 0.74 up.
        const glm::vec3 spin = glm::vec3(0.62f, 0.48f, 0.f) * padRadius;
        if (f == 4) Touch(Engine::TouchPhase::Began, listHead);
        if (f == 5) Touch(Engine::TouchPhase::Ended, listHead);
        // The press point is remembered because the handle moves during the drag; offsets taken
        // from its current position would add up frame after frame.
        if (f == 10) m_SliderStart = Touch(Engine::TouchPhase::Began, sliderHandle);
        // Frame 11 covers 1/30 of the way, frame 25 half (1.44 of 2.88) and frame 40 all of it.
        // The release on frame 41 repeats the last point, so letting go does not shift the value.
        if (f > 10 && f <= 40) MoveBy(m_SliderStart, {sliderTravel * (f - 10) / 30.f, 0.f, 0.f});
        if (f == 41) MoveBy(m_SliderStart, {sliderTravel, 0.f, 0.f}, Engine::TouchPhase::Ended);
        if (f == 50) Touch(Engine::TouchPhase::Began, listItem);
        if (f == 51) Touch(Engine::TouchPhase::Ended, listItem);
        if (f == 55) Touch(Engine::TouchPhase::Began, toggle);
        if (f == 56) Touch(Engine::TouchPhase::Ended, toggle);
        if (f == 60) Touch(Engine::TouchPhase::Began, play);
        if (f == 61) Touch(Engine::TouchPhase::Ended, play);
        if (f == 95) Touch(Engine::TouchPhase::Began, listHead);
        if (f == 96) Touch(Engine::TouchPhase::Ended, listHead);
        if (f == 100) m_PadStart = Touch(Engine::TouchPhase::Began, pad);
        // The offset grows evenly over 24 frames, so the marker glides out from the centre instead
        // of jumping.
        if (f > 100 && f <= 124) MoveBy(m_PadStart, spin * ((f - 100) / 24.f));
        // A touch is injected on every frame of the hold, so the finger keeps being reported as
        // down until the release on frame 600. After that no condition matches and the demo
        // injects nothing more.
        if (f > 124 && f < 600) MoveBy(m_PadStart, spin, Engine::TouchPhase::Stationary);
        if (f == 600) MoveBy(m_PadStart, spin, Engine::TouchPhase::Ended);
    }

private:
    // Presses or releases at the target's current place on screen and returns that place in world
    // space, as the start point for later MoveBy calls. Without a target or a camera no event is
    // sent and the result is zero.
    glm::vec3 Touch(Engine::TouchPhase phase, const Engine::Ref<SceneObject>& target) {
        if (!target || !camera) return {};
        const glm::vec3 world = target->transform().position();
        Engine::Input::InjectTouch(0, phase, glm::vec2(camera->WorldToScreenPoint(world)));
        return world;
    }
    // The offset is added in world space and only then projected, so the finger covers the
    // intended distance in the scene whatever the screen size or perspective.
    void MoveBy(glm::vec3 from, glm::vec3 offset, Engine::TouchPhase phase = Engine::TouchPhase::Moved) {
        if (camera)
            Engine::Input::InjectTouch(0, phase, glm::vec2(camera->WorldToScreenPoint(from + offset)));
    }

    int m_Frame = 0;
    glm::vec3 m_SliderStart{0.f}, m_PadStart{0.f};
};

/// Shows the pad's displacements, the clicks and the list's choice as they change.
class ControlsReadout final : public Engine::Component {
public:
    Engine::Ref<Game::CircularSlider> pad;
    Engine::Ref<Game::TextMesh3D> spinText, clickText;
    Engine::Ref<Game::TextureSlider> bar;
    Engine::Ref<Game::MySlider> slider;
    Engine::Ref<Game::Button> toggle;
    Engine::Ref<Engine::MeshRenderer> lamp;
    int clicks = 0;

    // Counts first and then writes the text, so the first click reads "Clicked 1 time" and the
    // second "Clicked 2 times". The count goes on even if no label is set.
    void OnClick(Game::Button&) {
        ++clicks;
        if (clickText)
            clickText->SetText("Clicked " + std::to_string(clicks) + (clicks == 1 ? " time" : " times"));
    }
    /// A flip-flop is reached only through a handler; its look and preference follow its state.
    void OnToggle(Game::Button&) {}
    void OnPad(Game::CircularSlider& p) { ShowSpin(p.displacementX, p.displacementZ); }
    // The forced sign keeps the text from changing width when a value crosses zero: 0.62 and -0.3
    // give "X +0.62    Z -0.30". snprintf cuts the text at the buffer's size rather than writing
    // past it.
    void ShowSpin(float x, float z) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "X %+.2f    Z %+.2f", static_cast<double>(x),
                      static_cast<double>(z));
        if (spinText) spinText->SetText(buffer);
    }
    void Update() override {
        // OnPad writes the values while the pad reports them; this puts the text back to zero
        // whenever the pad is not held.
        if (pad && !pad->isSelected) ShowSpin(0.f, 0.f);
        // Maps the value to the bar's 0 to 1 range: 72 between 0 and 100 gives 0.72. The test for
        // equal limits prevents a division by zero.
        if (bar && slider && slider->maxValue != slider->minValue)
            bar->SetValue((slider->Value - slider->minValue) / (slider->maxValue - slider->minValue));
        // The lamp reads the state every frame instead of waiting for OnToggle, so it also shows a
        // state that no press in this run has set.
        if (lamp && toggle)
            lamp->material().color =
                toggle->state ? glm::vec4(0.35f, 1.f, 0.45f, 1.f) : glm::vec4(0.25f, 0.28f, 0.34f, 1.f);
    }
};

// Builds a UI tree of its own, separate from the 3D controls. Without the atlas it returns before
// creating anything, and the controls work as before.
void BuildTopBar(Engine::Engine& engine) {
    using namespace Engine::UI;
    auto atlas = UIAtlas::Get("UI/Atlas/Common");
    if (!atlas) {
        Engine::Log::Warning(
            "ControlsScene: the UI atlas is missing (build the content target); no title bar");
        return;
    }
    SceneObject& rootObject = engine.CreateObject("UI Root");
    rootObject.AddComponent<UIRoot>();
    engine.CreateObject("UI Camera", &rootObject).AddComponent<UICamera>();
    UIPanel& panel = engine.CreateObject("TopBar", &rootObject).AddComponent<UIPanel>();
    panel.SetDepth(5);
    UISprite& bar = engine.CreateObject("bar", &panel.sceneObject()).AddComponent<UISprite>();
    bar.SetAtlas(atlas);
    bar.SetSpriteName("panel_navy");
    bar.SetType(UISprite::Type::Sliced);
    // The bar reaches 30 units past the left, right and top of the screen, which keeps the sliced
    // sprite's borders there out of view. The next line then hangs its bottom edge 110 units below
    // the top.
    bar.SetAnchor(&rootObject, -30, 0, 30, 30);
    bar.bottomAnchor = {Engine::Ref<SceneObject>(&rootObject), 1.f, -110.f};
    SceneObject& titleObject = engine.CreateObject("title", &panel.sceneObject());
    UILabel& title = titleObject.AddComponent<UILabel>();
    title.SetFontSize(52);
    title.SetFontStyle(FontStyle::Bold);
    title.SetDepth(10);
    title.SetOverflow(UILabel::Overflow::ResizeFreely);
    title.SetText("In-table [FFEB04FF]3D Controls[-]");
    title.SetAnchor(&rootObject, 0, 0, 0, 0);
    // Relative 0.5 is the middle of the root and 1 its top. The title is thus a centred box 600
    // wide, from 85 to 25 units below the top; its middle, at 55, is also the middle of the bar's
    // visible 110.
    title.leftAnchor = {Engine::Ref<SceneObject>(&rootObject), 0.5f, -300.f};
    title.rightAnchor = {Engine::Ref<SceneObject>(&rootObject), 0.5f, 300.f};
    title.bottomAnchor = {Engine::Ref<SceneObject>(&rootObject), 1.f, -85.f};
    title.topAnchor = {Engine::Ref<SceneObject>(&rootObject), 1.f, -25.f};
}

void BuildControlsScene(Engine::Engine& engine) {
    // Set before any control is created, so a control that asks the link for its controller while
    // being set up already finds this one.
    Game::MenuControllerLink::SetController(&SampleController());
    Builder b{engine};

    // Camera and light. The camera sees only the GUI layer, which the GuiObjects root below puts its
    // whole tree on.
    SceneObject& camObject = b.Object("GuiCamera", nullptr, {0.f, -0.3f, -17.f});
    // Kept inactive until the camera is configured and isGUICamera is set, so its components never
    // run half set up.
    camObject.SetActive(false);
    auto& camera = camObject.AddComponent<Engine::Camera>();
    camera.SetFieldOfView(34.f);
    camera.SetNearClipPlane(1.f);
    camera.SetFarClipPlane(60.f);
    camera.SetBackgroundColor({0.03f, 0.06f, 0.13f, 1.f});
    camObject.AddComponent<Game::GuiCamera>();
    camObject.AddComponent<Game::LayerManager>().isGUICamera = true;
    camObject.SetActive(true);
    SceneObject& light = b.Object("Light", nullptr);
    light.transform().SetEulerAngles({35.f, -25.f, 0.f});
    light.AddComponent<Engine::Light>().SetIntensity(1.05f);

    SceneObject& gui = b.Object("Controls", nullptr);
    // The whole tree stays inactive until the end of this function. By then the controls, the
    // dispatcher's lists, the handlers and the demo's targets are all connected; activating
    // earlier would let components start with unset links.
    gui.SetActive(false);
    auto& spread = gui.AddComponent<Game::GuiObjects>();
    // 960 by 640 is the 3:2 screen that the card positions below are laid out for.
    spread.editorScreenWidth = 960.f;
    spread.editorScreenHeight = 640.f;
    // Laid out for 3:2; the GuiObjects root spreads the three cards to the screen's aspect.
    const float spreadX = 5.25f;

    SceneObject& backdrop = b.Object("Backdrop", &gui, {0.f, -0.6f, 1.2f});
    b.Shape("face", backdrop, Mesh::Box(), Lit(kNavy, 0.f), {}, {40.f, 20.f, 0.4f});
    // The backdrop lies behind the cards and is far wider than they are, so a ray that passes
    // beside the controls still has a surface to hit.
    b.Collider(backdrop, {40.f, 20.f, 0.4f});

    // Makes the slab, title and hint that the three cards have in common and returns the card as
    // parent for its controls. The slab's front is at z 0.3, so children at z 0 or less stand in
    // front of it.
    auto card = [&](const std::string& name, float x, const std::string& title,
                    const std::string& hint) -> SceneObject& {
        SceneObject& c = b.Object(name, &gui, {x, -0.7f, 0.f});
        b.Shape("card", c, Mesh::Box(), Lit(kCard, 0.05f), {0.f, 0.f, 0.6f}, {5.6f, 8.1f, 0.6f});
        b.Text(c, title, {0.f, 3.3f, -0.1f}, 0.62f);
        b.Text(c, hint, {0.f, -3.55f, -0.1f}, 0.36f, kMuted);
        return c;
    };

    // ---- power slider with its value bar ----
    SceneObject& left = card("PowerCard", -spreadX, "Cue power", "drag the handle");
    // The track, the bar, the handle's range, the end labels and the demo's drag all derive from
    // this length, so changing it here keeps them in step.
    const float travel = 4.f;
    // The slider's origin is the left end of the track, half the travel left of the card's middle,
    // so the handle's local x runs from 0 to travel.
    SceneObject& sliderObject = b.Object("Slider", &left, {-travel * 0.5f, 0.4f, 0.f});
    // The track is 0.5 longer than the travel and centred on it, leaving 0.25 beyond the handle's
    // centre at either end.
    b.Shape("track", sliderObject, Mesh::Box(), Lit(kNavy * 0.8f, 0.f), {travel * 0.5f, 0.f, 0.1f},
            {travel + 0.5f, 0.32f, 0.2f});
    // The pivot sits at the zero end and the bar is shifted by half its length, so scaling the
    // pivot along x stretches the bar to the right only: at 0.5 it would cover 0 to 2 of 4.
    SceneObject& pivot = b.Object("BarPivot", &sliderObject, {0.f, 0.f, 0.f});
    auto barMat = Lit(kGold, 0.4f);
    b.Shape("bar", pivot, Mesh::Box(), barMat, {travel * 0.5f, 0.f, -0.02f}, {travel, 0.2f, 0.2f});
    auto& barSlider = sliderObject.AddComponent<Game::TextureSlider>();
    barSlider.pivot = &pivot;
    barSlider.startValue = 0.f;
    // The handle's collider lies in the handle's own plane: a press jumps the handle by its distance to
    // the pressed point, so a collider in front of it would add its depth to every jump.
    SceneObject& handle = b.Object("Handle", &sliderObject, {0.f, 0.f, 0.f});
    b.Collider(handle, {0.9f, 0.9f, 0.02f});
    auto& handleButton = handle.AddComponent<Game::Button3D>();
    handleButton.DefaultObject =
        &b.Disc("knob", handle, 0.8f, 0.3f, Lit(glm::vec3(0.93f), 0.6f), {0.f, 0.f, -0.25f});
    handleButton.ClickedObject =
        &b.Disc("knob held", handle, 0.9f, 0.3f, Lit(kGold, 0.6f), {0.f, 0.f, -0.25f});
    auto& slider = sliderObject.AddComponent<Game::Slider3D>();
    slider.button = &handleButton;
    slider.slideObject = &handle;
    // The two pairs of limits belong together: the left end of the travel stands for 0 and the
    // right end for 100, matching the printed end labels.
    slider.minMove = 0.f;
    slider.maxMove = travel;
    slider.minValue = 0.f;
    slider.maxValue = 100.f;
    slider.format = "0";
    slider.sendOnStart = true;
    slider.text = &b.Text(left, "0", {0.f, 1.75f, -0.1f}, 1.2f, kGold);
    b.Text(left, "0", {-travel * 0.5f, -0.45f, -0.1f}, 0.34f, kMuted);
    b.Text(left, "100", {travel * 0.5f, -0.45f, -0.1f}, 0.34f, kMuted);
    b.Text(left, "its position is kept", {0.f, -1.6f, -0.1f}, 0.34f, kMuted);
    b.Text(left, "across runs", {0.f, -2.1f, -0.1f}, 0.34f, kMuted);

    // ---- circular spin pad: a cue ball with its hit-point marker ----
    SceneObject& centre = card("SpinCard", 0.f, "Spin", "hold and drag on the ball");
    // Used for the pad, the reach ring and the demo's offset, so the three stay in agreement.
    const float padRadius = 1.55f;
    SceneObject& ball = b.Object("CueBall", &centre, {0.f, 0.55f, -0.2f});
    b.Shape("ball", ball, Mesh::Sphere(48, 24), Lit(glm::vec3(0.96f, 0.95f, 0.9f), 0.7f), {}, glm::vec3(4.f));
    auto lineMat = Lit(glm::vec3(0.72f, 0.74f, 0.78f), 0.f);
    // The ball has a radius of 2, so its nearest point is at z -2. The lines lie just in front of
    // it; further back the ball would hide them.
    b.Shape("cross x", ball, Mesh::Box(), lineMat, {0.f, 0.f, -2.01f}, {3.2f, 0.03f, 0.02f});
    b.Shape("cross y", ball, Mesh::Box(), lineMat, {0.f, 0.f, -2.01f}, {0.03f, 3.2f, 0.02f});
    b.Shape("reach", ball, Mesh::Ring(2.f * padRadius - 0.05f, 2.f * padRadius + 0.05f), lineMat,
            {0.f, 0.f, -1.75f}, glm::vec3(1.f), {-90.f, 0.f, 0.f});
    SceneObject& padObject = b.Object("Pad", &ball, {0.f, 0.f, -2.1f});
    padObject.transform().SetLocalEulerAngles({-90.f, 0.f, 0.f});  // right +x, forward +y
    // As wide as the ball and thin along the pad's own y, which after the turn points along the
    // view. The pad's x and z are therefore right and up on screen, the two displacements the
    // readout shows.
    b.Collider(padObject, {4.f, 0.1f, 4.f});
    SceneObject& marker = b.Object("Marker", &ball, {0.f, 0.f, -2.2f});
    // The marker lies in front of the pad but gets no collider, so it does not block rays meant
    // for the pad beneath it.
    marker.AddComponent<Engine::MeshRenderer>(Mesh::Sphere(24, 12), Lit({0.9f, 0.12f, 0.12f}, 0.6f));
    marker.transform().SetLocalScale(glm::vec3(0.5f));
    auto& pad = padObject.AddComponent<Game::CircularSlider>();
    pad.touch = &marker;
    pad.radius = padRadius;
    pad.cueCamera = &camera;
    auto& spinText = b.Text(centre, "X +0.00    Z +0.00", {0.f, -2.3f, -0.1f}, 0.46f, kGold);

    // ---- buttons and the list ----
    SceneObject& right = card("ButtonCard", spreadX, "Buttons", "tap a key, open the list");
    auto& playButton = b.Key("Play", right, {-1.2f, 2.f, -0.3f}, {2.1f, 0.85f}, kGreen);
    auto& soundButton = b.Key("Sound", right, {1.2f, 2.f, -0.3f}, {2.1f, 0.85f}, kBlue, true);
    auto& clickText = b.Text(right, "Clicked 0 times", {-1.2f, 1.2f, -0.1f}, 0.34f, kMuted);
    b.Text(right, "flip-flop", {1.45f, 1.2f, -0.1f}, 0.34f, kMuted);
    auto& lamp = b.Disc("lamp", right, 0.26f, 0.1f, Lit(glm::vec3(0.3f), 0.5f), {0.45f, 1.2f, -0.15f});

    SceneObject& listObject = b.Object("ClothList", &right, {0.f, 0.2f, -0.3f});
    auto& head = b.Key("Cloth", listObject, {}, {4.4f, 0.8f}, kBlue * 0.8f);
    auto& list = listObject.AddComponent<Game::Enum3D>();
    list.enumButton = &head;
    // Items are 0.72 high, so a step of 0.82 down leaves a gap of 0.10 between neighbours.
    list.step = {0.f, -0.82f, 0.f};
    list.move = {0.f, 0.f, -0.05f};
    for (const char* name : {"Green cloth", "Blue cloth", "Red cloth"}) {
        // The items are all created at the list's origin, on top of its head; the step and move
        // given above are what the list has for spreading them out.
        auto& item = b.Key(name, listObject, {}, {4.1f, 0.72f}, glm::vec3(0.2f, 0.26f, 0.4f));
        // Each key has its own material for the pressed face, so this gold affects this item
        // alone.
        item.ClickedObject->sharedMaterial()->color = glm::vec4(kGold * 0.8f, 1.f);
        list.buttons.push_back(&item);
    }

    // ---- the dispatcher ----
    auto& menu = gui.AddComponent<Game::MenuTouch>();
    menu.guiCamera = &camera;
    // Only the free-standing keys are listed here. The list's head and items are reached through
    // the list, and the handle's button through the slider.
    menu.buttons = {&playButton, &soundButton};
    menu.sliders = {&slider};
    menu.enums = {&list};
    menu.circularSliders = {&pad};
    slider.menu = &menu;

    auto& readout = gui.AddComponent<ControlsReadout>();
    readout.pad = &pad;
    readout.spinText = &spinText;
    readout.clickText = &clickText;
    readout.bar = &barSlider;
    readout.slider = &slider;
    readout.toggle = &soundButton;
    readout.lamp = &lamp;
    // The handlers are bound to the readout's address, so it sits on the same root as the controls
    // that call it. Binding before activation means no early event is missed.
    playButton.ButtonClick += Game::Delegate<void(Game::Button&)>::Bind(&readout, &ControlsReadout::OnClick);
    soundButton.ButtonClick +=
        Game::Delegate<void(Game::Button&)>::Bind(&readout, &ControlsReadout::OnToggle);
    pad.CircularSliderPress +=
        Game::Delegate<void(Game::CircularSlider&)>::Bind(&readout, &ControlsReadout::OnPad);

    auto& demo = gui.AddComponent<ControlsDemo>();
    demo.camera = &camera;
    demo.listHead = &head.sceneObject();
    // Index 1 is the second entry, "Blue cloth"; the list must keep at least two items for this
    // line.
    demo.listItem = &list.buttons[1]->sceneObject();
    demo.sliderHandle = &handle;
    demo.toggle = &soundButton.sceneObject();
    demo.play = &playButton.sceneObject();
    demo.pad = &padObject;
    demo.padRadius = padRadius;
    // 0.72 of the travel of 4 is 2.88, which keeps the drag short of the right end.
    demo.sliderTravel = travel * 0.72f;

    // From here on the fully wired tree is live; add further wiring above this line.
    gui.SetActive(true);
    BuildTopBar(engine);
}

// The constructor registers the scene during static initialisation, so the builder is reached
// through its name without a direct call.
const SampleSceneRegistrar kRegistrar("controls", &BuildControlsScene);

}  // namespace
}  // namespace App
