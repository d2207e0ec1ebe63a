// One engine frame of the lobby at 1280x720 through the offscreen driver, reached as the player reaches
// it: the game's scenes from the entry screen (profile, tables, the entry waits) to the lobby with its
// windows. CPU time of the whole process, so the software rasteriser's threads count with the frame.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "app/GameScenes.h"
#include "data/DataMaster.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/HeadlessHost.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/GfxModule.h"
#include "engine/gfx/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/WebRequest.h"
#include "framework/Singleton/SingletonRegistry.h"

namespace {

void BM_LobbyFrameEngineStep(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "pool-bench-lobby-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary data folder");
        return;
    }
    Engine::Paths::SetPersistentDataPath(folder);
    Engine::Preferences::Reload();
    Game::SingletonRegistry::ResetAllForTests();
    {
        Engine::HeadlessHost host;
        Engine::Engine& engine = host.engine();
        engine.AddModule<Engine::Input>();
        engine.AddModule<Engine::PhysicsWorld>();
        engine.AddModule<Engine::AudioModule>();
        Engine::GfxOptions options;
        options.window.width = 1280;
        options.window.height = 720;
        auto& gfx = engine.AddModule<Engine::GfxModule>(options);
        if (!gfx.ready()) {
            state.SkipWithError("no GL context");
            return;
        }
        App::RegisterGameScenes(engine);
        engine.LoadSceneNow("Enter");
        for (int frame = 0; frame < 600 && engine.activeSceneName() != "Lobby"; ++frame) {
            if (auto* master = engine.FindObjectOfType<Game::DataMaster>(true)) master->WaitForReads();
            Engine::WebRequest::WaitForWorkers();
            host.Step();
        }
        if (engine.activeSceneName() != "Lobby") {
            state.SkipWithError("the lobby was not reached");
            return;
        }
        host.Step(30);  // the lobby's windows open and their glyphs and atlases are uploaded
        glFinish();
        for (auto _ : state) {
            host.Step();
            glFinish();  // count the rasteriser's work, not just its submission
        }
        engine.Shutdown();  // the quit save; its writer is joined with the engine
    }
    Game::SingletonRegistry::ResetAllForTests();
    Engine::Paths::SetPersistentDataPath("");
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_LobbyFrameEngineStep)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(60)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
