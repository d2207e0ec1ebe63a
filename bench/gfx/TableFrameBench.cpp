// One frame of the table scene at 1280x720 through the offscreen driver (Mesa llvmpipe here).
#include <benchmark/benchmark.h>

#include "engine/core/HeadlessHost.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/GfxModule.h"
#include "table/TableDescription.h"
#include "table/TableLook.h"

namespace {

struct TableFixture {
    Engine::HeadlessHost host;
    Engine::GfxModule* gfx = nullptr;
    bool ok = false;

    explicit TableFixture(int samples) {
        Engine::GfxOptions options;
        options.samples = samples;
        options.window.width = 1280;
        options.window.height = 720;
        gfx = &host.engine().AddModule<Engine::GfxModule>(options);
        auto description = Game::TableDescription::Load(POOL_TABLE_JSON);
        ok = gfx->ready() && description.has_value();
        if (ok) Game::TableLook::Build(host.engine(), *description);
        host.Step(2);  // uploads meshes and textures
        glFinish();
    }
};

/// Argument: multisampling of the frame target (the launcher lets the module choose: 1 on llvmpipe).
void BM_TableFrameRender(benchmark::State& state) {
    TableFixture f(static_cast<int>(state.range(0)));
    if (!f.ok) {
        state.SkipWithError("no GL context or table description");
        return;
    }
    for (auto _ : state) {
        f.gfx->RenderFrame();
        glFinish();  // count the GPU (llvmpipe) work, not just its submission
    }
}
BENCHMARK(BM_TableFrameRender)
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

/// A whole engine frame with the launcher's choice of samples (1 on llvmpipe).
void BM_TableFrameEngineStep(benchmark::State& state) {
    TableFixture f(0);
    if (!f.ok) {
        state.SkipWithError("no GL context or table description");
        return;
    }
    for (auto _ : state) {
        f.host.Step();
        glFinish();
    }
}
BENCHMARK(BM_TableFrameEngineStep)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

namespace {

/// The fixed cost of a frame: clear, resolve, copy to the window and swap, with nothing drawn.
void BM_EmptyFrame(benchmark::State& state) {
    Engine::HeadlessHost host;
    Engine::GfxOptions options;
    options.window.width = 1280;
    options.window.height = 720;
    options.samples = static_cast<int>(state.range(0));
    auto& gfx = host.engine().AddModule<Engine::GfxModule>(options);
    if (!gfx.ready()) {
        state.SkipWithError("no GL context");
        return;
    }
    for (auto _ : state) {
        gfx.RenderFrame();
        glFinish();
    }
}
BENCHMARK(BM_EmptyFrame)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
