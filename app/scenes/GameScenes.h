#pragma once
// The game's engine scenes: "Enter", "Lobby" and "GamePlay", each one scene object with the driver that
// wakes the scene's logic class, and that logic class registered with the scene registry.
#include "engine/core/Engine.h"

namespace Game::Scene {

/// Registers the logic classes with SceneMgr and the engine scenes with the engine.
void RegisterScenes(Engine::Engine& engine);

}  // namespace Game::Scene
