#pragma once
// UIBoxCollider: the touch area of an object. By default it follows the rectangle of the widget on
// the same object (size and pivot), so resizing the widget resizes the touch area.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UIMath.h"

namespace Engine::UI {

class UIBoxCollider : public Component {
public:
    bool autoFit = true;    ///< follow the widget on this object
    glm::vec2 center{0.f};  ///< used without a widget or with autoFit off
    glm::vec2 size{100.f};

    /// The box in the object's local space.
    Rect localBox() const;
    /// True when the world point lies in the box (the UI is flat: z is ignored).
    bool Contains(const glm::vec3& world) const;
};

}  // namespace Engine::UI
