/*
 * Tells the player that the level is lost and passes the record on to GameLoseTryAgainWindow.
 * OnBeforeShow stores the record and switches between the paid and the free text; OK and the back
 * key both end in DoNext, which reports the loss and opens the next window. The energy button
 * leaves this window open.
 */
#include "screens/results/GameLoseWindow.h"

#include "engine/core/SceneObject.h"
#include "framework/Sound/SoundHelper.h"
#include "match/EventMsgHelper.h"
#include "match/GameHelper.h"
#include "match/MatchHooks.h"
#include "screens/common/EnergyBar.h"
#include "screens/results/GameLoseTryAgainWindow.h"
#include "ui/Core/UIManager.h"
#include "ui/Core/UIWindowContextData.h"

namespace Game::Screens {

void GameLoseWindow::OnInitProperty(UI::UIWindowProperty& property) {
    property.windowType = UI::UIWindowType::Popup2;
    property.bgMaskMode = UI::UIWindowBgMaskMode::Black;
}

void GameLoseWindow::OnInit() {
    PopupWindow::OnInit();
    if (Engine::SceneObject* bar = gameObject()->FindChild("Anchor_TopRight/AssetBars/EnergyBar"))
        m_EnergyBar = &bar->GetOrAddComponent<EnergyBar>();
}

void GameLoseWindow::OnBeforeShow(const UI::ShowData& data) {
    PopupWindow::OnBeforeShow(data);
    // A show without a record keeps the stored one, which DoNext later forwards.
    if (const LevelEndInfoPtr* info = data ? data->GetAs<LevelEndInfoPtr>("info") : nullptr; info && *info)
        m_LevelEndInfo = *info;
    ShowInfo();
    if (EnergyBar* bar = m_EnergyBar.Get()) bar->Refresh();
}

void GameLoseWindow::ShowInfo() {
    // A level entered for free (continued from the list, the newcomer's first level) cost no energy:
    // the window must not claim a point was lost.
    const bool spent = GameHelper::LevelEntryCostEnergy();
    // The cost icon and its text go together, and the free text is their exact opposite, so both
    // states are set at every show and nothing is left over from the last one.
    Engine::SceneObject* go = gameObject();
    if (Engine::SceneObject* cost = go->FindChild("bg/sp_energy_cost")) cost->SetActive(spent);
    if (Engine::SceneObject* text = go->FindChild("bg/bg_content/label_content")) text->SetActive(spent);
    if (Engine::SceneObject* text = go->FindChild("bg/bg_content/label_content_free"))
        text->SetActive(!spent);
}

void GameLoseWindow::OnClickCollider(Engine::SceneObject& go) {
    if (go.name() == "btn_add_energy") {
        SoundHelper::OpenWindow();
        // The shop hook is optional; without it the button only makes its sound.
        if (MatchHooks::Get().showEnergyShop) MatchHooks::Get().showEnergyShop();
        return;
    }
    if (go.name() != "btn_ok") return;
    DoNext();
    SoundHelper::OpenWindow();
}

void GameLoseWindow::OnClickAndroidBack() {
    // The loss is reported on the back key's way on too, as by the OK button.
    if (IsShown() && !IsLock()) DoNext();
}

void GameLoseWindow::DoNext() {
    // The order matters: the loss is reported first, then this window starts to hide and the
    // advert is requested, and the next window opens last.
    EventMsgHelper::SendEvent_GameReallyLose();
    Hide(false);
    GameHelper::ShowInterstitialAD();
    auto data = std::make_shared<UI::UIWindowContextData>();
    // The record may still be null here; the try-again window checks for that and then leaves its
    // labels alone.
    data->Set("info", m_LevelEndInfo);
    UI::UIManager::Instance()->ShowWindow<GameLoseTryAgainWindow>(data);
}

}  // namespace Game::Screens
