#pragma once
// BallArm: the power arm on the right edge of the play HUD. Dragging the handle down pulls the cue
// back (power 0 at the top mark, 1 at the bottom mark), releasing strikes at that power, and the handle
// snaps back. It slides off screen while the cue may not move. Lives on "Anchor_Right/bg_ball_arm".
// Main thread.
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game::Screens {

class BallArm : public Engine::Component {
public:
    static constexpr float kHiddenX = 166.f;  ///< x of the arm slid off screen, in its parent's space
    static constexpr float kSlideSeconds = 0.25f;

    /// Power of a handle height: 0 at `topY`, 1 at `bottomY`, clamped.
    static float PowerAt(float y, float topY, float bottomY);
    /// The label's percentage: power x 100, halves to even.
    static int PowerPercent(float power);

    /// The tutorial strikes at full power whatever the drag.
    bool forceFullShot = false;

    void Enable();
    void Disable();
    bool IsEnabled() const { return m_Enabled; }
    /// Versus against the computer: the arm does nothing on the computer's turn.
    void SetLocked(bool locked) { m_Locked = locked; }
    float power() const { return m_Power; }

    // ---- touch, in interface world space ----
    void TouchBegin(glm::vec3 uiPoint);
    void TouchMove(glm::vec3 uiPoint);
    void TouchEnd();

    void Awake() override;
    /// Follows the turns from the first frame (the locks of a match against the computer).
    void Start() override;
    void OnDestroy() override;

private:
    void ResetHandle();
    void SlideTo(float x);
    Engine::SceneObject* Child(const char* path) const;

    bool m_Enabled = true;
    bool m_Locked = false;
    std::function<void()> m_StopFollowingTurns;
    bool m_Dragging = false;
    float m_Power = 0.f;
    float m_ShownX = 0.f;
    glm::vec3 m_StartLocal{0.f};
    Engine::Ref<Engine::SceneObject> m_Handle, m_Top, m_Bottom, m_Label, m_Arrow, m_Fill;
};

}  // namespace Game::Screens
