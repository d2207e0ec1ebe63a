/*
 * Prints energy and the recovery countdown into two labels, fed by two events of the profile.
 * Awake subscribes and OnDestroy leaves both events, so neither keeps a handler to a destroyed
 * bar. Refresh and the change event both go through Show, while the countdown text comes from the
 * timer's reports.
 */
#include "screens/common/EnergyBar.h"

#include "screens/common/BarCover.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/DataMgr.h"
#include "data/UpdateMsg.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "framework/Util/GameUtil.h"

namespace Game::Screens {

namespace {
using ChangeHandler = Delegate<void(int, int)>;
using RecoverHandler = Delegate<void(float, bool)>;

void SetLabel(Engine::SceneObject* go, const std::string& text) {
    if (auto* l = go ? go->GetComponent<Engine::UI::UILabel>() : nullptr) l->SetText(text);
}
}  // namespace

void EnergyBar::Awake() {
    BarCover::Follow();
    m_EnergyRecoverRoot = sceneObject().FindChild("energy_recover");
    if (m_EnergyRecoverRoot) m_EnergyRecoverRoot->SetActive(false);
    // Kept so that OnDestroy leaves the same manager that was subscribed to here, without asking
    // Instance() again.
    m_Data = DataMgr::Instance();
    if (DataMgr* data = m_Data.Get()) {
        PlayerInfo& player = data->GamePlayerInfo();
        player.PlayerInfoChange.Add(ChangeHandler::Bind(this, &EnergyBar::OnPlayerInfoChange));
        player.PlayerEnergyRecover.Add(RecoverHandler::Bind(this, &EnergyBar::OnPlayerEnergyRecover));
    }
}

void EnergyBar::OnDestroy() {
    // When the data manager is already gone (the application quitting) there is nothing to leave.
    if (DataMgr* data = m_Data.Get()) {
        PlayerInfo& player = data->GamePlayerInfo();
        // The delegate is built anew, so it must name the same object and method as the one added
        // in Awake.
        player.PlayerInfoChange.Remove(ChangeHandler::Bind(this, &EnergyBar::OnPlayerInfoChange));
        player.PlayerEnergyRecover.Remove(RecoverHandler::Bind(this, &EnergyBar::OnPlayerEnergyRecover));
    }
    m_Data = nullptr;
}

void EnergyBar::Refresh() {
    if (DataMgr* data = DataMgr::Instance()) Show(data->GamePlayerInfo().PlayerEnergy());
}

void EnergyBar::OnPlayerInfoChange(int changeId, int newValue) {
    if (changeId == UpdateMsg::UPDATE_MSG_ENERGY) Show(newValue);
}

void EnergyBar::OnPlayerEnergyRecover(float secondsLeft, bool full) {
    Engine::SceneObject* row = m_EnergyRecoverRoot.Get();
    if (!row) return;
    row->SetActive(!full);
    if (full) return;
    // Whole seconds, cut toward zero: 59.9 s left still reads 00:59. Bounded before the conversion.
    const float bounded = std::isfinite(secondsLeft) ? std::clamp(secondsLeft, 0.f, 1e9f) : 0.f;
    // Infinity and NaN were turned into 0 above, as clamp would let NaN through. The cap of 1e9
    // fits an int; converting a float outside int's range is undefined.
    const int seconds = static_cast<int>(bounded);
    SetLabel(row->FindChild("Label"), GameUtil::TimeSecondsToString(seconds, false));
}

// The maximum is read at each call because the change event brings the current energy alone.
// Without a data manager it counts as 0, so energy 3 reads "3/0".
void EnergyBar::Show(int energy) {
    DataMgr* data = DataMgr::Instance();
    const int max = data ? data->GamePlayerInfo().PlayerEnergyMax() : 0;
    SetLabel(sceneObject().FindChild("label_energy"), std::to_string(energy) + "/" + std::to_string(max));
}

}  // namespace Game::Screens
