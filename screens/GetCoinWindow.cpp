/*
 * Fills one popup from the context it is shown with and remembers which kind of reward it
 * displayed. OnBeforeShow picks the icon, amount and title; the click handler later uses the
 * remembered kind to decide what else to close.
 */
#include "screens/GetCoinWindow.h"

#include "engine/core/SceneObject.h"
#include "framework/Sound/SoundHelper.h"
#include "screens/BuyEnergyWindow.h"
#include "screens/ScreenWidgets.h"
#include "ui/Core/UIManager.h"

namespace Game::Screens {

void GetCoinWindow::OnInitProperty(UI::UIWindowProperty& property) {
    property.windowType = UI::UIWindowType::Top2;
    property.bgMaskMode = UI::UIWindowBgMaskMode::Black;
}

void GetCoinWindow::OnBeforeShow(const UI::ShowData& data) {
    PopupWindow::OnBeforeShow(data);
    // Without a context the icon, amount, title and m_ShowType stay as the last show left them.
    if (!data) return;
    Engine::SceneObject* go = gameObject();
    const bool coin = data->name() == "get_coin";
    if (coin || data->name() == "get_energy") {
        // The amount's key follows the context's name, and a missing amount counts as 0.
        const int* amount = data->GetAs<int>(coin ? "coin" : "energy");
        Widgets::SetActiveAt(go, "bg/coin", coin);
        Widgets::SetActiveAt(go, "bg/energy", !coin);
        m_ShowType = coin ? ShowType::Coin : ShowType::Energy;
        if (auto* count = Widgets::LabelAt(go, "bg/label_count"))
            count->SetText(Widgets::YellowPlus(amount ? *amount : 0));
    }
    // A missing type gets word 56, the same as any type other than "free_coin".
    const std::string* type = data->GetAs<std::string>("type");
    Widgets::SetWord(Widgets::LabelAt(go, "bg/label_title"), type && *type == "free_coin" ? 21 : 56);
}

void GetCoinWindow::OnClickCollider(Engine::SceneObject& go) {
    if (go.name() != "btn_ok") return;
    SoundHelper::CloseWindow();
    Hide(true);
    if (m_ShowType == ShowType::Energy) UI::UIManager::Instance()->HideWindow<BuyEnergyWindow>(true);
}

}  // namespace Game::Screens
