/*
 * Turns a touch on the ball into a spin point no longer than 1 and gives it to the marker, the dot
 * on the HUD's button and the cue ball together. Showing, hiding, resetting and touching the panel
 * all end in Apply, which stores the point, so a reopened panel still has the last spin. The ball
 * and the marker are looked up in Awake; until then touches are ignored.
 */
#include "screens/play/BallHitPoint.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIWidget.h"
#include "framework/Core/Delegate.h"
#include "framework/MsgEvent/EGuideMsg.h"
#include "framework/MsgEvent/MessageCenter.h"
#include "screens/play/CueCommands.h"

namespace Game::Screens {

namespace {
using Handler = Delegate<void(MsgEvent::MessageEvent&)>;
}

// Dividing by the length pulls a point outside the rim back onto it without changing its
// direction: with radius 50, (60, 80) becomes (1.2, 1.6), length 2, and ends as (0.6, 0.8). A
// radius of 0, which Radius() gives without a ball widget, yields the centre instead of a division
// by zero.
glm::vec2 BallHitPoint::NormalizeHitPoint(glm::vec2 local, float radius) {
    if (radius <= 0.f) return {0.f, 0.f};
    glm::vec2 n = local / radius;
    const float length = glm::length(n);
    if (length > 1.f) n /= length;
    return n;
}

void BallHitPoint::Awake() {
    m_Ball = sceneObject().FindChild("ball_container/ball");
    m_Marker = sceneObject().FindChild("ball_container/ball/point");
    MsgEvent::MessageCenter::Instance()->AddListener("ResetBallHitPoint",
                                                     Handler::Bind(this, &BallHitPoint::OnResetMessage), -1);
}

void BallHitPoint::OnDestroy() {
    if (auto* bus = MsgEvent::MessageCenter::InstanceNotAutoCreate())
        bus->RemoveListener("ResetBallHitPoint", Handler::Bind(this, &BallHitPoint::OnResetMessage));
}

float BallHitPoint::Radius() const {
    const auto* ball = m_Ball ? m_Ball->GetComponent<Engine::UI::UIWidget>() : nullptr;
    return ball ? 0.5f * static_cast<float>(ball->width()) : 0.f;
}

void BallHitPoint::SetButtonDot(Engine::SceneObject* dot, float buttonHalfWidth) {
    m_ButtonDot = dot;
    m_ButtonHalfWidth = buttonHalfWidth;
}

bool BallHitPoint::IsOpen() const {
    return sceneObject().activeSelf();
}

void BallHitPoint::Show() {
    sceneObject().SetActive(true);
    Apply(m_Point, true);
    MsgEvent::EGuideMsg::Notify(GuideNotifyType::ButtonClick, std::string("BallHitPoint_show"));
}

void BallHitPoint::Hide() {
    sceneObject().SetActive(false);
    // The spin itself is kept; it is sent again only to pass `enter` as false, which gives the
    // touch back to the table.
    Apply(m_Point, false);
}

void BallHitPoint::OnClickMask() {
    if (!canClose) return;
    Hide();
    MsgEvent::EGuideMsg::Notify(GuideNotifyType::ButtonClick, std::string("BallHitPoint_close"));
}

void BallHitPoint::ResetHitPoint() {
    // With the panel open the touch still belongs to the panel, so the table stays blocked.
    Apply({0.f, 0.f}, IsOpen());
}

void BallHitPoint::OnResetMessage(MsgEvent::MessageEvent&) {
    ResetHitPoint();
}

void BallHitPoint::TouchAt(glm::vec3 uiPoint) {
    if (!m_Ball) return;
    const glm::vec3 local = m_Ball->transform().InverseTransformPoint(uiPoint);
    Apply(NormalizeHitPoint({local.x, local.y}, Radius()), true);
}

void BallHitPoint::Apply(glm::vec2 point, bool enter) {
    m_Point = point;
    const float r = Radius();
    if (m_Marker) m_Marker->transform().SetLocalPosition({point * r, 0.f});
    if (m_ButtonDot) m_ButtonDot->transform().SetLocalPosition({point * m_ButtonHalfWidth, 0.f});
    CueCommands::Get().BallPivot(point, enter);
}

}  // namespace Game::Screens
