#pragma once
// The game's four engine scenes; SceneLoader keeps the engine scene name of each.

namespace Game {

enum class SceneType {
    _Loading = 0,
    Enter = 1,
    Lobby = 2,
    Game = 3,
};

}  // namespace Game
