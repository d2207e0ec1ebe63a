/*
 * Stateless helpers that return without effect when given a null target, view, panel or button.
 * The scroll view form of SetContentPos only looks up the panel and passes it on.
 */
#include "ui/Util/UIHelper.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"

namespace Game::UI {

void UIHelper::AddDragScrollViewIfNeed(Engine::SceneObject* target, bool check) {
    if (!target) return;
    bool enabled = true;
    if (check) {
        auto* existing = target->GetComponentInParent<Engine::UI::UIDragScrollView>(true);
        if (!existing) return;
        // The state found is copied to each collider's component, so a list with dragging switched
        // off stays off for its items; without the check they are switched on.
        enabled = existing->enabled();
    }
    for (auto* box : target->GetComponentsInChildren<Engine::UI::UIBoxCollider>(true))
        box->sceneObject().GetOrAddComponent<Engine::UI::UIDragScrollView>().SetEnabled(enabled);
}

void UIHelper::SetContentPos(Engine::UI::UIScrollView* scrollView, glm::vec3 position) {
    if (!scrollView) return;
    if (Engine::UI::UIPanel* panel = scrollView->panel()) SetContentPos(panel, position);
}

void UIHelper::SetContentPos(Engine::UI::UIPanel* panel, glm::vec3 position) {
    if (!panel) return;
    const glm::vec3 moved = position - panel->transform().localPosition();
    panel->transform().SetLocalPosition(position);
    // The offset takes the opposite of the move: a panel going from y 0 to y 120 changes its clip
    // offset from 0 to -120, and their sum stays 0.
    panel->SetClipOffset(panel->clipOffset() - glm::vec2(moved));
}

void UIHelper::SetButtonEnable(Engine::UI::UIButton* button, bool enable) {
    if (!button || button->isEnabled() == enable) return;
    if (auto* box = button->sceneObject().GetComponent<Engine::UI::UIBoxCollider>()) {
        box->SetEnabled(enable);
        // Each button component on the object gets the new state, not just the one passed in.
        for (auto* b : button->sceneObject().GetComponents<Engine::UI::UIButton>())
            b->SetState(enable ? Engine::UI::UIButton::State::Normal : Engine::UI::UIButton::State::Disabled);
    } else {
        button->SetEnabled(enable);
    }
}

}  // namespace Game::UI
