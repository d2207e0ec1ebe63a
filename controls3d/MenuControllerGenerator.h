#pragma once
// MenuControllerGenerator: sits in the scene that holds the table. Its first wake in a run performs
// the one-time bootstrap of table play: the layer check, the physics settings and the layer matrix,
// the global controller "Controller" (kept across scene loads), the first-start and touch-screen flags.
// Later wakes only re-activate the controller's master-server panel. Main thread only.
#include <functional>
#include <string>

#include "controls3d/MenuController.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace Game {

/// The values the controller object is made with (what the original kept as its object template).
struct MenuControllerTemplate {
    bool useNetwork = false;
    bool playWithAI = false;
    bool hotseat = false;
    bool isTouchScreen = false;  ///< kept when the layer check fails
};

class MenuControllerGenerator : public Engine::Component {
public:
    /// The one live controller; empty until the first bootstrap, then the same for the rest of the run.
    static MenuController* controller() { return s_Controller.Get(); }

    MenuControllerTemplate controllerPrefab;
    /// A help object shown while the layers are missing; destroyed once they check out.
    Engine::Ref<Engine::SceneObject> layerHelp;

    /// Each of the six table layers names a layer above 0.
    static bool CheckLayers();
    /// The engine's physics settings for the table and the layer collision matrix.
    static void SetPhysics(Engine::Engine& engine);
    /// Scenes the game can load (stands in for the build's scene list); the bootstrap needs 3.
    static std::function<int()>& SceneCount();

    void Awake() override;

    /// Forgets the controller (test fixtures; the object itself goes with its engine).
    static void ResetForTests() { s_Controller = nullptr; }

private:
    static inline Engine::Ref<MenuController> s_Controller;
};

}  // namespace Game
