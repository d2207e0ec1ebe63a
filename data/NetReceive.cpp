// The profile's two hooks for game-server replies. The network client lives above this layer and is
// reached through the platform services seam.
#include "data/GameMgr.h"
#include "data/JsonRead.h"
#include "data/PlayerInfo.h"
#include "engine/core/Log.h"
#include "framework/Platform/PlatformServices.h"

namespace Game {
namespace {
constexpr int NetMsgLogin = 1;
constexpr int NetMsgPlayerInfo = 10;
}  // namespace

void GameMgr::onReceive(int id, const std::string& /*text*/) {
    if (id == NetMsgLogin)
        PlatformServices::Get().SendNetMessage(Engine::Format("'m':{0}", NetMsgPlayerInfo));
}

void PlayerInfo::OnReceive(int id, const std::string& text) {
    if (id != NetMsgPlayerInfo) return;
    // Server text: a reply that does not parse is logged, never thrown into the caller.
    if (!Json::Value::accept(text))
        Engine::Log::Warning("PlayerInfo : OnReceive() : the player data is not JSON");
}

}  // namespace Game
