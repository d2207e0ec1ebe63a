/*
 * Works out a panel's clip rectangle in its own space and maps it to and from world space.
 * worldCorners and IsVisible both build on finalClipRegion, and the parent chain found through
 * Find lets clipping ancestors take part.
 */
#include "engine/ui/UIPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIRoot.h"

namespace Engine::UI {

void UIPanel::SetClipOffset(glm::vec2 offset) {
    if (offset == m_ClipOffset) return;
    m_ClipOffset = offset;
    // Runs after the new offset is stored, so the callback reads the new region; setting an equal
    // offset does not call it.
    if (onClipMove) onClipMove(*this);
}

Rect UIPanel::finalClipRegion() const {
    if (m_Clipping == Clipping::None) {
        // The whole screen, seen from this panel.
        UIRoot* root = sceneObject().GetComponentInParent<UIRoot>(true);
        Rect screen = root ? root->screenRect()
                           : Rect::FromCenterSize({0.f, 0.f}, {UIRoot::kDesignWidth, UIRoot::kDesignHeight});
        const Transform& t = transform();
        glm::vec3 a = t.InverseTransformPoint(glm::vec3(screen.min, 0.f));
        glm::vec3 b = t.InverseTransformPoint(glm::vec3(screen.max, 0.f));
        // Sorted per axis, because a negative scale can swap the two corners.
        return {glm::min(glm::vec2(a), glm::vec2(b)), glm::max(glm::vec2(a), glm::vec2(b))};
    }
    glm::vec2 center = glm::vec2(m_BaseClipRegion.x, m_BaseClipRegion.y) + m_ClipOffset;
    // x and y are the centre, z and w the size: (0, 0, 400, 300) with offset (0, -50) spans y from
    // -200 to 100.
    return Rect::FromCenterSize(center, {m_BaseClipRegion.z, m_BaseClipRegion.w});
}

std::array<glm::vec3, 4> UIPanel::worldCorners() const {
    Rect r = finalClipRegion();
    const Transform& t = transform();
    return {t.TransformPoint({r.min.x, r.min.y, 0.f}), t.TransformPoint({r.min.x, r.max.y, 0.f}),
            t.TransformPoint({r.max.x, r.max.y, 0.f}), t.TransformPoint({r.max.x, r.min.y, 0.f})};
}

bool UIPanel::IsVisible(const glm::vec3& world) const {
    for (const UIPanel* p = this; p; p = p->parentPanel()) {
        if (!p->clipsChildren()) continue;
        glm::vec3 local = p->transform().InverseTransformPoint(world);
        if (!p->finalClipRegion().Contains(glm::vec2(local))) return false;
    }
    return true;
}

UIPanel* UIPanel::parentPanel() const {
    SceneObject* parent = sceneObject().parent();
    // Starts at the parent, since Find would otherwise return this panel itself.
    return parent ? Find(*parent) : nullptr;
}

UIPanel* UIPanel::Find(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent())
        if (UIPanel* p = o->GetComponent<UIPanel>()) return p;
    return nullptr;
}

}  // namespace Engine::UI
