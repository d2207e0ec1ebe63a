/*
 * Runs the tutorial steps around the spin panel, which wait either for a certain button click or
 * for the hit point to enter a zone. OnInit hides the hand, and DelayShow then places hand and
 * bubble, for most steps from the live arcade HUD. After that a ButtonClick notification or the
 * check in OnCheckUpdate finishes the step.
 */
#include "guide/SpinGuides.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "screens/play/BallHitPoint.h"
#include "screens/play/GamePlayWindowBase.h"

namespace Game::UI::Guide {

namespace {

/// The step's hand, looked up and hidden until the step shows it.
Engine::SceneObject* HiddenHand(Engine::SceneObject* hand) {
    if (hand) hand->SetActive(false);
    return hand;
}

}  // namespace

// ---- button and closing ----

void SpinClickGuide::OnInit() {
    BaseGuide::OnInit();
    m_Hand = HiddenHand(Child(m_HandPath));
}

void SpinClickGuide::OnNotify(GuideNotifyType type, const std::any& param1, const std::any&) {
    if (type != GuideNotifyType::ButtonClick) return;
    // The pointer form of any_cast gives null instead of throwing on another type. The sender must
    // pass a std::string: a const char* with the same text does not match.
    const auto* text = std::any_cast<std::string>(&param1);
    if (text && *text == m_Click) Finish();
}

void SpinButtonGuide::DelayShow() {
    Screens::GamePlayWindowBase* hud = Table().PlayHud(false);
    Engine::SceneObject* button = hud && hud->gameObject()
                                      ? hud->gameObject()->FindChild("Anchor_TopRight/bg_btn_BallHitPoint")
                                      : nullptr;
    // Without a HUD or button the step still shows, at the world origin, and can still be finished
    // by the click.
    const glm::vec3 pos = button ? button->transform().position() : glm::vec3(0.f);
    ShowBubble(ArrowDir::Right, pos);
    // Works on the bubble ShowBubble has just placed, so it must follow that call. The hand sits
    // at the same point; a local x of 300 becomes 250, which moves the bubble left of it.
    if (BubbleText* b = bubble())
        b->transform().SetLocalPosition(b->transform().localPosition() - glm::vec3(50.f, 0.f, 0.f));
    if (Engine::SceneObject* hand = m_Hand.Get()) {
        hand->transform().SetPosition(pos);
        hand->SetActive(true);
    }
}

// ---- target ----

void SpinTargetGuide::OnInit() {
    BaseGuide::OnInit();
    m_Hand = HiddenHand(Child("hand"));
}

void SpinTargetGuide::DelayShow() {
    Screens::GamePlayWindowBase* hud = Table().PlayHud(false);
    m_BallHitPoint = hud ? hud->ballHitPoint() : nullptr;
    Screens::BallHitPoint* panel = m_BallHitPoint.Get();
    // Paired with OnCheckUpdate, which sets the flag back once the point matches.
    if (panel) panel->canClose = false;
    if (Engine::SceneObject* hand = m_Hand.Get()) {
        Engine::SceneObject* mark =
            panel ? panel->sceneObject().FindChild(follow() ? "ball_container/pos_guide_hand_top"
                                                            : "ball_container/pos_guide_hand_bottom")
                  : nullptr;
        // Without a mark the hand keeps its template position and is shown all the same.
        if (mark) hand->transform().SetPosition(mark->transform().position());
        hand->SetActive(true);
    }
    ShowBubble(follow() ? ArrowDir::Up : ArrowDir::Down, ChildPosition("pos_bubble"));
    // Set last, so no hit point counts before the panel is looked up and the bubble is up.
    m_StarCheckMatch = true;
}

bool SpinTargetGuide::CheckMatch() const {
    const Screens::BallHitPoint* panel = m_BallHitPoint.Get();
    if (!panel) return false;
    const glm::vec2 p = panel->GetNormalizeHitPoint();
    return follow() ? InFollowZone(p) : InDrawZone(p);
}

void SpinTargetGuide::OnCheckUpdate() {
    // m_IsMatched keeps Finish to a single call, even if updates still arrive before the window is
    // gone.
    if (m_IsMatched || !m_StarCheckMatch || !CheckMatch()) return;
    m_IsMatched = true;
    Finish();
    // Reading the member after Finish relies on the step object lasting until the end of the
    // frame, as IStepWindows::Destroy promises.
    if (Screens::BallHitPoint* panel = m_BallHitPoint.Get()) panel->canClose = true;
}

void SpinCloseGuide::DelayShow() {
    ShowBubble(ArrowDir::Right, ChildPosition("Anchor_Right/pos_bubble"));
    if (Engine::SceneObject* hand = m_Hand.Get()) hand->SetActive(true);
}

}  // namespace Game::UI::Guide
