/*
 * Finds players through cuePlayers, giving null before the set-up or for an unknown id;
 * cuePlayerMap keeps the ownership.
 */
#include "table/CuePVPData.h"

namespace Game {

CuePlayer* CuePVPData::Player(int id) const {
    if (!cuePlayers || !cuePlayers->Target()) return nullptr;
    const std::shared_ptr<CuePlayer>* p = cuePlayers->Target()->Find(id);
    return p ? p->get() : nullptr;
}

CuePlayer* CuePVPData::OtherPlayer() const {
    return Player(current_ID == 1 ? 2 : 1);
}

}  // namespace Game
