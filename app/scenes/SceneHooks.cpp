/*
 * Holds the one process-wide set of hooks, empty at first use.
 */
#include "app/scenes/SceneHooks.h"

namespace Game::Scene {

SceneHooks& SceneHooks::Get() {
    static SceneHooks hooks;
    return hooks;
}

void SceneHooks::ResetForTests() {
    Get() = SceneHooks{};
}

}  // namespace Game::Scene
