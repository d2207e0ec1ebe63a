#pragma once
// UIEventHandler: what a component implements to hear the UI camera's touch events on its object.
// Positions are screen pixels (bottom-left origin); the UI camera's current touch tells the rest.
#include <glm/glm.hpp>

namespace Engine::UI {

class UIEventHandler {
public:
    virtual ~UIEventHandler() = default;
    /// The touch went down on this object (true) or the touch that went down here ended (false).
    virtual void OnPress(bool /*pressed*/) {}
    /// The touch went down and up on this object without dragging further than the click threshold.
    virtual void OnClick() {}
    /// The touch that went down here moved past the drag threshold.
    virtual void OnDragStart() {}
    /// Every move of a dragging touch; `delta` in screen pixels.
    virtual void OnDrag(glm::vec2 /*delta*/) {}
    /// The dragging touch ended.
    virtual void OnDragEnd() {}
};

}  // namespace Engine::UI
