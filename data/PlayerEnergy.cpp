// Energy: the setter with its bounds, the real-time countdown that adds a point per interval, and the
// grant for the time the game was closed.
#include <algorithm>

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
    return std::max(1, PlayerTltTime());
}

void PlayerInfo::StoreEnergy(int value, bool stepRule) {
    const int current = PlayerEnergy();
    const int max = PlayerEnergyMax();
    // At or below the maximum a single step never crosses a bound; purchases (any other change) may
    // raise energy above it.
    if (stepRule && current <= max) {
        if (value == current + 1 && value > max) value = max;
        if (value == current - 1 && value < 0) value = 0;
    }
    mPlayerEnergy = Masked::ToText(value);
    if (value >= max) mPlayerOffRemainTime = 0;
    if (IsCanRecover && value < max) {
        EnergyCountdown* timer = m_Env.energyTimer ? m_Env.energyTimer() : nullptr;
        if (timer && !timer->IsRunning()) {
            int length = RecoverInterval();
            if (mOffLineRemainTime != 0) {
                length = mOffLineRemainTime;
                mOffLineRemainTime = 0;
            }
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
    const int64_t interval = RecoverInterval();
    const int energy = PlayerEnergy();
    const int max = PlayerEnergyMax();
    // A clock set back since the save gives nothing and takes nothing.
    const int64_t away = std::max<int64_t>(0, awaySeconds);
    if (energy < max) {
        // The countdown that ran at the save had `remain` seconds to go; 0 (or a value the interval
        // cannot produce) means it had just started.
        const int64_t remain = (remainSeconds > 0 && remainSeconds <= interval) ? remainSeconds : interval;
        if (away >= remain) {
            const int64_t beyond = away - remain;
            const int64_t points = 1 + beyond / interval;
            mOffLineRemainTime = static_cast<int>(interval - beyond % interval);
            StoreEnergy(static_cast<int>(std::min<int64_t>(energy + points, max)), true);
        } else {
            mOffLineRemainTime = static_cast<int>(remain - away);
            StoreEnergy(energy, true);
        }
    }
    if (PlayerEnergy() >= max) mPlayerOffRemainTime = 0;
}

}  // namespace Game
