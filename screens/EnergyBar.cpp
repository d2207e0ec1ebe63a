/*
 * Keeps two labels in step with the player's energy. Awake finds the child objects and subscribes
 * to two profile events, whose handlers then write the labels, and OnDestroy takes the same two
 * handlers off. Refresh writes the number only; the countdown row starts hidden and changes only
 * with a recover event.
 */
#include "screens/EnergyBar.h"

#include <string>

#include "data/DataMgr.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "framework/Util/GameUtil.h"
#include "screens/ScreenWidgets.h"

namespace Game::Screens {

namespace {

std::string EnergyText(int energy, int max) {
    return std::to_string(energy) + "/" + std::to_string(max);
}

}  // namespace

void EnergyBar::Awake() {
    m_LB_Energy = Widgets::LabelAt(&sceneObject(), "label_energy");
    m_LB_EnergyRecover = Widgets::LabelAt(&sceneObject(), "energy_recover/Label");
    m_EnergyRecoverRoot = sceneObject().FindChild("energy_recover");
    if (m_EnergyRecoverRoot) m_EnergyRecoverRoot->SetActive(false);
    PlayerInfo& player = DataMgr::Instance()->GamePlayerInfo();
    player.PlayerInfoChange.Add(Delegate<void(int, int)>::Bind(this, &EnergyBar::OnPlayerInfoChange));
    player.PlayerEnergyRecover.Add(
        Delegate<void(float, bool)>::Bind(this, &EnergyBar::OnPlayerEnergyRecover));
}

// Remove gets newly bound delegates, so the object and method here must stay the same pair that
// Awake added.
void EnergyBar::OnDestroy() {
    DataMgr* data = DataMgr::Instance();
    if (!data) return;
    PlayerInfo& player = data->GamePlayerInfo();
    player.PlayerInfoChange.Remove(Delegate<void(int, int)>::Bind(this, &EnergyBar::OnPlayerInfoChange));
    player.PlayerEnergyRecover.Remove(
        Delegate<void(float, bool)>::Bind(this, &EnergyBar::OnPlayerEnergyRecover));
}

void EnergyBar::Refresh() {
    const PlayerInfo& player = DataMgr::Instance()->GamePlayerInfo();
    if (m_LB_Energy) m_LB_Energy->SetText(EnergyText(player.PlayerEnergy(), player.PlayerEnergyMax()));
}

// Only the maximum is read from the profile: id 5003 with value 4 and a maximum of 5 shows "4/5".
void EnergyBar::OnPlayerInfoChange(int id, int value) {
    if (id != kEnergyChange || !m_LB_Energy) return;
    m_LB_Energy->SetText(EnergyText(value, DataMgr::Instance()->GamePlayerInfo().PlayerEnergyMax()));
}

// Fractions of a second are cut off, so 59.9 is passed on as 59. At full energy the row is hidden
// and its old text stays.
void EnergyBar::OnPlayerEnergyRecover(float secondsLeft, bool full) {
    if (m_EnergyRecoverRoot) m_EnergyRecoverRoot->SetActive(!full);
    if (!full && m_LB_EnergyRecover)
        m_LB_EnergyRecover->SetText(GameUtil::TimeSecondsToString(static_cast<int>(secondsLeft), false));
}

}  // namespace Game::Screens
