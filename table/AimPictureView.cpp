/*
 * Draws the aiming picture as one ring and three stretched boxes, made once in Build() and
 * afterwards only moved, recoloured and switched on or off. GameResponse events drive it: OnDraw()
 * places a new picture, OnShow() records whether it is wanted. Hiding takes effect at once, while
 * showing again waits for the next OnDraw(). The objects are tested for null before use, so events
 * arriving before Build() do no harm to them.
 */
#include "table/AimPictureView.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "table/GameResponse.h"

namespace Game {
namespace {

constexpr float kLineWidth = 0.07f;
constexpr float kHeight = 0.02f;  // just above the cloth, under the balls' equators

}  // namespace

void AimPictureView::Build() {
    Engine::Engine& engine = sceneObject().engine();
    m_Normal = std::make_shared<Engine::Material>(Engine::ShaderKind::Unlit);
    m_Normal->color = {1.f, 1.f, 1.f, 0.85f};
    m_Normal->MakeTransparent();
    m_Warning = std::make_shared<Engine::Material>(Engine::ShaderKind::Unlit);
    m_Warning->color = {0.95f, 0.25f, 0.2f, 0.85f};
    m_Warning->MakeTransparent();
    m_Ghost = &engine.CreateObject("GhostBall", &sceneObject());
    m_Ring = &engine.CreateObject("Ring", m_Ghost);
    m_Ring->AddComponent<Engine::MeshRenderer>(Engine::Mesh::Ring(0.62f, 0.7f, 48), m_Normal);
    // The order fixes the meaning of the m_Lines indices that OnDraw() uses.
    const char* names[3] = {"AimLine", "CueBallPath", "StruckBallPath"};
    for (int i = 0; i < 3; ++i) {
        m_Lines[i] = &engine.CreateObject(names[i], &sceneObject());
        m_Lines[i]->AddComponent<Engine::MeshRenderer>(Engine::Mesh::Box(), m_Normal);
        m_Lines[i]->SetActive(false);
    }
}

void AimPictureView::Awake() {
    if (GameResponse* facade = GameResponse::Instance()) {
        facade->OnDrawLineAndSphere +=
            Delegate<void(const IBallAimData&)>::Bind(this, &AimPictureView::OnDraw);
        facade->OnShowLineAndSphere += Delegate<void(bool)>::Bind(this, &AimPictureView::OnShow);
    }
}

// Binds the same object and methods as Awake(), so that the removals match those subscriptions and
// the facade stops calling a view that is going away.
void AimPictureView::OnDestroy() {
    if (GameResponse* facade = GameResponse::InstanceIfAlive()) {
        facade->OnDrawLineAndSphere -=
            Delegate<void(const IBallAimData&)>::Bind(this, &AimPictureView::OnDraw);
        facade->OnShowLineAndSphere -= Delegate<void(bool)>::Bind(this, &AimPictureView::OnShow);
    }
}

// Shortens the segment by one factor t for all axes, which keeps its direction; halfSize.y limits
// z. From x = 0 to x = 10 with a half size of 4, t becomes 0.4, and z is then tested at that
// shorter length.
glm::vec3 AimPictureView::ClipToTable(const glm::vec3& from, const glm::vec3& to, glm::vec2 halfSize) {
    const glm::vec3 d = to - from;
    float t = 1.f;
    auto clip = [&t](float start, float delta, float half) {
        // A segment parallel to this pair of rails never crosses them, and the divisions below
        // would be by zero.
        if (delta == 0.f) return;
        if (start + delta * t > half) t = (half - start) / delta;
        if (start + delta * t < -half) t = (-half - start) / delta;
    };
    clip(from.x, d.x, halfSize.x);
    clip(from.z, d.z, halfSize.y);
    // A start beyond the rail and heading outward gives a negative t: start 5, delta 2, half 4
    // yield -0.5. Clamped to 0, the segment shrinks to its start and PlaceLine() hides it.
    return from + d * std::max(t, 0.f);
}

void AimPictureView::PlaceLine(Engine::SceneObject* line, bool has, const glm::vec3& from,
                               const glm::vec3& target) {
    if (!line) return;
    // A line running past the rails would show again beyond the table's edge.
    const glm::vec3 to =
        m_HalfSize.x > 0.f && m_HalfSize.y > 0.f ? ClipToTable(from, target, m_HalfSize) : target;
    glm::vec3 d = to - from;
    // Flattened so that the length is measured on the table plane and the box lies level; the
    // height comes from kHeight alone.
    d.y = 0.f;
    const float len = glm::length(d);
    // The minimum length also protects the division d / len below from zero.
    line->SetActive(has && Visible() && len > 1e-3f);
    if (!line->activeSelf()) return;
    const glm::vec3 mid = (from + to) * 0.5f;
    line->transform().SetPosition({mid.x, kHeight, mid.z});
    line->transform().SetRotation(Engine::Transform::LookRotation(d / len));
    // The box sits at the midpoint and its z scale carries the length: from x = 0 to x = 2 it is
    // centred at 1 with len 2.
    line->transform().SetLocalScale({kLineWidth, 0.01f, len});
}

void AimPictureView::OnDraw(const IBallAimData& data) {
    const auto& mat = data.style == BallAimStyle::Warning ? m_Warning : m_Normal;
    if (m_Ring)
        if (auto* r = m_Ring->GetComponent<Engine::MeshRenderer>()) r->SetSharedMaterial(mat);
    for (auto* line : m_Lines)
        if (line)
            if (auto* r = line->GetComponent<Engine::MeshRenderer>()) r->SetSharedMaterial(mat);
    if (m_Ring) {
        m_Ring->SetActive(data.HasCircle && Visible());
        m_Ring->transform().SetPosition({data.CirclePos.x, kHeight + 0.33f, data.CirclePos.z});
        // A CircleRadius of 0.35 gives scale 1, the ring as built; 0.7 doubles it.
        m_Ring->transform().SetLocalScale(glm::vec3(data.CircleRadius * 2.f / 0.7f));
    }
    // The aim line stops one CircleRadius short of its end: from x = 0 to x = 2 with radius 0.35
    // it ends near 1.65. The tiny offset keeps normalize() from dividing by zero when both ends
    // coincide.
    PlaceLine(
        m_Lines[0], data.HasLine_SrcArm, data.LineStart_SrcArm,
        data.LineEnd_SrcArm - glm::normalize(data.LineEnd_SrcArm - data.LineStart_SrcArm + glm::vec3(1e-6f)) *
                                  data.CircleRadius);
    PlaceLine(m_Lines[1], data.HasLine_SrcBall, data.LineStart_SrcBall, data.LineEnd_SrcBall);
    PlaceLine(m_Lines[2], data.HasLine_CollideBall, data.LineStart_CollideBall, data.LineEnd_CollideBall);
}

void AimPictureView::OnShow(bool show) {
    m_Shown = show;
    if (!show) HideAll();
}

void AimPictureView::LateUpdate() {
    // The overlay may be switched on between two pictures; the cloth must not keep the last one.
    if (coveredByOverlay()) HideAll();
}

bool AimPictureView::coveredByOverlay() {
    Engine::SceneObject* o = s_Overlay.Get();
    return o && o->activeInHierarchy();
}

// Leaves m_Shown alone, so hiding for the overlay does not cancel the last OnShow(). The
// activeSelf() tests skip objects already off, as LateUpdate() calls this each frame while the
// overlay is up.
void AimPictureView::HideAll() {
    if (m_Ring && m_Ring->activeSelf()) m_Ring->SetActive(false);
    for (auto* line : m_Lines)
        if (line && line->activeSelf()) line->SetActive(false);
}

}  // namespace Game
