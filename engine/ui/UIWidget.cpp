/*
 * Works out a widget's rectangle on demand from its integer size, pivot and transform; the
 * rectangle itself is not stored. Anchors work the other way: each Update reads the targets'
 * rectangles in the parent's space, finds the wanted edges, and writes size and local position
 * back. Size changes here go through SetDimensions, which holds the minimum and fires
 * onSizeChanged.
 */
#include "engine/ui/UIWidget.h"

#include <cmath>

#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"

namespace Engine::UI {

void UIWidget::SetDimensions(int w, int h) {
    w = std::max(w, 2);
    h = std::max(h, 2);
    // Keeps per-frame callers such as UpdateAnchors from firing the event without a change.
    // Handlers run after both sides are stored, so they see the new size.
    if (w == m_Width && h == m_Height) return;
    m_Width = w;
    m_Height = h;
    onSizeChanged.Invoke();
}

glm::vec2 UIWidget::PivotOffset(Pivot p) {
    switch (p) {
        case Pivot::TopLeft:
            return {0.f, 1.f};
        case Pivot::Top:
            return {0.5f, 1.f};
        case Pivot::TopRight:
            return {1.f, 1.f};
        case Pivot::Left:
            return {0.f, 0.5f};
        case Pivot::Center:
            return {0.5f, 0.5f};
        case Pivot::Right:
            return {1.f, 0.5f};
        case Pivot::BottomLeft:
            return {0.f, 0.f};
        case Pivot::Bottom:
            return {0.5f, 0.f};
        case Pivot::BottomRight:
            return {1.f, 0.f};
    }
    return {0.5f, 0.5f};
}

void UIWidget::SetPivot(Pivot p) {
    if (p == m_Pivot) return;
    // The bottom-left corner is measured in world space before and after, and the object shifts by
    // the difference. For an unscaled, unrotated 100 x 50 widget, going from Center to BottomLeft
    // moves the object by (-50, -25).
    glm::vec3 before = transform().TransformPoint(glm::vec3(localRect().min, 0.f));
    m_Pivot = p;
    glm::vec3 after = transform().TransformPoint(glm::vec3(localRect().min, 0.f));
    transform().SetPosition(transform().position() + (before - after));
}

UIPanel* UIWidget::panel() const {
    return UIPanel::Find(sceneObject());
}

Rect UIWidget::localRect() const {
    glm::vec2 size = localSize();
    // A 100 x 40 widget with pivot TopLeft spans (0, -40) to (100, 0).
    glm::vec2 min = -pivotOffset() * size;
    return {min, min + size};
}

std::array<glm::vec3, 4> UIWidget::worldCorners() const {
    Rect r = localRect();
    const Transform& t = transform();
    // TargetRect relies on this order: entries 0 and 2 must be opposite corners.
    return {t.TransformPoint({r.min.x, r.min.y, 0.f}), t.TransformPoint({r.min.x, r.max.y, 0.f}),
            t.TransformPoint({r.max.x, r.max.y, 0.f}), t.TransformPoint({r.max.x, r.min.y, 0.f})};
}

void UIWidget::SetAnchor(SceneObject* target, float left, float bottom, float right, float top) {
    // Right and top offsets count from the far edges, so an inset of 10 all round is 10, 10, -10,
    // -10.
    leftAnchor = {Ref<SceneObject>(target), 0.f, left};
    bottomAnchor = {Ref<SceneObject>(target), 0.f, bottom};
    rightAnchor = {Ref<SceneObject>(target), 1.f, right};
    topAnchor = {Ref<SceneObject>(target), 1.f, top};
    UpdateAnchors();
}

void UIWidget::ClearAnchors() {
    leftAnchor = rightAnchor = bottomAnchor = topAnchor = {};
}

bool UIWidget::isAnchored() const {
    return leftAnchor.IsSet() || rightAnchor.IsSet() || bottomAnchor.IsSet() || topAnchor.IsSet();
}

bool UIWidget::TargetRect(SceneObject& target, const Transform* parentSpace, Rect& out) {
    std::array<glm::vec3, 4> corners;
    if (auto* w = target.GetComponent<UIWidget>()) {
        corners = w->worldCorners();
    } else if (auto* p = target.GetComponent<UIPanel>()) {
        corners = p->worldCorners();
    } else if (auto* r = target.GetComponent<UIRoot>()) {
        Rect s = r->screenRect();
        const Transform& t = target.transform();
        corners = {t.TransformPoint({s.min, 0.f}), t.TransformPoint({s.min.x, s.max.y, 0.f}),
                   t.TransformPoint({s.max, 0.f}), t.TransformPoint({s.max.x, s.min.y, 0.f})};
    } else {
        // An object without a rectangle counts as a point, so `relative` has no effect and only
        // `absolute` shifts the edge.
        glm::vec3 p = target.transform().position();
        corners = {p, p, p, p};
    }
    glm::vec2 a =
        parentSpace ? glm::vec2(parentSpace->InverseTransformPoint(corners[0])) : glm::vec2(corners[0]);
    glm::vec2 b =
        parentSpace ? glm::vec2(parentSpace->InverseTransformPoint(corners[2])) : glm::vec2(corners[2]);
    // Keeps min below max when a mirrored scale swaps the corners.
    out = {glm::min(a, b), glm::max(a, b)};
    return true;
}

void UIWidget::UpdateAnchors() {
    if (!isAnchored()) return;
    const Transform* parentSpace = transform().parent();
    glm::vec3 pos = transform().localPosition();
    Rect current{glm::vec2(pos) + localRect().min, glm::vec2(pos) + localRect().max};
    Rect wanted = current;
    auto edge = [&](const AnchorPoint& a, bool horizontal) {
        // With a target from 0 to 200, relative 1 and absolute -10 give 190.
        Rect r;
        TargetRect(*a.target, parentSpace, r);
        return horizontal ? r.min.x + (r.max.x - r.min.x) * a.relative + a.absolute
                          : r.min.y + (r.max.y - r.min.y) * a.relative + a.absolute;
    };
    // Two anchored edges stretch the widget, one moves it at its present size, none leaves the
    // axis as it was.
    if (leftAnchor.IsSet() && rightAnchor.IsSet()) {
        wanted.min.x = edge(leftAnchor, true);
        wanted.max.x = edge(rightAnchor, true);
    } else if (leftAnchor.IsSet()) {
        wanted.min.x = edge(leftAnchor, true);
        wanted.max.x = wanted.min.x + current.size().x;
    } else if (rightAnchor.IsSet()) {
        wanted.max.x = edge(rightAnchor, true);
        wanted.min.x = wanted.max.x - current.size().x;
    }
    if (bottomAnchor.IsSet() && topAnchor.IsSet()) {
        wanted.min.y = edge(bottomAnchor, false);
        wanted.max.y = edge(topAnchor, false);
    } else if (bottomAnchor.IsSet()) {
        wanted.min.y = edge(bottomAnchor, false);
        wanted.max.y = wanted.min.y + current.size().y;
    } else if (topAnchor.IsSet()) {
        wanted.max.y = edge(topAnchor, false);
        wanted.min.y = wanted.max.y - current.size().y;
    }
    int w = static_cast<int>(std::lround(wanted.size().x));
    int h = static_cast<int>(std::lround(wanted.size().y));
    SetDimensions(w, h);
    // localSize() is read after SetDimensions, so rounding and the minimum of 2 are included and
    // the left and bottom edges stay where wanted. From 10 to 60.4 the width becomes 50 and a
    // centred pivot lands at 35.
    glm::vec2 p = wanted.min + pivotOffset() * localSize();
    transform().SetLocalPosition({p.x, p.y, pos.z});
}

void UIWidget::Update() {
    UpdateAnchors();
}

}  // namespace Engine::UI
