/*
 * Brings up the game's managers, waits in a coroutine until they are ready, then hands the chosen
 * level to DataMgr and requests the game scene.
 */
#include "app/scenes/LoadData.h"

#include "app/scenes/SceneHooks.h"
#include "data/DataInfoManager.h"
#include "data/DataMgr.h"
#include "data/GameMgr.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "framework/Routine/GameSystem.h"
#include "framework/Scene/SceneLoader.h"

namespace Game::_Editor {

void _LoadData::Start() {
    if (Scene::SceneHooks::Get().setGuideActive) Scene::SceneHooks::Get().setGuideActive(false);
    GameSystem::Instance();
    if (GameMgr* game = GameMgr::Instance()) game->StartGame();
    DataInfoManager::Instance();
    StartCoroutine(WaitAndPlay());
}

Engine::Routine _LoadData::WaitAndPlay() {
    for (;;) {
        GameMgr* game = GameMgr::Instance();
        // Both conditions must hold in the same frame. GameMgr is looked up anew each frame, and a
        // null one just means another wait.
        if (game && game->CanEnterGame && DataInfoManager::Instance()->IsDone()) break;
        co_await Engine::NextFrame{};
    }
    // Without the preference the run asks for level 0.
    const int levelId = Engine::Preferences::GetInt("RunEditLevel", 0);
    LevelInfoPtr level = DataInfoManager::Instance()->GetLevelData(levelId, true);
    if (!level) {
        // An empty table with no level record would be played instead.
        Engine::Log::Error(
            Engine::Format("_LoadData : no layout has the level {0}; nothing is played", levelId));
        if (onUnknownLevel) onUnknownLevel(levelId);
        co_return;
    }
    // The level goes to DataMgr before the scene load is requested, so the scene can find it
    // there.
    if (DataMgr* data = DataMgr::Instance()) data->SetGameLevelInfo(level);
    SceneLoader::LoadScene(SceneType::Game);
}

}  // namespace Game::_Editor
