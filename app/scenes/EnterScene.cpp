/*
 * Start-up runs in two stages. OnSceneStart creates the managers and asks for the saved data, then
 * leaves a coroutine polling once a frame; when the data is there, that coroutine starts a second
 * one, which waits briefly, applies the settings and loads the lobby. The UI and guide steps go
 * through optional hooks, so the sequence also runs when none are installed.
 */
#include "app/scenes/EnterScene.h"

#include <algorithm>

#include "app/scenes/SceneHooks.h"
#include "app/scenes/SceneNames.h"
#include "data/DataInfoManager.h"
#include "data/DataMgr.h"
#include "data/GameMgr.h"
#include "data/GlobalData.h"
#include "engine/core/Log.h"
#include "framework/AppConst.h"
#include "framework/Log/CueLog.h"
#include "framework/Platform/PlatformServices.h"
#include "framework/Routine/GameSystem.h"
#include "framework/Scene/SceneLoader.h"
#include "framework/Sound/SoundManager.h"

namespace Game::Scene {

// Adds the two coroutines, by name, to the base scene's table. The table is static, so it is built
// on the first call and shared by all instances.
const Engine::MethodTable& EnterScene::Methods() const {
    static const Engine::MethodTable table = Engine::MethodTableBuilder<EnterScene>(BaseScene::Methods())
                                                 .Routine("CheckInitState", &EnterScene::CheckInitState)
                                                 .Routine("_EnterGame", &EnterScene::_EnterGame)
                                                 .Build();
    return table;
}

void EnterScene::OnSceneStart(std::shared_ptr<SceneContextData> /*data*/) {
    SceneHooks& hooks = SceneHooks::Get();
    CueLog::Instance();  // first, so every later line reaches the run log
    GameSystem::Instance();
    if (hooks.initGuideManager) hooks.initGuideManager();
    SoundManager::Instance();
    if (hooks.showWindow) hooks.showWindow(WindowName::EnterWindow);
    if (hooks.initGlobalPlayerListener) hooks.initGlobalPlayerListener();
    if (GameMgr* game = GameMgr::Instance()) game->StartGame();
    DataInfoManager::Instance();
    // Started last, after StartGame and the layout manager, whose results it waits for.
    StartCoroutine(CheckInitState());
}

void EnterScene::EnterGame() {
    StartCoroutine(_EnterGame());
}

Engine::Routine EnterScene::CheckInitState() {
    for (;;) {
        GameMgr* game = GameMgr::Instance();
        DataInfoManager* layouts = DataInfoManager::Instance();
        if (game && game->CanEnterGame && layouts->IsDone()) {
            Engine::Log::Info("EnterScene : CheckInitState() : the profile and the level layouts are ready");
            // The poll ends right after this, so it starts the final steps only once.
            StartCoroutine(_EnterGame());
            co_return;
        }
        co_await Engine::NextFrame{};
    }
}

Engine::Routine EnterScene::_EnterGame() {
    co_await Engine::WaitForSeconds{1.f};
    PlatformServices::Get().StartAdvertisementListener();
    PlatformServices::Get().StartStatisticsListener();
    if (SoundManager* sound = SoundManager::Instance()) {
        // Only the "off" settings are acted on; sound that is enabled is left as it is.
        if (!GlobalData::IsBGMEnable()) sound->DisableBGM();
        if (!GlobalData::IsSoundEnable()) sound->DisableSound();
    }
    co_await Engine::WaitForSeconds{0.5f};
    int passed = 0;
    if (DataMgr* data = DataMgr::Instance()) passed = data->GamePlayerInfo().PlayerPassLvMax();
    // The next level after the highest one passed, but never below FirstLevelId + 1: with no data,
    // passed stays 0 and that minimum applies.
    GlobalData::last_played_levelId = std::max(AppConst::FirstLevelId, passed) + 1;
    Engine::Log::Info("EnterScene : _EnterGame() : loading the lobby");
    SceneLoader::LoadScene(SceneType::Lobby);
}

}  // namespace Game::Scene
