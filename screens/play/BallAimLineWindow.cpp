/*
 * Draws the aim picture from an IBallAimData record. SetLine switches the widgets on or off,
 * places the ring, then gives its size and matrix to the three lines. Each LineInfo stores these,
 * and its draw callback copies them to the material, where the clip shader cuts away the part
 * inside the ring. RegisterClipShader has to run before the lines are drawn, because the callbacks
 * refer to the shader by name. While shown, the window is the overlay of AimPictureView.
 */
#include "screens/play/BallAimLineWindow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/ui/UIMaterial.h"
#include "engine/ui/UIRenderer.h"
#include "engine/ui/UIWidget.h"
#include "framework/Util/GameUtil.h"
#include "table/AimPictureView.h"

namespace Game::Screens {

namespace {

using Engine::UI::UIWidget;

// The ring clip, added to the standard UI shader: a fragment whose position in the ring's local space
// lies inside the ring's ellipse (half width, half height) is left out, with a one-unit soft edge.
const char* kClipUniforms =
    R"(uniform vec4 _ClipArgs;   // ring width, height, half width, half height (UI units)
uniform mat4 _ClipMatrix; // UI world to the ring's local space
)";
// The value d is 1 on the ellipse itself. For a ring 24 units wide and high the half size is 12
// and edge is 1/12: a fragment 12 units or less from the centre is discarded, one at 12.5 keeps
// half its alpha, and from 13 on it is untouched. A half size of zero skips the clip, so the line
// is drawn whole.
const char* kClipBody = R"(    vec2 half_size = _ClipArgs.zw;
    if (half_size.x > 0.0 && half_size.y > 0.0) {
        vec2 local = (_ClipMatrix * vec4(vWorld, 0.0, 1.0)).xy;
        float d = length(local / half_size);
        float edge = 1.0 / max(min(half_size.x, half_size.y), 1.0);
        c.a *= clamp((d - 1.0) / edge, 0.0, 1.0);
        if (c.a <= 0.0) discard;
    }
)";

/// The standard source with the clip inserted before its output and before its grey look.
std::string ClipFragmentSource() {
    // Both places are found by exact text, and a marker that isn't found leaves its insertion out.
    // The second search must follow the first insertion, which shifts the text behind it. The
    // inserted body relies on the names c and vWorld of the standard source.
    std::string source = Engine::UI::UIRenderer::StandardFragmentShader();
    const size_t out = source.find("out vec4 fragColor;");
    if (out != std::string::npos) source.insert(out, kClipUniforms);
    const size_t gray = source.find("    float luma");
    if (gray != std::string::npos) source.insert(gray, kClipBody);
    return source;
}

const glm::vec3 kOutOfScreen(-10000.f, -10000.f, 0.f);

UIWidget* WidgetAt(Engine::SceneObject* root, const char* path) {
    Engine::SceneObject* o = root ? root->FindChild(path) : nullptr;
    return o ? o->GetComponent<UIWidget>() : nullptr;
}

// Touches the object only when its own state differs, so repeated SetLine calls cause no needless
// activation changes.
void ActivateObject(UIWidget* w, bool active) {
    if (w && w->sceneObject().activeSelf() != active) w->sceneObject().SetActive(active);
}

}  // namespace

void BallAimLineWindow::RegisterClipShader() {
    Engine::UI::UIRenderer::RegisterShader(kClipShader, ClipFragmentSource());
}

// ---- LineInfo ----

void BallAimLineWindow::LineInfo::Init() {
    for (UIWidget* w : {bg.Get(), fg.Get()}) {
        if (!w) continue;
        // The callback already there is moved into the new one and runs first, so the clip shader
        // and its values are set last and win.
        auto before = std::move(w->onRender);
        // The callback captures this LineInfo by address, so the object must not be moved or
        // replaced after Init.
        w->onRender = [this, before = std::move(before)](UIWidget& widget, Engine::UI::UIMaterial& material) {
            if (before) before(widget, material);
            OnRender(material);
        };
    }
}

void BallAimLineWindow::LineInfo::OnRender(Engine::UI::UIMaterial& material) const {
    material.shader = kClipShader;
    material.SetVector(kPropertyClipArgs, m_ClipArgs);
    material.SetMatrix(kPropertyClipMatrix, m_ClipMatrix);
}

void BallAimLineWindow::LineInfo::SetActive(bool active) {
    ActivateObject(bg.Get(), active);
    ActivateObject(fg.Get(), active);
}

void BallAimLineWindow::LineInfo::Set(const glm::vec3& start_world, const glm::vec3& end_world,
                                      const glm::vec4& clipArgs, const glm::mat4& clipMatrix) {
    UIWidget* b = bg.Get();
    UIWidget* f = fg.Get();
    if (b && f) {
        const glm::vec3 start = GameUtil::TransformWorldPos_To_UIWorldPos(start_world);
        const glm::vec3 end = GameUtil::TransformWorldPos_To_UIWorldPos(end_world);
        Engine::Transform& t = b->sceneObject().transform();
        t.SetPosition(start);
        // The angle runs from the start to the end: from (100, 100) to (100, 150) it is atan2(50,
        // 0), a quarter turn. Equal points give an angle of 0.
        const float angle = std::atan2(end.y - start.y, end.x - start.x);
        t.SetRotation(glm::angleAxis(angle, glm::vec3(0.f, 0.f, 1.f)));
        float length = glm::distance(start, end);
        // A widget's width counts in its parent's units, so both ends are converted first. Under a
        // parent scaled by 0.5, a distance of 50 needs a width of 100.
        if (Engine::Transform* parent = t.parent())
            length = glm::distance(parent->InverseTransformPoint(start), parent->InverseTransformPoint(end));
        b->SetWidth(static_cast<int>(std::floor(length)));
        // The foreground takes its size from bg through its anchors, so this has to come after the
        // new width is set.
        f->UpdateAnchors();
    }
    // These values are only stored here; OnRender reads them at the next draw.
    m_ClipArgs = clipArgs;
    m_ClipMatrix = clipMatrix;
}

