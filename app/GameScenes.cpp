#include "app/GameScenes.h"

#include "app/TablePlay.h"
#include "app/scenes/GameScenes.h"

namespace App {

void RegisterGameScenes(Engine::Engine& engine) {
    // "Enter" (start-up), "Lobby" and "GamePlay", each woken by its scene logic class.
    Game::Scene::RegisterScenes(engine);
    RegisterTablePlay();
}

}  // namespace App
