/*
 * Keeps two targets and a title colour in step with one boolean; the setter and the click both end
 * in CheckState.
 */
#include "ui/Util/UIButtonTargetEnableCtrl.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"

namespace Game::UI::Util {

void UIButtonTargetEnableCtrl::SetIsTargetEnable(bool enable) {
    // An unchanged value applies nothing, so setting false on a fresh component leaves the targets
    // as they are; CheckState(false) applies the current state regardless.
    if (enable == m_IsEnable) return;
    m_IsEnable = enable;
    CheckState(false);
}

void UIButtonTargetEnableCtrl::CheckState(bool changeState) {
    if (changeState) m_IsEnable = !m_IsEnable;
    if (Engine::UI::UIWidget* on = enableTarget.Get()) on->sceneObject().SetActive(m_IsEnable);
    if (Engine::UI::UIWidget* off = disableTarget.Get()) off->sceneObject().SetActive(!m_IsEnable);
    if (Engine::UI::UILabel* title = titleInfo.titleLabel.Get())
        title->SetColor(m_IsEnable ? titleInfo.enableTextColor : titleInfo.disableTextColor);
    if (changeState && onStateChanged) onStateChanged(m_IsEnable);
}

void UIButtonTargetEnableCtrl::OnClick() {
    if (checkClick) CheckState(true);
}

}  // namespace Game::UI::Util
