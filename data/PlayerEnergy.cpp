// Energy: the setter with its bounds, the real-time countdown that adds a point per interval, and the
// grant for the time the game was closed.
#include <algorithm>

#include "data/EnergyRecovery.h"
#include "data/MaskedValue.h"
#include "data/PlayerInfo.h"
#include "data/UpdateMsg.h"
#include "engine/core/Log.h"

namespace Game {

int PlayerInfo::PlayerEnergy() const {
    return mPlayerEnergy.empty() ? 0 : Masked::FromText(mPlayerEnergy).value_or(0);
}

void PlayerInfo::SetPlayerEnergy(int energy) {
    StoreEnergy(energy, true);
}

int PlayerInfo::RecoverInterval() const {
    // The stored interval can be 0 or negative; the floor keeps such a length from the countdown
    // and from the offline grant.
    return std::max(1, PlayerTltTime());
}

// Stores first, then starts the countdown, notifies and saves, so listeners and the save see the
// new energy.
void PlayerInfo::StoreEnergy(int value, bool stepRule) {
    const int max = PlayerEnergyMax();
    // Step compares with the old energy, so it must run before mPlayerEnergy is overwritten.
    if (stepRule) value = EnergyRecovery::Step(PlayerEnergy(), value, max);
    mPlayerEnergy = Masked::ToText(value);
    if (value >= max) mPlayerOffRemainTime = 0;
    if (IsCanRecover && value < max) {
        EnergyCountdown* timer = m_Env.energyTimer ? m_Env.energyTimer() : nullptr;
        // A running countdown is left alone, so spending energy in mid-interval does not restart
        // the wait.
        if (timer && !timer->IsRunning()) {
            int length = RecoverInterval();
            // The offline remainder serves one countdown only: with an interval of 480 and a
            // remainder of 120, the first point comes after 120 s, the next after 480 s.
            if (mOffLineRemainTime != 0) {
                length = mOffLineRemainTime;
                mOffLineRemainTime = 0;
            }
            // Both callbacks capture `this`, so the countdown must not outlive the profile.
            timer->Start(
                static_cast<float>(length), [this](float left) { RecoverEnergyProess(left); },
                [this] { RecoverEnergy(); });
        }
    }
    PlayerInfoChange.Invoke(UpdateMsg::UPDATE_MSG_ENERGY, value);
    if (CanEnterGame()) Save();
}

void PlayerInfo::RecoverEnergy() {
    Engine::Log::Info("recover energy!");
    // The setter also starts the next countdown while energy is below the maximum; this works
    // because the finished timer no longer counts as running.
    SetPlayerEnergy(PlayerEnergy() + 1);
}

void PlayerInfo::RecoverEnergyProess(float secondsLeft) {
    if (!PlayerEnergyRecover.HasSubscribers()) return;
    if (PlayerEnergy() >= PlayerEnergyMax() || secondsLeft <= 0.f) {
        PlayerEnergyRecover.Invoke(0.f, true);
        return;
    }
    mPlayerOffRemainTime = static_cast<int64_t>(secondsLeft);
    PlayerEnergyRecover.Invoke(secondsLeft, false);
}

void PlayerInfo::ApplyOfflineGrant(int64_t awaySeconds, int64_t remainSeconds) {
    const int max = PlayerEnergyMax();
    if (PlayerEnergy() < max) {
        const EnergyRecovery::Offline grant =
            EnergyRecovery::Grant(PlayerEnergy(), max, RecoverInterval(), awaySeconds, remainSeconds);
        // Must be set before StoreEnergy, which takes it as the length of the countdown it starts.
        mOffLineRemainTime = grant.countdownLeft;
        StoreEnergy(grant.energy, true);
    }
    // Also covers a profile that was already full, for which StoreEnergy did not run.
    if (PlayerEnergy() >= max) mPlayerOffRemainTime = 0;
}

}  // namespace Game
