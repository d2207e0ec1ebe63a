#include "app/GameScenes.h"

#include <memory>

#include "app/scenes/GameScenes.h"
#include "framework/Platform/PlatformServices.h"
#include "services/PlatformServicesImpl.h"

namespace App {

void RegisterGameScenes(Engine::Engine& engine) {
    // "Enter" (start-up), "Lobby" and "GamePlay", each woken by its scene logic class.
    Game::Scene::RegisterScenes(engine);
    // The start-up reaches the advert and statistics listeners through the framework's seam. The
    // native bridge stays unbound: no native activity exists on the desktop.
    Game::PlatformServices::Install(std::make_unique<Game::PlatformServicesImpl>());
}

}  // namespace App
