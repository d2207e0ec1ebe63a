// Sample scene "table": the pool table as the game shows it, racked and still, built from the package's
// table description.
#include "app/SampleScenes.h"
#include "engine/core/Log.h"
#include "table/TableDescription.h"
#include "table/TableLook.h"

namespace App {
namespace {

void BuildTableScene(Engine::Engine& engine) {
    auto description = Game::TableDescription::Load(Game::TableDescription::DefaultPath());
    if (!description) {
        Engine::Log::Error("TableScene: no table description; the scene stays empty");
        return;
    }
    Game::TableLook::Build(engine, *description);
}

const SampleSceneRegistrar kRegistrar("table", &BuildTableScene);

}  // namespace
}  // namespace App
