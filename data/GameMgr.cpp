/*
 * Brings the profile up at start and saves it afterwards. StartGame sorts the state of the save
 * folder and file into cases: read the file in the background, restore from the preference backup,
 * or begin anew. Each path loads the tables before the profile is restored, and CanEnterGame opens
 * the game once the profile is ready. Profile writes go through SaveNow, called by Save, the
 * repeating timer, pause and quit; it does nothing until CanEnterGame is set or when saves are
 * blocked.
 */
#include "data/GameMgr.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

#include "data/DataMaster.h"
#include "data/DataMgr.h"
#include "data/LocalTime.h"
#include "data/PlayerSaveFormat.h"
#include "data/StartupText.h"
#include "data/UpdateMsg.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "framework/AppConst.h"
#include "framework/Routine/Timer.h"

namespace Game {

std::string GameMgr::SavePath() {
    return AppConst::DataPath() + AppConst::PersistentDataFileName;
}

const Engine::MethodTable& GameMgr::Methods() const {
    // Invoke finds SaveGameData by this string, so the name here and in StartGame must stay the
    // same.
    static const Engine::MethodTable table =
        Engine::MethodTableBuilder<GameMgr>().Method("SaveGameData", &GameMgr::SaveGameData).Build();
    return table;
}

namespace {

/// Why the save folder cannot be used, or nothing when it can (or does not exist yet).
std::optional<std::string> FolderProblem(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    // A folder that does not exist yet is no problem: StartGame creates it later.
    if (ec && ec != std::errc::no_such_file_or_directory) return ec.message();
    if (!fs::exists(status)) return std::nullopt;
    if (!fs::is_directory(status)) return std::string("not a folder");
    // Execute permission is needed too, since without it the files inside a folder cannot be
    // opened.
    if (::access(folder.c_str(), R_OK | W_OK | X_OK) != 0) return std::string(std::strerror(errno));
    return std::nullopt;
}

}  // namespace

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
    // Without a save file to read: the backup brings the profile back when there is one (the save
    // file was lost); without one this is a first run.
    auto startWithoutFile = [this, data, &path](const char* why) {
        // The version key stands for the whole backup: its presence alone decides between
        // restoring and a first run.
        if (Engine::Preferences::HasKey(PlayerSaveFormat::BackupKey::Version)) {
            Engine::Log::Error(std::string("GameMgr : StartGame() : ") + why +
                               " but the preference backup holds a profile; restoring from the backup");
            IsFirstEnterGame = false;
            if (data) data->GamePlayerInfo().onReadFailed(UpdateMsg::UPDATE_MSG_PLAYERINFO);
            CanEnterGame = true;
            return;
        }
        Engine::Log::Info("GameMgr : StartGame() : first run, a new profile and an empty save file " + path);
        StartupText::SendVersion(AppConst::GameVerison);
        CanEnterGame = true;
        PlayerInfo::IsCanRecover = true;
    };
    auto blockSaves = [this](const std::string& why) {
        // Writing would fail or land somewhere unexpected: keep both files as they are.
        const std::string line = "GameMgr : StartGame() : the save folder " + AppConst::DataPath() +
                                 " cannot be read or written (" + why +
                                 "); the save file and the preference backup are left untouched and "
                                 "nothing is saved in this run";
        Engine::Log::Error(line);
        std::fprintf(stderr, "pool: %s\n", line.c_str());
        m_SavesBlocked = true;
    };

