#include "app/GameScenes.h"

namespace App {

void RegisterGameScenes(Engine::Engine& engine) {
    // The start-up scene; the game's layers fill it with their objects.
    engine.RegisterScene("Enter", [](Engine::Engine&) {});
}

}  // namespace App
