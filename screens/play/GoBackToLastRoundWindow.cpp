/*
 * Puts the window on the popup layer over a black mask and, at each showing, writes the coin price
 * on its OK button.
 */
#include "screens/play/GoBackToLastRoundWindow.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"

namespace Game::Screens {

void GoBackToLastRoundWindow::OnInitProperty(UI::UIWindowProperty& property) {
    property.windowType = UI::UIWindowType::Popup;
    property.bgMaskMode = UI::UIWindowBgMaskMode::Black;
}

void GoBackToLastRoundWindow::OnBeforeShow(const UI::ShowData& data) {
    PopupWindow::OnBeforeShow(data);
    // Without data or "coin" the label reads 0, so no price of an earlier showing stays behind.
    const int* coin = data ? data->GetAs<int>("coin") : nullptr;
    if (Engine::SceneObject* label = gameObject()->FindChild("bg/btn_ok/label_coin_cost"))
        if (auto* l = label->GetComponent<Engine::UI::UILabel>())
            l->SetText(std::to_string(coin ? *coin : 0));
}

}  // namespace Game::Screens
