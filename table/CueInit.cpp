/*
 * Switches the table on and gives the rig its controller: the single-player one, or the one the
 * replaceable factory adds for a versus mode. Touches are bound last, when the controller is in
 * place.
 */
#include "table/CueInit.h"

#include "engine/core/SceneObject.h"
#include "framework/Scene/BaseScene.h"
#include "framework/Scene/SceneMgr.h"
#include "table/CueControlPVP.h"
#include "table/CueController.h"
#include "table/CueControllerData.h"
#include "table/GameResponse.h"

namespace Game {

// Returns a reference to one static function, so a caller can replace it or empty it for later
// games.
std::function<Game::CueController*(Engine::SceneObject&, GameMode)>& CueInit::VersusControllerFactory() {
    static std::function<Game::CueController*(Engine::SceneObject&, GameMode)> factory =
        &CueControlPVP::AddTo;
    return factory;
}

void CueInit::StartGame(GameMode mode) {
    if (!CueController || !TablePhysics) return;
    CueController->SetActive(true);
    TablePhysics->SetActive(true);
    CueControllerData* data = CueController->GetComponent<CueControllerData>();
    const bool single = mode == GameMode::PlayAlone || mode == GameMode::PlayForGuid;
    if (single || !VersusControllerFactory()) {
        // The Game:: prefix is needed because the member CueController hides the class of that
        // name.
        CueController->AddComponent<Game::CueController>().Init(data);
    } else {
        // The factory adds the versus controller, calls its Init with the record and sets up the players.
        VersusControllerFactory()(*CueController, mode);
    }
    GameResponse* facade = GameResponse::Instance();
    Scene::SceneMgr* scenes = Scene::SceneMgr::InstanceNotAutoCreate();
    Scene::BaseScene* scene = scenes ? scenes->currentScene() : nullptr;
    // Without a facade or a current scene the game still starts, but no touches are bound.
    if (facade && scene) facade->BindTouches(*scene);
}

}  // namespace Game
