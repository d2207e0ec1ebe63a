#pragma once
// What the 3D controls read and write on the global table controller: the cue-input flag that the
// circular pad clears while it is held, the first-start and pause flags, the GUI camera, and the state
// of the controller's own level loader. The fields carry the controller's names, so the controls can
// address the controller itself through this alias once it is linked in; until then a test or a
// sample installs a plain instance with SetController.
//
// Main thread only. The controls never own the controller: a null controller means table play is not
// ready (buttons and sliders then behave as on a first start).
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/gfx/Camera.h"
#include "framework/Core/Event.h"

namespace Game {

class Preloader;

class MenuControllerFields {
public:
    virtual ~MenuControllerFields() = default;

    bool canRotateCue = true;         ///< the cue may turn towards a touched point
    bool IsFirstTimeStarted = false;  ///< first run of the installation: persisted states are not restored
    bool isPaused = false;            ///< the input dispatchers do nothing while set
    Engine::Ref<Engine::Camera> guiCamera;  ///< registered by GuiCamera

    // ---- the controller's level loader ----
    Game::Event<MenuControllerFields&> OnLoadLevel;  ///< raised when a level load starts
    Engine::Ref<Preloader> preloader;
    std::string loader = "Loader";  ///< name of the loader scene
    std::string levelName;
    int levelNumber = -1;
    Engine::Ref<Engine::Camera> loaderCamera;
    bool LoaderIsDoneUnload = false;
    float progress = 0.f;
    bool loadIsComplite = false;
    Engine::Ref<Engine::SceneObject> masterServerGUI;
};

namespace MenuControllerLink {
/// The live controller, or nullptr before the table bootstrap made one (or once it is destroyed).
MenuControllerFields* controller();
/// Installs (or, with nullptr, removes) the controller the controls see. With a life token (an engine
/// component's Token()) the link reports nothing once that object is destroyed.
void SetController(MenuControllerFields* controller, std::shared_ptr<Engine::LifeToken> token = {});
}  // namespace MenuControllerLink

}  // namespace Game
