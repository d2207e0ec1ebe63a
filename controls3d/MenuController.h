#pragma once
// MenuController: the global table controller on the object "Controller", kept across scene loads. It
// holds the flags that interlock cue input; the table, the facade and the 3D controls read and write
// them as plain fields. Main thread only.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class MenuController : public Engine::Component {
public:
    /// Touch aiming and the aim line and sphere are allowed.
    bool canControlCue = true;
    /// The cue may turn towards a touched point.
    bool canRotateCue = true;
    /// The game runs on a touch device (set by the bootstrap).
    bool isTouchScreen = false;
    /// This run is the first run of the installation (set by the bootstrap).
    bool IsFirstTimeStarted = false;
    /// The in-scene control dispatcher does nothing while set.
    bool isPaused = false;
    /// Versus table without a network wait (template values; nothing writes them).
    bool playWithAI = false;
    bool hotseat = false;
    /// The bootstrap creates the master-server panel when set.
    bool useNetwork = false;
    Engine::Ref<Engine::SceneObject> masterServerGUI;
    /// Shown until the layers check out; the bootstrap destroys it then.
    Engine::Ref<Engine::SceneObject> layerHelp;
    std::string avatarURL;

    /// Creates the master-server panel under the controller's object when `useNetwork` is set.
    void OnStart();
    /// Sets `isPaused` and the game time scale (0 pausing, 1 otherwise).
    void Pause(bool pause);

    void Awake() override;
};

}  // namespace Game