    // Checked first, because with an unreachable folder the file tests below could take an
    // existing save for a missing one.
    if (std::optional<std::string> problem = FolderProblem(AppConst::DataPath())) {
        blockSaves(*problem);
        loadTables();
        startWithoutFile("the save folder cannot be used");
    } else if (Engine::Files::IsFile(path) &&
               Engine::Files::Size(path).value_or(0) > PlayerSaveFormat::MaxFileBytes) {
        // No profile is that large: reading it would cost the start-up its memory and time.
        Engine::Log::Error(
            Engine::Format("GameMgr : StartGame() : the save file {0} is damaged ({1} bytes, "
                           "more than a save can hold)",
                           path, Engine::Files::Size(path).value_or(0)));
        loadTables();
        IsFirstEnterGame = false;
        KeepDamagedSave();
        // KeepDamagedSave leaves an empty file at the path when it succeeds. WriteToFile refuses a
        // path without a file, so with none there saving is switched off.
        if (!Engine::Files::IsFile(path)) blockSaves("the save file cannot be created");
        if (data) data->GamePlayerInfo().onReadFailed(UpdateMsg::UPDATE_MSG_PLAYERINFO);
        CanEnterGame = true;
    } else if (Engine::Files::IsFile(path)) {
        // A file whose size cannot be read counts as 0 bytes above and also comes here; so does
        // one of exactly MaxFileBytes.
        Engine::Log::Info("GameMgr : StartGame() : restoring the profile from " + path);
        loadTables();
        // The result arrives in a later DataMaster::Update. CanEnterGame is left alone here and
        // set through the profile's markReady callback, so until then SaveNow cannot overwrite the
        // file with a profile that is not restored yet.
        if (master) master->LoadFile(path, LoadType::Custom, UpdateMsg::UPDATE_MSG_PLAYERINFO, 0);
        IsFirstEnterGame = false;
    } else if (Engine::Files::Exists(path)) {
        // A folder (or another kind of file) where the save belongs: damaged like a broken save.
        std::optional<std::string> aside = Engine::Files::MoveAside(path);
        Engine::Log::Error("GameMgr : StartGame() : the save path " + path + " is not a regular file; " +
                           (aside ? "moved it aside to " + *aside : std::string("could not move it aside")));
        // Truncate creates the empty regular file that later writes need; it is not tried while
        // the old entry still occupies the path.
        if (!aside || !Engine::Files::Truncate(path)) blockSaves("the save file cannot be created");
        loadTables();
        IsFirstEnterGame = false;
        if (data) data->GamePlayerInfo().onReadFailed(UpdateMsg::UPDATE_MSG_PLAYERINFO);
        CanEnterGame = true;
    } else {
        if (!Engine::Files::CreateDirectories(AppConst::DataPath()) || !Engine::Files::Truncate(path))
            blockSaves("the save file cannot be created");
        loadTables();
        startWithoutFile("the save file is missing");
    }
    Invoke("SaveGameData", FirstSaveDelay);
}

// A new empty file is made only after the old one was moved aside; if the move fails, this method
// leaves its bytes where they are.
void GameMgr::KeepDamagedSave() {
    const std::string path = SavePath();
    std::optional<std::string> aside = Engine::Files::MoveAside(path);
    Engine::Log::Error("GameMgr : the damaged save file " + path +
                       (aside ? " is kept as " + *aside : std::string(" could not be moved aside")));
    if (aside && !Engine::Files::Truncate(path))
        Engine::Log::Error("GameMgr : cannot create the save file " + path + " again");
}

void GameMgr::Save() {
    DataMaster* master = DataMaster::Instance();
    // A busy writer is just logged: SaveNow still hands the data over, and DataMaster writes it
    // when the running write ends.
    if (master && !master->WriteFlag()) Engine::Log::Info("Write progress is busy now!");
    SaveNow();
}

// Started by Invoke, then rearms itself: the timer is started again before the save, so a round
// that saves nothing because IsCompleteLv is false does not end the cycle.
void GameMgr::SaveGameData() {
    if (!mTimerSaveGameData) mTimerSaveGameData = CreateTimer("timer");
    if (Timer* timer = mTimerSaveGameData.Get()) {
        // The timer object is kept across loads and may outlive this one; the reference then
        // yields null and the cycle stops.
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

// The engine owns the object; callers keep a Ref, as TimerCountdown does. Each call makes a new
// timer, and the argument is ignored: the object is named "timer" whatever is passed.
Timer* GameMgr::CreateTimer(const std::string& /*name*/) {
    Engine::Engine* engine = Engine::Engine::CurrentOrNull();
    if (!engine) return nullptr;
    Engine::SceneObject& go = engine->CreateObject("timer");
    Timer& timer = go.AddComponent<Timer>();
    engine->KeepAcrossLoads(go);
    return &timer;
}

void GameMgr::SaveNow() {
    if (!CanEnterGame || m_SavesBlocked) return;
    DataMgr* data = DataMgr::Instance();
    DataMaster* master = DataMaster::Instance();
    if (!data || !master) return;
    PlayerInfo& player = data->GamePlayerInfo();
    player.SerializableSavePlayerInfo();
    std::string json = player.ToSaveJson();
    // The text is built on the calling thread and the worker gets its own bytes, so play can go on
    // changing the profile during the write.
    master->WriteToFile(SavePath(), std::vector<uint8_t>(json.begin(), json.end()));
}

// Saves on resuming as well, as the flag is ignored.
void GameMgr::OnApplicationPause(bool /*paused*/) {
    SaveNow();
}

// The write is asynchronous; DataMaster::OnDestroy lets it finish when it releases the worker.
void GameMgr::OnApplicationQuit() {
    SaveNow();
}

}  // namespace Game
