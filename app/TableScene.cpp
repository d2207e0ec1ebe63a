// Sample scene "table": the pool table as the game shows it, built from the package's table description.
#include "app/SampleScenes.h"
#include "app/TableDescription.h"
#include "app/TableLook.h"
#include "engine/core/Log.h"

namespace App {
namespace {

void BuildTableScene(Engine::Engine& engine) {
    auto description = TableDescription::Load(TableDescription::DefaultPath());
    if (!description) {
        Engine::Log::Error("TableScene: no table description; the scene stays empty");
        return;
    }
    TableLook::Build(engine, *description);
}

const SampleSceneRegistrar kRegistrar("table", &BuildTableScene);

}  // namespace
}  // namespace App
