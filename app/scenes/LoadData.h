#pragma once
// A developer's starter that opens one level directly, without the start-up scene and the lobby: the
// profile and the layouts come up as at start-up, then the level named by the preference "RunEditLevel"
// is played. The tutorial is switched off for such a run. No scene of the shipped game carries it.
// Main thread.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Game::_Editor {

class _LoadData final : public Engine::Component {
public:
    /// Called instead of starting the game scene when no layout has the level's id (the launcher
    /// refuses the run); unset, such a run logs the error and stays where it is.
    std::function<void(int levelId)> onUnknownLevel;

    /// Once, before its first frame: brings the profile and the layouts up, then waits for them.
    void Start() override;

private:
    /// Each frame until the profile and the layouts are ready; then the level and the game scene.
    Engine::Routine WaitAndPlay();
};

}  // namespace Game::_Editor
