/*
 * Turns a drag on a handle into shot power. TouchBegin records the starting point, TouchMove turns
 * the finger's travel into a handle position between two marks and sends the power to CueCommands,
 * and TouchEnd shoots. Awake must have found the child objects first. Touches count only while the
 * control is enabled and unlocked, and the lock follows TurnLock from Start until OnDestroy.
 */
#include "screens/play/BallArm.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/TweenTypes.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "framework/MsgEvent/EGuideMsg.h"
#include "screens/play/CueCommands.h"
#include "screens/play/TurnLock.h"

namespace Game::Screens {

// Works whichever mark is higher: with top 100 and bottom -100, y = 50 gives -50 / -200 = 0.25.
// Equal marks give 0 instead of a division by zero.
float BallArm::PowerAt(float y, float topY, float bottomY) {
    if (topY == bottomY) return 0.f;
    return std::clamp((y - topY) / (bottomY - topY), 0.f, 1.f);
}

// A power of 0.125 is 12.5 and shows 12, while 0.375 is 37.5 and shows 38.
int BallArm::PowerPercent(float power) {
    return static_cast<int>(std::nearbyint(power * 100.f));  // the default rounding mode: halves to even
}

Engine::SceneObject* BallArm::Child(const char* path) const {
    return sceneObject().FindChild(path);
}

void BallArm::Start() {
    // The returned function ends the subscription; OnDestroy calls it because the handler captures
    // this object.
    m_StopFollowingTurns = TurnLock::Follow(*this, [this](bool locked) { SetLocked(locked); });
}

void BallArm::OnDestroy() {
    if (m_StopFollowingTurns) m_StopFollowingTurns();
}

void BallArm::Awake() {
    m_Handle = Child("clip_range/arm");
    m_Top = Child("clip_range/pos_top");
    m_Bottom = Child("clip_range/pos_bottom");
    m_Label = Child("label_force");
    m_Arrow = Child("clip_range/sp_bottom_arrow");
    m_Fill = Child("clip_range/arm_fill");
    // Read before any slide has moved the control, since Enable returns to this x.
    m_ShownX = transform().localPosition().x;
    ResetHandle();
}

void BallArm::TouchBegin(glm::vec3 uiPoint) {
    if (!m_Enabled || m_Locked || !m_Handle || !m_Top) return;
    m_Dragging = true;
    m_StartLocal = m_Handle->parent()->transform().InverseTransformPoint(uiPoint);
    if (m_Label) m_Label->SetActive(true);
    if (m_Arrow) Engine::UI::TweenAlpha::Begin(*m_Arrow, 0.2f, 0.f);
    // A move with no travel puts the handle at the top mark and sets power, fill and label before
    // the finger moves.
    TouchMove(uiPoint);
}

void BallArm::TouchMove(glm::vec3 uiPoint) {
    if (!m_Dragging || !m_Enabled || m_Locked) return;
    const glm::vec3 cur = m_Handle->parent()->transform().InverseTransformPoint(uiPoint);
    const float top = m_Top->transform().localPosition().y;
    const float bottom = m_Bottom->transform().localPosition().y;
    // The handle follows the travel, not the finger's position: with the top at 100, a touch from
    // 80 to 30 puts it at 50. The marks are sorted because std::clamp needs its lower limit first.
    const float y = std::clamp(top + (cur.y - m_StartLocal.y), std::min(top, bottom), std::max(top, bottom));
    m_Handle->transform().SetLocalPosition({m_Top->transform().localPosition().x, y, 0.f});
    m_Power = PowerAt(y, top, bottom);
    if (m_Fill) {
        if (auto* fill = m_Fill->GetComponent<Engine::UI::UIWidget>())
            fill->SetHeight(std::max(1, static_cast<int>(std::lround(top - y))));
        m_Fill->SetActive(m_Power > 0.f);
    }
    if (m_Label) {
        if (auto* label = m_Label->GetComponent<Engine::UI::UILabel>())
            label->SetText("[00FF00]" + std::to_string(PowerPercent(m_Power)) + "[-]");
    }
    CueCommands::Get().MoveCue(m_Power);
}

void BallArm::TouchEnd() {
    if (!m_Dragging) return;
    m_Dragging = false;
    // A drag that ends while disabled or locked is dropped without a shot.
    if (!m_Enabled || m_Locked) {
        ResetHandle();
        return;
    }
    const CueCommands& cue = CueCommands::Get();
    // The power is sent once more because forceFullShot may replace the dragged value. It must
    // happen before ResetHandle sets m_Power to 0.
    cue.MoveCue(forceFullShot ? 1.f : m_Power);
    const bool struck = cue.ShotCue();
    ResetHandle();
    // The guide hears of the release only when ShotCue reports a shot.
    if (struck) MsgEvent::EGuideMsg::Notify(GuideNotifyType::BallArmRelease);
    if (m_Arrow) Engine::UI::TweenAlpha::Begin(*m_Arrow, 0.2f, 1.f);
}

void BallArm::ResetHandle() {
    // Ending the drag here makes later moves and the release of the same touch do nothing.
    m_Dragging = false;
    m_Power = 0.f;
    if (m_Handle && m_Top) m_Handle->transform().SetLocalPosition(m_Top->transform().localPosition());
    if (m_Label) m_Label->SetActive(false);
    if (m_Fill) m_Fill->SetActive(false);
    if (m_Arrow) {
        if (auto* arrow = m_Arrow->GetComponent<Engine::UI::UIWidget>()) arrow->SetAlpha(1.f);
    }
}

void BallArm::Enable() {
    // Touches are accepted at once, even while the control is still sliding in.
    m_Enabled = true;
    SlideTo(m_ShownX);
}

void BallArm::Disable() {
    m_Enabled = false;
    // A drag cut short by the table (time out, turn over) must not leave the handle pulled.
    ResetHandle();
    SlideTo(kHiddenX);
}

void BallArm::SlideTo(float x) {
    // Starts from the current position and replaces only x, so y and z are kept.
    glm::vec3 to = transform().localPosition();
    to.x = x;
    Engine::UI::TweenPosition::Begin(sceneObject(), kSlideSeconds, to);
}

}  // namespace Game::Screens
