#include "app/SampleScenes.h"

namespace App {
namespace {
// Function-local so that registrars in other files may run first during static initialisation.
std::map<std::string, SampleSceneBuilder>& Registry() {
    static std::map<std::string, SampleSceneBuilder> registry;
    return registry;
}
}  // namespace

void RegisterSampleScene(std::string name, SampleSceneBuilder builder) {
    Registry()[std::move(name)] = std::move(builder);
}

const std::map<std::string, SampleSceneBuilder>& SampleScenes() {
    return Registry();
}

bool IsSampleScene(const std::string& name) {
    return Registry().count(name) > 0;
}

}  // namespace App
