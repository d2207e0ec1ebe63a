#pragma once
// UIScrollView: on the object of a clipping panel; drags the panel's content horizontally or
// vertically (the panel moves, its clip offset moves back), keeps the drag's momentum after release
// and dampens it, and springs the content back inside the clip region when it was pulled past it.
// Momentum and springs run on real time, so lists scroll while the game is paused.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/UIMath.h"

namespace Engine::UI {

class UIPanel;

class UIScrollView : public Component {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };
    enum class DragEffect { None, Momentum, MomentumAndSpring };

    Movement movement = Movement::Horizontal;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    /// Share of each drag step that is added to the momentum, in hundredths.
    float momentumAmount = 35.f;
    /// Dampening of the momentum after release (per millisecond, in thousandths).
    float dampenStrength = 9.f;
    /// Spring strength of the return into the clip region.
    float springStrength = 8.f;
    /// In UI world units per frame-equivalent, as the drag builds it up.
    glm::vec3 currentMomentum{0.f};

    UIEvent<> onDragStarted;
    UIEvent<> onDragFinished;
    /// The content came to rest (momentum spent, or the restrict spring arrived).
    UIEvent<> onStoppedMoving;

    UIPanel* panel() const;
    /// The rectangle of every active widget under the panel, in the panel's local space.
    Rect bounds() const;
    bool canMoveHorizontally() const;
    bool canMoveVertically() const;
    bool isDragging() const { return m_Pressed && m_DragStarted; }

    /// Moves the content by a local offset (the clip offset moves back by the same).
    void MoveRelative(const glm::vec3& relative);
    /// Moves the content by a world offset.
    void MoveAbsolute(const glm::vec3& absolute);
    /// Brings the content back inside the clip region; springs unless `instant` or the drag effect
    /// has no spring. True when it had to move.
    bool RestrictWithinBounds(bool instant, bool horizontal = true, bool vertical = true);
    /// How far the content must move to lie within the clip region.
    glm::vec2 ConstrainOffset() const;
    /// Puts the content's start (left or top) at the start of the clip region and stops it.
    void ResetPosition();

    // Input, forwarded by UIDragScrollView from the items.
    void Press(bool pressed);
    void DragStarted();
    void Drag(glm::vec2 screenDelta);

    void LateUpdate() override;
    /// Hidden while held, the list hears no release: it lets go here instead.
    void OnDisable() override;

private:
    void Release();

    bool m_Pressed = false;
    bool m_DragStarted = false;
    bool m_ShouldMove = false;
};

}  // namespace Engine::UI
