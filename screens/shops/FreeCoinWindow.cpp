/*
 * Shows the coins a video brings and runs the video when its button is clicked. The reward is
 * given from the video's callback and not from the click, so an unwatched video pays nothing.
 */
#include "screens/shops/FreeCoinWindow.h"

#include "data/DataMgr.h"
#include "engine/core/SceneObject.h"
#include "framework/Sound/SoundHelper.h"
#include "match/GameHelper.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/shops/FreeCoinReward.h"
#include "ui/Core/UIManager.h"

namespace Game::Screens {

void FreeCoinWindow::OnInitProperty(UI::UIWindowProperty& property) {
    property.windowType = UI::UIWindowType::Top2;
    property.bgMaskMode = UI::UIWindowBgMaskMode::Black;
}

void FreeCoinWindow::OnBeforeShow(const UI::ShowData& data) {
    PopupWindow::OnBeforeShow(data);
    Widgets::SetWord(Widgets::LabelAt(gameObject(), "bg/label_description"), kDescriptionWord);
    if (auto* coin = Widgets::LabelAt(gameObject(), "bg/coin/label_coin"))
        coin->SetText(Widgets::YellowPlus(DataMgr::Instance()->GamePlayerInfo().PlayerAdGold()));
}

void FreeCoinWindow::OnClickCollider(Engine::SceneObject& go) {
    if (go.name() == "btn_close") {
        SoundHelper::CloseWindow();
        Hide(true);
    } else if (go.name() == "btn_video") {
        SoundHelper::NormalButton();
        GetFreeCoin();
    }
}

void FreeCoinWindow::GetFreeCoin() {
    // The lambda captures nothing and reaches the window through UIManager, so it holds no pointer
    // to this object while the video plays. With watched false the window is left as it is.
    GameHelper::WatchAdvertisementVideo([](bool watched) {
        if (!watched) return;
        UI::UIManager::Instance()->HideWindow<FreeCoinWindow>(false);
        FreeCoinReward::Grant();
    });
}

}  // namespace Game::Screens
