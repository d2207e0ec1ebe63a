#pragma once
// UIAnchor: keeps its object at a side or corner of the screen (or of a container widget), so a group
// laid out for the design resolution stays at the edge on screens of another aspect ratio.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Engine::UI {

class UIAnchor : public Component {
public:
    enum class Side { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };

    Side side = Side::Center;
    /// Offset from the side point in UI units.
    glm::vec2 pixelOffset{0.f};
    /// A widget or panel to anchor to instead of the screen.
    Ref<SceneObject> container;

    void Reposition();
    void Start() override { Reposition(); }
    void Update() override { Reposition(); }
};

}  // namespace Engine::UI
