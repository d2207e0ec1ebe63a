/*
 * Writes the player's coins into the child "label_coin", both on request and when a gold change is
 * announced. Awake also starts BarCover, then subscribes through a kept reference to the data
 * manager. OnDestroy uses that reference to leave the list.
 */
#include "screens/common/CoinBar.h"

#include "screens/common/BarCover.h"

#include <string>

#include "data/DataMgr.h"
#include "data/UpdateMsg.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"

namespace Game::Screens {

namespace {
using ChangeHandler = Delegate<void(int, int)>;
}

void CoinBar::Awake() {
    BarCover::Follow();
    // Kept for OnDestroy, which can then unsubscribe without asking Instance() again.
    m_Data = DataMgr::Instance();
    if (DataMgr* data = m_Data.Get())
        data->GamePlayerInfo().PlayerInfoChange.Add(ChangeHandler::Bind(this, &CoinBar::OnPlayerInfoChange));
}

void CoinBar::OnDestroy() {
    // When the data manager is already gone (the application quitting) there is nothing to leave.
    if (DataMgr* data = m_Data.Get())
        data->GamePlayerInfo().PlayerInfoChange.Remove(
            ChangeHandler::Bind(this, &CoinBar::OnPlayerInfoChange));
    m_Data = nullptr;
}

void CoinBar::Refresh() {
    if (DataMgr* data = DataMgr::Instance()) Show(data->GamePlayerInfo().PlayerHealth());
}

// The event carries other changes too, so ids other than gold are ignored.
void CoinBar::OnPlayerInfoChange(int changeId, int newValue) {
    if (changeId == UpdateMsg::UPDATE_MSG_GOLD) Show(newValue);
}

void CoinBar::Show(int coins) {
    // Looked up on each write; a bar without this label shows nothing and doesn't fail.
    Engine::SceneObject* label = sceneObject().FindChild("label_coin");
    if (auto* l = label ? label->GetComponent<Engine::UI::UILabel>() : nullptr)
        l->SetText(std::to_string(coins));
}

}  // namespace Game::Screens
