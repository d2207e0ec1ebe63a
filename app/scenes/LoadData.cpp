#include "app/scenes/LoadData.h"

#include "app/scenes/SceneHooks.h"
#include "data/DataInfoManager.h"
#include "data/DataMgr.h"
#include "data/GameMgr.h"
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
        if (game && game->CanEnterGame && DataInfoManager::Instance()->IsDone()) break;
        co_await Engine::NextFrame{};
    }
    const int levelId = Engine::Preferences::GetInt("RunEditLevel", 0);
    if (DataMgr* data = DataMgr::Instance())
        data->SetGameLevelInfo(DataInfoManager::Instance()->GetLevelData(levelId, true));
    SceneLoader::LoadScene(SceneType::Game);
}

}  // namespace Game::_Editor
