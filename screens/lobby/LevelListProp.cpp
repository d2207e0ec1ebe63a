/*
 * Refreshes the bar above the level list and turns its button taps into windows. Showing it brings
 * the free-coin button and both counters up to date; a reset updates just the button. Taps arrive
 * in OnClickCollider by object name, and the back button goes through BackToLobby, which the level
 * list window also calls for the Android back key.
 */
#include "screens/lobby/LevelListProp.h"

#include "engine/core/SceneObject.h"
#include "framework/Sound/SoundHelper.h"
#include "match/GameHelper.h"
#include "screens/common/CoinBar.h"
#include "screens/common/EnergyBar.h"
#include "screens/lobby/LevelListWindow.h"
#include "screens/lobby/LobbyWidgets.h"
#include "screens/lobby/LobbyWindow.h"
#include "screens/shops/FreeCoinButton.h"
#include "ui/Core/UIManager.h"

namespace Game::Screens {

void LevelListProp::OnInitProperty(UI::UIWindowProperty& property) {
    property.windowType = UI::UIWindowType::Normal;
    property.bgMaskMode = UI::UIWindowBgMaskMode::None;
}

void LevelListProp::OnBeforeShow(const UI::ShowData&) {
    CheckFreeCoinEnable();
    RefreshAssetInfo();
}

void LevelListProp::OnResetWindow() {
    CheckFreeCoinEnable();
}

void LevelListProp::CheckFreeCoinEnable() {
    if (Engine::SceneObject* button = gameObject()->FindChild("Anchor_BottomRight/btn_freecoins"))
        if (auto* free = button->GetComponent<FreeCoinButton>()) free->CheckState();
}

// A missing bar object or component is skipped, so the other counter still refreshes.
void LevelListProp::RefreshAssetInfo() {
    if (Engine::SceneObject* bar = gameObject()->FindChild("Anchor_TopRight/AssetBars/CoinBar"))
        if (auto* coins = bar->GetComponent<CoinBar>()) coins->Refresh();
    if (Engine::SceneObject* bar = gameObject()->FindChild("Anchor_TopRight/AssetBars/EnergyBar"))
        if (auto* energy = bar->GetComponent<EnergyBar>()) energy->Refresh();
}

void LevelListProp::BackToLobby() {
    UI::UIManager* manager = UI::UIManager::Instance();
    // This bar and the level list are separate windows, so both have to be hidden before the lobby
    // comes up.
    Hide(true);
    manager->HideWindow<LevelListWindow>(true);
    manager->ShowWindow<LobbyWindow>();
}

void LevelListProp::OnClickCollider(Engine::SceneObject& go) {
    // Taps are told apart by the name of the object hit; a name not listed here does nothing.
    const std::string& name = go.name();
    if (name == "btn_add_coin") {
        SoundHelper::OpenWindow();
        LobbyWidgets::Show("BuyCoinWindow");
    } else if (name == "btn_add_energy") {
        SoundHelper::OpenWindow();
        LobbyWidgets::Show("BuyEnergyWindow");
    } else if (name == "btn_setting") {
        GameHelper::ShowInterstitialAD();
        SoundHelper::OpenWindow();
        LobbyWidgets::Show("SettingWindow");
    } else if (name == "btn_back") {
        BackToLobby();
    }
}

}  // namespace Game::Screens