// ---- the window ----

void BallAimLineWindow::OnInitProperty(UI::UIWindowProperty& property) {
    property.windowType = UI::UIWindowType::Bottom;
    property.bgMaskMode = UI::UIWindowBgMaskMode::None;
}

void BallAimLineWindow::OnInit() {
    Engine::SceneObject* go = gameObject();
    m_CircleBg = WidgetAt(go, "circle");
    m_CircleFg = WidgetAt(go, "circle/fg");
    m_Line_SrcArm = LineInfo(WidgetAt(go, "line1"), WidgetAt(go, "line1/fg"));
    m_Line_SrcBall = LineInfo(WidgetAt(go, "line2"), WidgetAt(go, "line2/fg"));
    m_Line_CollideBall = LineInfo(WidgetAt(go, "line3"), WidgetAt(go, "line3/fg"));
    // Init comes after all the assignments, since its callbacks point at the members and need
    // their widgets in place.
    for (LineInfo* line : m_Lines) line->Init();
}

void BallAimLineWindow::OnInitEnd() {
    MoveWidgetsOutScreen();
}

void BallAimLineWindow::OnShow(const UI::ShowData&) {
    AimPictureView::SetOverlay(gameObject());
}

void BallAimLineWindow::OnHide() {
    // Clears the overlay only if it is still this window's, so one set by another object in the
    // meantime stays.
    if (AimPictureView::overlay() == gameObject()) AimPictureView::SetOverlay(nullptr);
}

void BallAimLineWindow::OnDestroyWindow() {
    // Covers a window destroyed while still shown; after a normal hide the check in OnHide makes
    // this second call harmless.
    OnHide();
}

void BallAimLineWindow::MoveWidgetsOutScreen() {
    if (UIWidget* c = m_CircleBg.Get()) c->sceneObject().transform().SetPosition(kOutOfScreen);
    // Only the backgrounds are moved: each foreground is a child of its background and goes along
    // with it.
    for (LineInfo* line : m_Lines)
        if (UIWidget* b = line->bgWidget()) b->sceneObject().transform().SetPosition(kOutOfScreen);
}

void BallAimLineWindow::SetLine(const IBallAimData* data) {
    if (!data) return;
    m_Line_SrcArm.SetActive(data->HasLine_SrcArm);
    m_Line_SrcBall.SetActive(data->HasLine_SrcBall);
    m_Line_CollideBall.SetActive(data->HasLine_CollideBall);
    ActivateObject(m_CircleBg.Get(), data->HasCircle);
    ActivateObject(m_CircleFg.Get(), data->HasCircle);

    // These defaults hold when there is no ring widget: a zero half size switches the clip off in
    // the shader.
    glm::vec4 clipArgs(0.f);
    glm::mat4 clipMatrix(1.f);
    if (UIWidget* ring = m_CircleBg.Get()) {
        ring->sceneObject().transform().SetPosition(
            GameUtil::TransformWorldPos_To_UIWorldPos(data->CirclePos));
        const float r = GameUtil::WorldLength_To_UILength(data->CircleRadius);
        // Two UI units wider than the ball on each side; the ring is round, so its height follows.
        const int size = static_cast<int>(std::floor(2.f * std::max(0.f, r + 2.f)));
        // With r at 10.3 the size is floor(2 * 12.3) = 24. The lower limit of 0 keeps a negative
        // length from giving a negative size.
        ring->SetDimensions(size, size);
        if (UIWidget* fg = m_CircleFg.Get()) {
            if (data->style == BallAimStyle::Normal) fg->SetColor(Engine::UI::Color(1.f, 1.f, 1.f, 1.f));
            if (data->style == BallAimStyle::Warning) fg->SetColor(Engine::UI::Color(1.f, 0.f, 0.f, 1.f));
            fg->UpdateAnchors();
        }
        // The size is read back from the widget, so the clip matches the ring as it is really
        // drawn.
        const float w = static_cast<float>(ring->width());
        const float h = static_cast<float>(ring->height());
        clipArgs = glm::vec4(w, h, w * 0.5f, h * 0.5f);
        // The matrix must be taken after SetPosition above; an earlier one would cut the lines at
        // the ring's previous place.
        clipMatrix = ring->sceneObject().transform().worldToLocalMatrix();
    }
    m_Line_SrcArm.Set(data->LineStart_SrcArm, data->LineEnd_SrcArm, clipArgs, clipMatrix);
    m_Line_SrcBall.Set(data->LineStart_SrcBall, data->LineEnd_SrcBall, clipArgs, clipMatrix);
    m_Line_CollideBall.Set(data->LineStart_CollideBall, data->LineEnd_CollideBall, clipArgs, clipMatrix);
}

}  // namespace Game::Screens
