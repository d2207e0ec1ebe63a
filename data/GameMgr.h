#pragma once
// Brings the profile up at start-up (reading the save file, or creating it on a first run) and decides
// when it is saved: 20 s after start and then every 140 s while no arcade level is played, after every
// change of coins or energy, at the end of an arcade level, and when the application pauses, resumes
// or quits. One component kept across scene loads; main thread.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "framework/Singleton/PersistentSingleton.h"

namespace Game {

class Timer;

class GameMgr final : public PersistentSingleton<GameMgr> {
public:
    static constexpr float FirstSaveDelay = 20.f;
    static constexpr float SaveInterval = 140.f;

    /// The profile is ready: a first run is set up or the restore has finished. Never false again.
    bool CanEnterGame = false;
    /// Local ticks of the run's start; the day reference of the free-coin video count.
    int64_t LoginGameTime = 0;
    bool IsFirstEnterGame = true;

    /// Start-up of the profile. Once per run.
    void StartGame();
    /// Saves now; a save asked for while a write runs is written after it.
    void Save();
    /// The periodic save: re-arms itself for 140 s, then saves unless an arcade level is in progress.
    void SaveGameData();
    /// A new scene object "timer", kept across scene loads, carrying a countdown timer.
    static Timer* CreateTimer(const std::string& name);

    /// A game-server reply; for id 1 asks the server for the player's data. Nothing calls it yet.
    void onReceive(int id, const std::string& text);

    /// Save path: AppConst::DataPath() + "plca.txt".
    static std::string SavePath();
    /// The save file is damaged: it is moved aside ("plca.txt.bad", ...) and an empty one takes its
    /// place for the next save. Before the restore only (the main thread; no write runs yet).
    void KeepDamagedSave();

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    const Engine::MethodTable& Methods() const override;

private:
    /// The save itself: only once the profile is ready.
    void SaveNow();

    Engine::Ref<Timer> mTimerSaveGameData;
    /// The save folder cannot be used: this run writes neither the save file nor the backup.
    bool m_SavesBlocked = false;
};

}  // namespace Game
