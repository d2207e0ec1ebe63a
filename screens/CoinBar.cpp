/*
 * Shows the coin balance in label_coin, which Awake looks up once and the later updates reuse;
 * without that label they do nothing. The subscription to profile changes lasts from Awake to
 * OnDestroy.
 */
#include "screens/CoinBar.h"

#include <string>

#include "data/DataMgr.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "screens/ScreenWidgets.h"

namespace Game::Screens {

void CoinBar::Awake() {
    m_LB_Coin = Widgets::LabelAt(&sceneObject(), "label_coin");
    DataMgr::Instance()->GamePlayerInfo().PlayerInfoChange.Add(
        Delegate<void(int, int)>::Bind(this, &CoinBar::OnPlayerInfoChange));
}

void CoinBar::OnDestroy() {
    // The data manager goes first when the application quits: nothing left to unsubscribe from.
    if (DataMgr* data = DataMgr::Instance())
        data->GamePlayerInfo().PlayerInfoChange.Remove(
            Delegate<void(int, int)>::Bind(this, &CoinBar::OnPlayerInfoChange));
}

void CoinBar::Refresh() {
    // PlayerHealth is the profile's coin balance.
    if (m_LB_Coin) m_LB_Coin->SetText(std::to_string(DataMgr::Instance()->GamePlayerInfo().PlayerHealth()));
}

void CoinBar::OnPlayerInfoChange(int id, int value) {
    // The message carries the new balance, so the profile is not read again; changes with other
    // ids are ignored.
    if (id == kGoldChange && m_LB_Coin) m_LB_Coin->SetText(std::to_string(value));
}

}  // namespace Game::Screens
