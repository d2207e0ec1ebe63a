#include "engine/ui/UIScrollView.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace Engine::UI {
namespace {

// The widget package's tuning of drags and momentum; the scroll views of the screens are laid out
// against these values.
constexpr float kLongestDampenSeconds = 1.f;       ///< a longer frame dampens as if it were this long
constexpr float kDampenPerStrengthPerMs = 0.001f;  ///< velocity share lost per millisecond and strength unit
constexpr float kMomentumToDistance = 0.06f;       ///< distance per unit of momentum and millisecond
constexpr float kRestingOffset2 = 0.1f;            ///< squared offset from the bounds that counts as inside
constexpr float kEdgeMomentumOffset = 0.01f;       ///< past the edge by more: momentum on that axis stops
constexpr float kMomentumPerDrag = 0.01f;          ///< momentum per unit dragged, times momentumAmount
constexpr float kMomentumFollow = 0.67f;           ///< share of the way to the wanted momentum per drag event
constexpr float kPastEdgeFollow = 0.5f;            ///< past the edge the content follows at this speed
constexpr float kPastEdgeDistance = 1.f;           ///< offset from the bounds that counts as past the edge
constexpr float kSpentMomentum = 0.0001f;          ///< momentum at or below this is spent

/// Applies `strength` dampening to `velocity` over `dt` and returns the distance covered meanwhile.
glm::vec3 SpringDampen(glm::vec3& velocity, float strength, float dt) {
    dt = std::min(dt, kLongestDampenSeconds);
    const float factor = 1.f - strength * kDampenPerStrengthPerMs;
    const int ms = static_cast<int>(std::lround(dt * 1000.f));
    const float total = std::pow(factor, static_cast<float>(ms));
    glm::vec3 covered = velocity * ((total - 1.f) / std::log(factor));
    velocity *= total;
    return covered * kMomentumToDistance;
}

}  // namespace

UIPanel* UIScrollView::panel() const {
    return sceneObject().GetComponent<UIPanel>();
}

bool UIScrollView::canMoveHorizontally() const {
    return movement == Movement::Horizontal || movement == Movement::Unrestricted;
}
bool UIScrollView::canMoveVertically() const {
    return movement == Movement::Vertical || movement == Movement::Unrestricted;
}

Rect UIScrollView::bounds() const {
    const Transform& t = transform();
    bool any = false;
    Rect b;
    for (UIWidget* w : sceneObject().GetComponentsInChildren<UIWidget>()) {
        if (!w->enabled()) continue;
        for (const glm::vec3& c : w->worldCorners()) {
            glm::vec2 p(t.InverseTransformPoint(c));
            if (!any) {
                b = {p, p};
                any = true;
            }
            b.min = glm::min(b.min, p);
            b.max = glm::max(b.max, p);
        }
    }
    return b;
}

glm::vec2 UIScrollView::ConstrainOffset() const {
    UIPanel* p = panel();
    if (!p) return {0.f, 0.f};
    Rect content = bounds();
    Rect area = p->finalClipRegion();
    if (p->clipsChildren()) {
        area.min += p->clipSoftness();
        area.max -= p->clipSoftness();
    }
    glm::vec2 offset(0.f);
    for (int a = 0; a < 2; ++a) {
        float contentSize = content.max[a] - content.min[a];
        float areaSize = area.max[a] - area.min[a];
        // Content larger than the area may move by the difference.
        if (contentSize > areaSize) {
            float diff = contentSize - areaSize;
            area.min[a] -= diff;
            area.max[a] += diff;
        }
        if (content.min[a] < area.min[a]) offset[a] += area.min[a] - content.min[a];
        if (content.max[a] > area.max[a]) offset[a] -= content.max[a] - area.max[a];
    }
    return offset;
}

void UIScrollView::MoveRelative(const glm::vec3& relative) {
    Transform& t = transform();
    t.SetLocalPosition(t.localPosition() + relative);
    if (UIPanel* p = panel()) p->SetClipOffset(p->clipOffset() - glm::vec2(relative));
}

void UIScrollView::MoveAbsolute(const glm::vec3& absolute) {
    const Transform& t = transform();
    glm::vec3 a = t.InverseTransformPoint(absolute);
    glm::vec3 b = t.InverseTransformPoint(glm::vec3(0.f));
    MoveRelative(a - b);
}

