/*
 * Hands the camera of its own object to the controller at wake; without a controller it does
 * nothing.
 */
#include "controls3d/GuiCamera.h"

#include "controls3d/MenuControllerLink.h"
#include "engine/core/SceneObject.h"
#include "engine/gfx/Camera.h"

namespace Game {

void GuiCamera::Awake() {
    if (MenuControllerFields* controller = MenuControllerLink::controller())
        controller->guiCamera = sceneObject().GetComponent<Engine::Camera>();
}

}  // namespace Game
