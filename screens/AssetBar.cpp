/*
 * Shows one balance, coins or energy as chosen by kind, in the child named label. Awake subscribes
 * to the profile's changes and OnDestroy removes an equal binding; in between, matching messages
 * rewrite the text, and Refresh does so on demand.
 */
#include "screens/AssetBar.h"

#include <string>

#include "data/DataMgr.h"
#include "data/UpdateMsg.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"

namespace Game::Screens {

void AssetBar::Awake() {
    // Remembered so that OnDestroy unsubscribes from this same manager, and skips the step when it
    // is gone.
    m_Data = DataMgr::Instance();
    if (DataMgr* data = m_Data.Get())
        data->GamePlayerInfo().PlayerInfoChange.Add(
            Delegate<void(int, int)>::Bind(this, &AssetBar::OnPlayerInfoChange));
}

void AssetBar::OnDestroy() {
    if (DataMgr* data = m_Data.Get())
        data->GamePlayerInfo().PlayerInfoChange.Remove(
            Delegate<void(int, int)>::Bind(this, &AssetBar::OnPlayerInfoChange));
    m_Data = nullptr;
}

void AssetBar::Refresh() {
    DataMgr* data = DataMgr::Instance();
    if (!data) return;
    PlayerInfo& player = data->GamePlayerInfo();
    // The profile keeps the coin balance under PlayerHealth.
    if (kind == Kind::Coin) {
        Show(player.PlayerHealth());
    } else {
        Show(player.PlayerEnergy());
    }
}

void AssetBar::OnPlayerInfoChange(int updateMsgId, int newValue) {
    if ((kind == Kind::Coin && updateMsgId == UpdateMsg::UPDATE_MSG_GOLD) ||
        (kind == Kind::Energy && updateMsgId == UpdateMsg::UPDATE_MSG_ENERGY))
        Show(newValue);
}

void AssetBar::Show(int value) {
    Engine::SceneObject* label = sceneObject().FindChild("label");
    if (auto* l = label ? label->GetComponent<Engine::UI::UILabel>() : nullptr) {
        std::string text = std::to_string(value);
        // Energy is shown against its maximum, read anew at each update: 3 of 5 becomes "3/5".
        if (kind == Kind::Energy) {
            if (DataMgr* data = DataMgr::Instance())
                text += "/" + std::to_string(data->GamePlayerInfo().PlayerEnergyMax());
        }
        l->SetText(text);
    }
}

}  // namespace Game::Screens
