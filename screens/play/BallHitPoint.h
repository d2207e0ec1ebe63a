#pragma once
// BallHitPoint: the spin panel. Pressing or dragging on the ball puts the marker where the finger is,
// kept inside the ball's rim; the point (-1..1 on both axes) goes to the cue ball and the red dot on the
// HUD's spin button mirrors it. While the panel is open the table ignores aiming touches. Lives on
// "panel_BallHitPoint". Main thread.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/MsgEvent/MessageEvent.h"

namespace Game::Screens {

class BallHitPoint : public Engine::Component {
public:
    /// The spin point of a position on the ball (its centre at 0), clamped to the rim.
    static glm::vec2 NormalizeHitPoint(glm::vec2 local, float radius);

    /// The mask click closes the panel only when set (the tutorial clears it).
    bool canClose = true;

    void Show();
    void Hide();
    bool IsOpen() const;
    /// The marker back to the centre; the table stays blocked while the panel is open.
    void ResetHitPoint();
    glm::vec2 GetNormalizeHitPoint() const { return m_Point; }
    /// The HUD's red dot and its button's half width.
    void SetButtonDot(Engine::SceneObject* dot, float buttonHalfWidth);

    /// A touch at `uiPoint` (interface world space) on the ball.
    void TouchAt(glm::vec3 uiPoint);
    void OnClickMask();

    void Awake() override;
    void OnDestroy() override;

private:
    void Apply(glm::vec2 point, bool enter);
    void OnResetMessage(Game::MsgEvent::MessageEvent&);
    float Radius() const;

    glm::vec2 m_Point{0.f};
    float m_ButtonHalfWidth = 0.f;
    Engine::Ref<Engine::SceneObject> m_Ball, m_Marker, m_ButtonDot;
};

}  // namespace Game::Screens
