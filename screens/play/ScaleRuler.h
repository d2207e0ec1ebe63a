#pragma once
// ScaleRuler: the fine-aim ruler on the left edge of the play HUD. Dragging it up or down turns the cue
// by small steps (the table turns it per pixel of finger travel); its three strips scroll with the
// finger and wrap round, so the ruler looks endless. It slides off screen while the cue may not move.
// Lives on "Anchor_Left/ruler". Main thread.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game::Screens {

class ScaleRuler : public Engine::Component {
public:
    static constexpr float kHiddenX = -152.f;  ///< x of the ruler slid off screen, in its parent's space
    static constexpr float kSlideSeconds = 0.25f;

    /// A move of `dy` split into steps of at most `maxStep` (the last is the rest), keeping the sign.
    static std::vector<float> SplitSteps(float dy, float maxStep);

    void Enable();
    void Disable();
    bool IsEnabled() const { return m_Enabled; }
    void SetLocked(bool locked) { m_Locked = locked; }

    // ---- touch: the finger in screen pixels and its height in the ruler's own space ----
    void TouchBegin(glm::vec2 screen, float localY);
    /// The strips move with the finger's height; the cue turns by the screen travel.
    void TouchMove(glm::vec2 screen, float localY);
    void TouchEnd(glm::vec2 screen);

    /// The strips' heights, top to bottom (tests).
    std::vector<float> StripYs() const;

    void Awake() override;
    /// Follows the turns from the first frame (the locks of a match against the computer).
    void Start() override;
    void OnDestroy() override;

private:
    void MoveRuler(float dy);
    void Step(float dy);
    float StripHeight() const;

    bool m_Enabled = true;
    bool m_Locked = false;
    std::function<void()> m_StopFollowingTurns;
    bool m_Touching = false;
    float m_ShownX = 0.f;
    float m_Spacing = 0.f;
    glm::vec3 m_Last{0.f};
    float m_LastLocalY = 0.f;
    std::vector<Engine::Ref<Engine::SceneObject>> m_Strips;
    Engine::Ref<Engine::SceneObject> m_RangeTop, m_RangeBottom;
};

}  // namespace Game::Screens
