#include "app/GameScenes.h"

#include "app/scenes/GameScenes.h"
#include "ui/UIFramework.h"

namespace App {

void RegisterGameScenes(Engine::Engine& engine) {
    // The window system: the scenes reach it through the framework's window service.
    Game::UI::UIFramework::Install();
    // "Enter" (start-up), "Lobby" and "GamePlay", each woken by its scene logic class.
    Game::Scene::RegisterScenes(engine);
}

}  // namespace App