bool UIScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
    glm::vec2 c = ConstrainOffset();
    if (!horizontal) c.x = 0.f;
    if (!vertical) c.y = 0.f;
    if (glm::dot(c, c) <= kRestingOffset2) return false;
    if (!instant && dragEffect == DragEffect::MomentumAndSpring) {
        glm::vec3 pos = transform().localPosition() + glm::vec3(c, 0.f);
        pos.x = std::round(pos.x);
        pos.y = std::round(pos.y);
        // LateUpdate reports the rest once the spring has arrived and the momentum is spent.
        SpringPanel::Begin(sceneObject(), pos, springStrength);
    } else {
        MoveRelative(glm::vec3(c, 0.f));
    }
    // Momentum towards the edge would only fight the return.
    if (std::abs(c.x) > kEdgeMomentumOffset) currentMomentum.x = 0.f;
    if (std::abs(c.y) > kEdgeMomentumOffset) currentMomentum.y = 0.f;
    return true;
}

void UIScrollView::ResetPosition() {
    UIPanel* p = panel();
    if (!p) return;
    SpringPanel::Stop(sceneObject());
    currentMomentum = glm::vec3(0.f);
    Rect content = bounds();
    Rect area = p->finalClipRegion();
    glm::vec3 move(0.f);
    if (canMoveHorizontally()) move.x = area.min.x + p->clipSoftness().x - content.min.x;
    if (canMoveVertically()) move.y = area.max.y - p->clipSoftness().y - content.max.y;
    MoveRelative(move);
}

void UIScrollView::Press(bool pressed) {
    if (!isActiveAndEnabled()) return;
    if (pressed) {
        currentMomentum = glm::vec3(0.f);
        SpringPanel::Stop(sceneObject());
        m_Pressed = true;
        m_DragStarted = false;
        m_ShouldMove = true;
        return;
    }
    Release();
}

void UIScrollView::OnDisable() {
    if (m_Pressed) Release();
}

void UIScrollView::Release() {
    m_Pressed = false;
    UIPanel* p = panel();
    if (restrictWithinPanel && p && p->hasClipRegion())
        RestrictWithinBounds(dragEffect == DragEffect::None, canMoveHorizontally(), canMoveVertically());
    if (m_DragStarted) {
        m_DragStarted = false;
        onDragFinished.Invoke();
    }
}

void UIScrollView::DragStarted() {
    if (!m_Pressed || !isActiveAndEnabled()) return;
    m_DragStarted = true;
    onDragStarted.Invoke();
}

void UIScrollView::Drag(glm::vec2 screenDelta) {
    if (!m_Pressed || !isActiveAndEnabled()) return;
    UIPanel* p = panel();
    if (disableDragIfFits && p) {
        Rect content = bounds();
        Rect area = p->finalClipRegion();
        int axis = movement == Movement::Vertical ? 1 : 0;
        if (content.size()[axis] <= area.size()[axis]) return;
    }
    UIRoot* root = UIRoot::Find();
    glm::vec3 offset(screenDelta * (root ? root->pixelSizeAdjustment() : 1.f), 0.f);
    if (movement == Movement::Horizontal) offset.y = 0.f;
    if (movement == Movement::Vertical) offset.x = 0.f;
    if (dragEffect == DragEffect::None) {
        currentMomentum = glm::vec3(0.f);
    } else {
        glm::vec3 wanted = currentMomentum + offset * (kMomentumPerDrag * momentumAmount);
        currentMomentum += (wanted - currentMomentum) * kMomentumFollow;
    }
    // Past the edge the content follows the finger at half speed.
    glm::vec2 c = ConstrainOffset();
    if (dragEffect == DragEffect::MomentumAndSpring && glm::length(c) > kPastEdgeDistance) {
        MoveAbsolute(offset * kPastEdgeFollow);
        currentMomentum *= kPastEdgeFollow;
    } else {
        MoveAbsolute(offset);
    }
    if (restrictWithinPanel && p && p->hasClipRegion() && dragEffect != DragEffect::MomentumAndSpring)
        RestrictWithinBounds(true, canMoveHorizontally(), canMoveVertically());
}

void UIScrollView::LateUpdate() {
    const float dt = Time::unscaledDeltaTime();
    if (m_Pressed) {
        SpringDampen(currentMomentum, dampenStrength, dt);
        return;
    }
    if (glm::length(currentMomentum) > kSpentMomentum) {
        glm::vec3 offset = SpringDampen(currentMomentum, dampenStrength, dt);
        MoveAbsolute(offset);
        UIPanel* p = panel();
        if (restrictWithinPanel && p && p->hasClipRegion())
            RestrictWithinBounds(false, canMoveHorizontally(), canMoveVertically());
        return;
    }
    currentMomentum = glm::vec3(0.f);
    if (!m_ShouldMove) return;
    if (auto* sp = sceneObject().GetComponent<SpringPanel>(); sp && sp->enabled()) return;
    m_ShouldMove = false;
    onStoppedMoving.Invoke();
}

}  // namespace Engine::UI
