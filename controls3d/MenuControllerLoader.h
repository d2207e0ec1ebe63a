#pragma once
// MenuControllerLoader: the global controller's own level loader. It lives on the controller's object
// (kept across scene loads) and works on the controller's loader fields: a load shows the preloader's
// splash and the loader camera, passes through the loader scene (which releases unused assets and then
// loads the target) and, once the target is active, hands the screen back to the GUI camera. It also
// makes in-scene dispatchers from templates for the GUI camera. No flow of the game starts a load.
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace Engine {
class Template;
}

namespace Game {

class Menu;

class MenuControllerLoader : public Engine::Component {
public:
    /// Loads the scene by name through the loader scene.
    void LoadLevel(const std::string& levelName);
    /// Loads the scene by build index through the loader scene.
    void LoadLevel(int levelNumber);

    /// The dispatcher template at a resource path of the package, made for the GUI camera; nullptr when
    /// there is none, the template carries no dispatcher, or the path leaves the package.
    Menu* CreatedMenuFromResources(std::string_view path);
    /// An instance of the template whose dispatcher uses the controller's GUI camera, under that camera
    /// when it exists; nullptr when the instance has no dispatcher.
    Menu* CreatedMenu(const Engine::Template& menuTemplate);

    /// Once when added: the controller's preloader learns its controller.
    void Awake() override;
    const Engine::MethodTable& Methods() const override;

    /// A load, from the splash to the target scene (a routine).
    Engine::Routine Load();
    /// Waits for the loader scene, then for the target; swaps the cameras back.
    Engine::Routine UpdateLoader();
    /// Every frame until the load is complete, then the master-server panel is activated.
    Engine::Routine WaitAndActivateMasterServerGUI();
};

}  // namespace Game
