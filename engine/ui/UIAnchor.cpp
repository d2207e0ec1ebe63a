/*
 * Reposition takes four world corners, from the container or else from the root's screen
 * rectangle, picks the point for the chosen side between them and moves the object there in its
 * parent's space. It runs at Start and at each Update, so a changed side, offset, container or
 * screen size takes effect without a further call.
 */
#include "engine/ui/UIAnchor.h"

#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace Engine::UI {

void UIAnchor::Reposition() {
    std::array<glm::vec3, 4> c;
    if (SceneObject* target = container.Get()) {
        if (auto* w = target->GetComponent<UIWidget>()) {
            c = w->worldCorners();
        } else if (auto* p = target->GetComponent<UIPanel>()) {
            c = p->worldCorners();
        } else {
            // A container with neither widget nor panel leaves the object where it is, with no
            // fallback to the screen.
            return;
        }
    } else {
        UIRoot* root = sceneObject().GetComponentInParent<UIRoot>(true);
        if (!root) return;
        Rect s = root->screenRect();
        const Transform& t = root->transform();
        c = {t.TransformPoint({s.min, 0.f}), t.TransformPoint({s.min.x, s.max.y, 0.f}),
             t.TransformPoint({s.max, 0.f}), t.TransformPoint({s.max.x, s.min.y, 0.f})};
    }
    glm::vec2 f{0.5f};
    switch (side) {
        case Side::BottomLeft:
            f = {0, 0};
            break;
        case Side::Left:
            f = {0, 0.5f};
            break;
        case Side::TopLeft:
            f = {0, 1};
            break;
        case Side::Top:
            f = {0.5f, 1};
            break;
        case Side::TopRight:
            f = {1, 1};
            break;
        case Side::Right:
            f = {1, 0.5f};
            break;
        case Side::BottomRight:
            f = {1, 0};
            break;
        case Side::Bottom:
            f = {0.5f, 0};
            break;
        case Side::Center:
            break;
    }
    // Corners run bottom-left, top-left, top-right, bottom-right, so c[3] - c[0] is the bottom
    // edge and c[1] - c[0] the left one. TopRight, with f = (1, 1), gives c[2] on a rectangle.
    glm::vec3 world = c[0] + (c[3] - c[0]) * f.x + (c[1] - c[0]) * f.y;
    Transform* parent = transform().parent();
    glm::vec3 local = parent ? parent->InverseTransformPoint(world) : world;
    // The offset is added after the conversion, so it counts in the parent's local units and
    // scales with the parent.
    local += glm::vec3(pixelOffset, 0.f);
    // Anchoring moves x and y only; the object keeps its own local z.
    local.z = transform().localPosition().z;
    transform().SetLocalPosition(local);
}

}  // namespace Engine::UI
