// One engine frame of the arcade level at 1280x720 through the offscreen driver: the table with the play
// HUD over it (top bar, power arm, ruler, spin button) and the effects window. Compare with
// BM_TableFrameEngineStep, the same table without any interface, in the same run. CPU time of the
// whole process, so the software rasteriser's threads count with the frame.
#include <memory>

#include <benchmark/benchmark.h>

#include "data/DataMgr.h"
#include "engine/core/HeadlessHost.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/GfxModule.h"
#include "framework/Singleton/SingletonRegistry.h"
#include "screens/play/GamePlaySingleWindow.h"
#include "screens/play/NumEffWindow.h"
#include "screens/play/PlayTemplates.h"
#include "table/TableDescription.h"
#include "table/TableLook.h"
#include "ui/Core/UIManager.h"
#include "ui/UIFramework.h"

namespace {

void BM_ArcadeHudFrameEngineStep(benchmark::State& state) {
    // Each repetition runs a fresh engine: the process-wide managers start over with it.
    Game::SingletonRegistry::ResetAllForTests();
    Engine::HeadlessHost host;
    Engine::GfxOptions options;
    options.window.width = 1280;
    options.window.height = 720;
    auto& gfx = host.engine().AddModule<Engine::GfxModule>(options);
    auto description = Game::TableDescription::Load(POOL_TABLE_JSON);
    if (!gfx.ready() || !description) {
        state.SkipWithError("no GL context or table description");
        return;
    }
    Game::TableLook::Build(host.engine(), *description);
    Game::UI::UIFramework::Install();
    Game::Screens::PlayTemplates::Register();
    auto level = std::make_shared<Game::LevelInfo>();
    level->id = 10004;
    level->balls =
        std::vector<Game::BallInfo>{{0, 0, 0.f, 0.f}, {1, 1, 0.f, 0.f}, {1, 2, 0.f, 0.f}, {2, 8, 0.f, 0.f}};
    Game::DataMgr::Instance()->SetGameLevelInfo(level);
    auto* manager = Game::UI::UIManager::Instance();
    manager->ShowWindow<Game::Screens::GamePlaySingleWindow>();
    manager->ShowWindow<Game::Screens::NumEffWindow>();
    host.Step(3);  // uploads meshes, textures and the glyphs of the labels
    glFinish();
    for (auto _ : state) {
        host.Step();
        glFinish();
    }
    host.engine().Shutdown();
    Game::SingletonRegistry::ResetAllForTests();
}
BENCHMARK(BM_ArcadeHudFrameEngineStep)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()  // the rasteriser's threads too
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
