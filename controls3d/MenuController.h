#pragma once
// MenuController: the global table controller on the object "Controller", kept across scene loads. It
// holds the flags that interlock cue input; the table, the facade and the 3D controls read and write
// them as plain fields. The fields the 3D controls use come from MenuControllerFields, and the
// controller links itself as the controls' controller while it lives. Main thread only.
#include <string>

#include "controls3d/MenuControllerLink.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class MenuController : public Engine::Component, public MenuControllerFields {
public:
    /// Touch aiming and the aim line and sphere are allowed.
    bool canControlCue = true;
    /// The game runs on a touch device (set by the bootstrap).
    bool isTouchScreen = false;
    /// Versus table without a network wait (template values; nothing writes them).
    bool playWithAI = false;
    bool hotseat = false;
    /// The bootstrap creates the master-server panel when set.
    bool useNetwork = false;
    /// Shown until the layers check out; the bootstrap destroys it then.
    Engine::Ref<Engine::SceneObject> layerHelp;
    std::string avatarURL;

    /// Creates the master-server panel under the controller's object when `useNetwork` is set.
    void OnStart();
    /// Sets `isPaused` and the game time scale (0 pausing, 1 otherwise).
    void Pause(bool pause);

    /// Links the controller for the 3D controls (the object's MenuControllerLoader, added after it,
    /// then finds it).
    void Awake() override;
    /// Unlinks the controller when it is the linked one.
    void OnDestroy() override;
};

}  // namespace Game
