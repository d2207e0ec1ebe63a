/*
 * Tells the player how many coins or how much energy came in and waits for OK. ShowReward packs
 * the amount and the type into show data, then either opens the window, where OnBeforeShow passes
 * the data to Fill, or calls Fill directly on the one already shown. Fill keeps the kind of reward
 * in m_ShowType, which the OK click reads to decide whether the energy shop closes too.
 */
#include "screens/results/GetCoinWindow.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "framework/Localization/LocalizationAgent.h"
#include "framework/Sound/SoundHelper.h"
#include "ui/Core/UIManager.h"
#include "ui/Text/UITextTools.h"

namespace Game::Screens {

namespace {
const Engine::UI::Color kYellow(1.f, 0.9215686f, 0.0156863f, 1.f);
}  // namespace

GetCoinWindow* GetCoinWindow::ShowReward(const std::string& contextName, const std::string& valueKey,
                                         int amount, const std::string& type) {
    // The key has to fit the context name, "coin" with "get_coin" and "energy" with "get_energy":
    // Fill looks up that key alone, and an amount it can't find shows as "+0".
    auto data = std::make_shared<UI::UIWindowContextData>(contextName);
    data->Set(valueKey, amount);
    data->Set("type", type);
    UI::UIManager* manager = UI::UIManager::Instance();
    // The manager hands a shown window back untouched: the newer amount is written in here.
    if (auto* shown = manager->GetWindow<GetCoinWindow>(false, false); shown && shown->IsShown()) {
        shown->Fill(data);
        return shown;
    }
    return manager->ShowWindow<GetCoinWindow>(data);
}

void GetCoinWindow::OnInitProperty(UI::UIWindowProperty& property) {
    property.windowType = UI::UIWindowType::Top2;
    property.bgMaskMode = UI::UIWindowBgMaskMode::Black;
}

void GetCoinWindow::OnBeforeShow(const UI::ShowData& data) {
    PopupWindow::OnBeforeShow(data);
    Fill(data);
}

void GetCoinWindow::Fill(const UI::ShowData& data) {
    if (!data) return;
    Engine::SceneObject* go = gameObject();
    const std::string& name = data->name();
    const bool coin = name == "get_coin";
    // Any other context name leaves the icons, the count and m_ShowType as they were; the title
    // below is still set.
    if (coin || name == "get_energy") {
        const int* amount = data->GetAs<int>(coin ? "coin" : "energy");
        if (Engine::SceneObject* icon = go->FindChild("bg/coin")) icon->SetActive(coin);
        if (Engine::SceneObject* icon = go->FindChild("bg/energy")) icon->SetActive(!coin);
        m_ShowType = coin ? ShowType::Coin : ShowType::Energy;
        if (Engine::SceneObject* count = go->FindChild("bg/label_count"))
            if (auto* l = count->GetComponent<Engine::UI::UILabel>())
                l->SetText("+" +
                           UI::UITextTools::AddColorSymbol(std::to_string(amount ? *amount : 0), kYellow));
    }
    // Only "free_coin" picks word 21; a missing type is titled like a bought reward.
    const std::string* type = data->GetAs<std::string>("type");
    if (Engine::SceneObject* title = go->FindChild("bg/label_title"))
        if (auto* l = title->GetComponent<Engine::UI::UILabel>())
            LocalizationAgentOf(*l).SetText(type && *type == "free_coin" ? 21 : 56, std::nullopt);
}

void GetCoinWindow::OnClickCollider(Engine::SceneObject& go) {
    if (go.name() != "btn_ok") return;
    SoundHelper::CloseWindow();
    Hide(true);
    if (m_ShowType != ShowType::Energy) return;
    // The energy shop belongs to another screen set: found among the shown windows by its class name.
    UI::UIManager* manager = UI::UIManager::Instance();
    if (auto shown = manager->GetAllShownWindows())
        for (UI::BaseWindow* w : *shown)
            if (Engine::SimpleName(Engine::DemangledName(typeid(*w))) == "BuyEnergyWindow")
                manager->HideWindow(w, true);
}

}  // namespace Game::Screens
