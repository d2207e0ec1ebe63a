/*
 * Tests touches in the object's local space, so the box follows the transform; it is computed anew
 * on each call, so widget changes count at once.
 */
#include "engine/ui/UIBoxCollider.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIWidget.h"

namespace Engine::UI {

Rect UIBoxCollider::localBox() const {
    if (autoFit)
        if (auto* w = sceneObject().GetComponent<UIWidget>()) return w->localRect();
    return Rect::FromCenterSize(center, size);
}

bool UIBoxCollider::Contains(const glm::vec3& world) const {
    glm::vec3 local = transform().InverseTransformPoint(world);
    return localBox().Contains(glm::vec2(local));
}

}  // namespace Engine::UI
