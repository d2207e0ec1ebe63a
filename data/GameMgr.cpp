#include "data/GameMgr.h"

#include "data/DataMaster.h"
#include "data/DataMgr.h"
#include "data/LocalTime.h"
#include "data/StartupText.h"
#include "data/UpdateMsg.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "framework/AppConst.h"
#include "framework/Routine/Timer.h"

namespace Game {

std::string GameMgr::SavePath() {
    return AppConst::DataPath() + AppConst::PersistentDataFileName;
}

const Engine::MethodTable& GameMgr::Methods() const {
    static const Engine::MethodTable table =
        Engine::MethodTableBuilder<GameMgr>().Method("SaveGameData", &GameMgr::SaveGameData).Build();
    return table;
}

void GameMgr::StartGame() {
    LoginGameTime = LocalTime::NowTicks();
    AppConst::GameVerison = "release";
    const std::string path = SavePath();
    DataMgr* data = DataMgr::Instance();
    DataMaster* master = DataMaster::Instance();
    auto loadTables = [data] {
        // A broken table is logged by its reader; whatever happens, start-up must go on to the lobby.
        try {
            if (data) data->InitGameData();
        } catch (const std::exception& e) {
            Engine::Log::Exception(std::string("GameMgr : StartGame() : loading the game data failed: ") +
                                   e.what());
        }
    };
    if (Engine::Files::IsFile(path)) {
        Engine::Log::Info("GameMgr : StartGame() : restoring the profile from " + path);
        loadTables();
        if (master) master->LoadFile(path, LoadType::Custom, UpdateMsg::UPDATE_MSG_PLAYERINFO, 0);
        IsFirstEnterGame = false;
    } else {
        Engine::Log::Info("GameMgr : StartGame() : first run, a new profile and an empty save file " + path);
        if (!Engine::Files::CreateDirectories(AppConst::DataPath()) || !Engine::Files::Truncate(path))
            Engine::Log::Error("GameMgr : StartGame() : cannot create the save file " + path);
        StartupText::SendVersion(AppConst::GameVerison);
        loadTables();
        CanEnterGame = true;
        PlayerInfo::IsCanRecover = true;
    }
    Invoke("SaveGameData", FirstSaveDelay);
}

void GameMgr::Save() {
    DataMaster* master = DataMaster::Instance();
    if (master && !master->WriteFlag()) Engine::Log::Info("Write progress is busy now!");
    SaveNow();
}

void GameMgr::SaveGameData() {
    if (!mTimerSaveGameData) mTimerSaveGameData = CreateTimer("timer");
    if (Timer* timer = mTimerSaveGameData.Get()) {
        Engine::Ref<GameMgr> self(this);
        timer->StartCountTime(
            SaveInterval, nullptr,
            [self] {
                if (GameMgr* mgr = self.Get()) mgr->SaveGameData();
            },
            false);
    }
    DataMaster* master = DataMaster::Instance();
    if (master && !master->WriteFlag()) Engine::Log::Info("Write progress is busy now!");
    DataMgr* data = DataMgr::Instance();
    if (data && data->GamePlayerInfo().IsCompleteLv()) SaveNow();
}

Timer* GameMgr::CreateTimer(const std::string& /*name*/) {
    Engine::Engine* engine = Engine::Engine::CurrentOrNull();
    if (!engine) return nullptr;
    Engine::SceneObject& go = engine->CreateObject("timer");
    Timer& timer = go.AddComponent<Timer>();
    engine->KeepAcrossLoads(go);
    return &timer;
}

void GameMgr::SaveNow() {
    if (!CanEnterGame) return;
    DataMgr* data = DataMgr::Instance();
    DataMaster* master = DataMaster::Instance();
    if (!data || !master) return;
    PlayerInfo& player = data->GamePlayerInfo();
    player.SerializableSavePlayerInfo();
    std::string json = player.ToSaveJson();
    master->WriteToFile(SavePath(), std::vector<uint8_t>(json.begin(), json.end()));
}

void GameMgr::OnApplicationPause(bool /*paused*/) {
    SaveNow();
}

void GameMgr::OnApplicationQuit() {
    SaveNow();
}

}  // namespace Game
