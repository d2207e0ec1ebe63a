#pragma once
// The game data as the platform services read it: only when the data manager already exists (they
// never create it). Main thread.
#include "data/DataMgr.h"
#include "engine/core/Engine.h"

namespace Game::ServiceData {

/// The data manager of the running engine, or nullptr; never made here.
inline DataMgr* ExistingDataMgr() {
    Engine::Engine* engine = Engine::Engine::CurrentOrNull();
    return engine ? engine->FindObjectOfType<DataMgr>(true) : nullptr;
}

/// The player profile, or nullptr when there is no data manager.
inline PlayerInfo* Profile() {
    DataMgr* data = ExistingDataMgr();
    return data ? &data->GamePlayerInfo() : nullptr;
}

}  // namespace Game::ServiceData
