/*
 * Turns a vertical drag into cue commands and scrolls the strips along with it. TouchBegin stores
 * the finger's position, TouchMove sends the travel since the stored one and moves the strips
 * through MoveRuler, SplitSteps and Step, and TouchEnd sends the closing travel. The enabled and
 * locked flags both gate these touches, while Awake must have found the strips and range marks
 * before Step moves anything.
 */
#include "screens/play/ScaleRuler.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/TweenTypes.h"
#include "engine/ui/UIWidget.h"
#include "screens/play/CueCommands.h"
#include "screens/play/TurnLock.h"

namespace Game::Screens {

std::vector<float> ScaleRuler::SplitSteps(float dy, float maxStep) {
    std::vector<float> steps;
    // A zero limit, which StripHeight gives when the first strip or its widget is missing, would
    // keep the loop below running forever.
    if (maxStep <= 0.f) return {dy};
    const float sign = dy < 0.f ? -1.f : 1.f;
    float left = std::fabs(dy);
    // For example, dy -250 with a limit of 90 gives -90, -90, -70; dy 0 gives a single step of 0.
    while (left > maxStep) {
        steps.push_back(sign * maxStep);
        left -= maxStep;
    }
    steps.push_back(sign * left);
    return steps;
}

void ScaleRuler::Start() {
    // The callback captures this, so OnDestroy has to end the following before the component goes
    // away.
    m_StopFollowingTurns = TurnLock::Follow(*this, [this](bool locked) { SetLocked(locked); });
}

void ScaleRuler::OnDestroy() {
    if (m_StopFollowingTurns) m_StopFollowingTurns();
}

void ScaleRuler::Awake() {
    for (const char* name : {"ruler_clip_range/bg_ruler/scale_0", "ruler_clip_range/bg_ruler/scale_1",
                             "ruler_clip_range/bg_ruler/scale_2"})
        if (Engine::SceneObject* strip = sceneObject().FindChild(name)) m_Strips.emplace_back(strip);
    m_RangeTop = sceneObject().FindChild("ruler_clip_range/bg_ruler/pos_range_top");
    m_RangeBottom = sceneObject().FindChild("ruler_clip_range/bg_ruler/pos_range_bottom");
    if (m_Strips.size() >= 2)
        m_Spacing = std::fabs(m_Strips[0]->transform().localPosition().y -
                              m_Strips[1]->transform().localPosition().y);
    m_ShownX = transform().localPosition().x;
}

float ScaleRuler::StripHeight() const {
    const auto* w = m_Strips.empty() ? nullptr : m_Strips[0]->GetComponent<Engine::UI::UIWidget>();
    return w ? static_cast<float>(w->height()) : 0.f;
}

std::vector<float> ScaleRuler::StripYs() const {
    std::vector<float> ys;
    for (const auto& s : m_Strips) ys.push_back(s ? s->transform().localPosition().y : 0.f);
    return ys;
}

void ScaleRuler::TouchBegin(glm::vec2 screen, float localY) {
    if (!m_Enabled || m_Locked) return;
    m_Touching = true;
    m_Last = {screen, 0.f};
    m_LastLocalY = localY;
}

void ScaleRuler::TouchMove(glm::vec2 screen, float localY) {
    if (!m_Touching || !m_Enabled || m_Locked) return;
    const glm::vec3 cur{screen, 0.f};
    const glm::vec3 d = cur - m_Last;
    // m_Last stays put here, so tiny movements add up until they are large enough to send.
    if (glm::dot(d, d) < 1e-10f) return;  // a held finger sends nothing
    MoveRuler(localY - m_LastLocalY);
    CueCommands::Get().LookAtPrecise(m_Last, cur, true);
    m_Last = cur;
    m_LastLocalY = localY;
}

void ScaleRuler::TouchEnd(glm::vec2 screen) {
    if (!m_Touching) return;
    // Cleared before the lock check, so a finger lifted during a lock still ends the drag.
    m_Touching = false;
    if (!m_Enabled || m_Locked) return;
    CueCommands::Get().LookAtPrecise(m_Last, {screen, 0.f}, false);
}

void ScaleRuler::MoveRuler(float dy) {
    // Steps stay shorter than a strip because Step wraps at most one strip per call.
    for (float step : SplitSteps(dy, 0.9f * StripHeight())) Step(step);
}

void ScaleRuler::Step(float dy) {
    if (m_Strips.size() < 3 || !m_RangeTop || !m_RangeBottom) return;
    // All strips shift first, so the wrap below reads neighbour heights that already include dy.
    for (auto& s : m_Strips) {
        glm::vec3 p = s->transform().localPosition();
        p.y += dy;
        s->transform().SetLocalPosition(p);
    }
    const float half = 0.5f * StripHeight();
    const size_t n = m_Strips.size();
    if (dy < 0.f) {
        // Moving down: the first strip whose top fell below the range goes above the top one.
        for (size_t i = 0; i < n; ++i) {
            Engine::Transform& t = m_Strips[i]->transform();
            if (t.localPosition().y + half > m_RangeBottom->transform().localPosition().y) continue;
            // Wrapping keeps the cyclic order: with strips 0, 1, 2 running downward, strip 2 lands
            // above strip 0, giving 2, 0, 1.
            const float top = m_Strips[(i + 1) % n]->transform().localPosition().y;  // the strip above it
            t.SetLocalPosition({t.localPosition().x, top + m_Spacing, 0.f});
            break;
        }
    } else if (dy > 0.f) {
        // Moving up: the first strip whose bottom rose above the range goes below the lowest one.
        for (size_t i = 0; i < n; ++i) {
            Engine::Transform& t = m_Strips[i]->transform();
            if (t.localPosition().y - half < m_RangeTop->transform().localPosition().y) continue;
            const float below = m_Strips[(i + n - 1) % n]->transform().localPosition().y;
            t.SetLocalPosition({t.localPosition().x, below - m_Spacing, 0.f});
            break;
        }
    }
}

void ScaleRuler::Enable() {
    m_Enabled = true;
    glm::vec3 to = transform().localPosition();
    to.x = m_ShownX;
    Engine::UI::TweenPosition::Begin(sceneObject(), kSlideSeconds, to);
}

void ScaleRuler::Disable() {
    m_Enabled = false;
    // Drops the drag in progress; after Enable, moves count again from the next TouchBegin.
    m_Touching = false;
    glm::vec3 to = transform().localPosition();
    to.x = kHiddenX;
    Engine::UI::TweenPosition::Begin(sceneObject(), kSlideSeconds, to);
}

}  // namespace Game::Screens
