#pragma once
// CueInit: in the play scene; starts the table for a game mode: activates the cue rig and the table's
// physical parts (both inactive until then), adds the controller of the mode and binds the scene's
// touches to the facade. Main thread.
#include <functional>

#include "data/GameMode.h"
#include "engine/core/Component.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class CueController;

class CueInit : public Engine::Component {
public:
    Engine::SceneObject* CueController = nullptr;  ///< the cue-rig object
    Engine::SceneObject* TablePhysics = nullptr;   ///< the table's physical parts

    /// Adds the versus controller of a mode to the rig and initialises it for that mode (the versus
    /// controller by default; without one every mode plays with the single-player controller).
    static std::function<Game::CueController*(Engine::SceneObject& rig, GameMode mode)>&
    VersusControllerFactory();

    void StartGame(GameMode mode);
};

}  // namespace Game
