#pragma once
// Helpers of list screens and buttons: drags on list items scroll their list, jumping a scroll view's
// content to a position, and switching a button on and off with its collider.
#include <glm/glm.hpp>

namespace Engine {
class SceneObject;
namespace UI {
class UIButton;
class UIPanel;
class UIScrollView;
}  // namespace UI
}  // namespace Engine

namespace Game::UI {

struct UIHelper {
    /// Every box collider under the target (inactive ones too) forwards its drags to the scroll view.
    /// With the check, only when the target or a parent already forwards drags, and with its enabled state.
    static void AddDragScrollViewIfNeed(Engine::SceneObject* target,
                                        bool checkIfDragScrollViewExistOnOneParent = true);
    /// The content jumps to the position; the scroll bars follow without a bounds recompute.
    static void SetContentPos(Engine::UI::UIScrollView* scrollView, glm::vec3 position);
    /// The panel moves to the position and its clip moves back, so the clipped area stays on screen.
    static void SetContentPos(Engine::UI::UIPanel* panel, glm::vec3 position);
    /// Switches the button and its collider; nothing when the button already is in that state.
    static void SetButtonEnable(Engine::UI::UIButton* button, bool enable);
};

}  // namespace Game::UI
