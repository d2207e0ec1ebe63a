#pragma once
// Loader: the component of the loader scene. At start it lets the assets that nothing uses any more go,
// reports the first fifth of the load to the controller's preloader meanwhile, and then loads the level
// the controller asked for (by name, else by build index).
#include "engine/core/Component.h"

namespace Engine {
class Engine;
}

namespace Game {

class Loader : public Engine::Component {
public:
    /// The engine's pending release of unused assets. Assets here are freed as soon as their last user
    /// lets go, so the release has nothing left to do and completes in the frame after it begins.
    struct UnloadUnusedAssets {
        long beganInFrame = 0;
        bool isDone() const;
        float progress() const { return isDone() ? 1.f : 0.f; }
    };
    UnloadUnusedAssets unloadUnusedAssets;

    /// Registers the scene "Loader" (one object carrying a Loader) with the engine.
    static void RegisterScene(Engine::Engine& engine);

    void Start() override;
    const Engine::MethodTable& Methods() const override;

private:
    Engine::Routine StartRoutine();
    /// Every frame: the preloader gets 0.2 times the release's progress.
    Engine::Routine UpdateLoader();
};

}  // namespace Game
