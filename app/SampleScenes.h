#pragma once
// Sample scenes of the launcher (`pool --scene NAME`): small scenes that show one part of the engine or
// the game on its own. A sample registers itself from its own source file:
//
//     static App::SampleSceneRegistrar registrar("widgets", &BuildWidgetsScene);
//
// In a sample scene, Escape quits the launcher.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Engine.h"

namespace App {

using SampleSceneBuilder = std::function<void(Engine::Engine&)>;

/// Adds (or replaces) the sample scene `name`.
void RegisterSampleScene(std::string name, SampleSceneBuilder builder);
/// Every registered sample scene by name.
const std::map<std::string, SampleSceneBuilder>& SampleScenes();
bool IsSampleScene(const std::string& name);

/// Registers a sample scene during static initialisation of the launcher.
struct SampleSceneRegistrar {
    SampleSceneRegistrar(std::string name, SampleSceneBuilder builder) {
        RegisterSampleScene(std::move(name), std::move(builder));
    }
};

}  // namespace App
