#pragma once
#include "engine/core/Engine.h"

namespace App {

/// Registers the game's scenes with the engine; the game starts into "Enter".
void RegisterGameScenes(Engine::Engine& engine);

}  // namespace App
