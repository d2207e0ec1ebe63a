#include "controls3d/MenuController.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Preferences.h"

namespace Game {

void MenuController::Awake() {
    MenuControllerLink::SetController(this, Token());
    avatarURL = Engine::Preferences::GetString("PoolGameAvatarURL", "");
}

void MenuController::OnDestroy() {
    if (MenuControllerLink::controller() == this) MenuControllerLink::SetController(nullptr);
}

void MenuController::OnStart() {
    if (!useNetwork) return;
    // The panel carries no behaviour of its own; it only marks where the network lobby would sit.
    Engine::SceneObject& panel = sceneObject().engine().CreateObject("MasterServerGUI", &sceneObject());
    masterServerGUI = &panel;
}

void MenuController::Pause(bool pause) {
    isPaused = pause;
    sceneObject().engine().time().timeScale = pause ? 0.f : 1.f;
}

}  // namespace Game
