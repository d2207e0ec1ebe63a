/*
 * Hands one grey amount to widgets gathered once and sets them back to normal when the component
 * is destroyed. Get makes sure the gathering has happened; before Init, SetGrayScale loops over an
 * empty list.
 */
#include "ui/Util/UIGrayScale.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

namespace Game::UI::Util {

UIGrayScale* UIGrayScale::Get(Engine::SceneObject* target) {
    if (!target) return nullptr;
    UIGrayScale& g = target->GetOrAddComponent<UIGrayScale>();
    // Does nothing on an already initialised component, so widgets added since the first call do
    // not become targets.
    g.Init();
    return &g;
}

void UIGrayScale::Init() {
    if (m_IsInit) return;
    m_IsInit = true;
    for (auto* w : sceneObject().GetComponentsInChildren<Engine::UI::UIWidget>(true)) {
        if (dynamic_cast<Engine::UI::UILabel*>(w)) continue;  // captions keep their colours
        m_TargetList.push_back({Engine::Ref<Engine::UI::UIWidget>(w), 0.f});
    }
}

void UIGrayScale::SetGrayScale(float grayScale) {
    const float amount = std::clamp(grayScale, 0.f, 1.f);
    for (TargetInfo& t : m_TargetList) {
        t.grayScale = amount;
        if (Engine::UI::UIWidget* w = t.widget.Get()) w->SetGrayScale(amount);
    }
}

void UIGrayScale::OnDestroy() {
    // Resets to 0, not to an amount a widget had before it became a target.
    for (TargetInfo& t : m_TargetList)
        if (Engine::UI::UIWidget* w = t.widget.Get()) w->SetGrayScale(0.f);
    m_TargetList.clear();
}

}  // namespace Game::UI::Util
