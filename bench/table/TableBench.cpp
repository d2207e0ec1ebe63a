// pool_bench, table play: the real table scene with all its game logic (ball damping and filters,
// contacts and their sounds, pockets, cushion checks, the rest test and the round cycle).
//  - BM_GameBreakToRest: a full-power break of the 8-ball rack, from the stroke until the next round
//    may be aimed (CPU time).
//  - BM_GameFixedStepDuringBreak: one engine frame holding one fixed step, during the first half
//    second after the cue ball meets the rack.
//  - BM_TableBuildAfterFirst: the play table built on a fresh engine once the process has built one
//    (CPU time: what a versus match's start spends on it).
//  - BM_GameTableFrame: one frame of the play table with the cue and the aim picture at 1280x720
//    through the offscreen driver (wall time: the software rasteriser draws on other threads).
#include <benchmark/benchmark.h>

#include <memory>

#include "controls3d/MenuControllerGenerator.h"
#include "data/DataMgr.h"
#include "engine/core/HeadlessHost.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/GfxModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/Singleton/SingletonRegistry.h"
#include "table/CueControllerData.h"
#include "table/CueInit.h"
#include "table/GameResponse.h"
#include "table/TableBuilder.h"

namespace {

const Game::TableDescription& Description() {
    static const Game::TableDescription d = *Game::TableDescription::Load(POOL_TABLE_JSON);
    return d;
}

/// The 8-ball rack with the cue ball on the head spot, as a level record.
Game::LevelInfoPtr Rack() {
    const Game::TableDescription& d = Description();
    auto level = std::make_shared<Game::LevelInfo>();
    level->id = 90001;
    level->CueRound = 1;
    level->balls.emplace();
    level->balls->push_back({0, 0, d.cueBallSpot.x, d.cueBallSpot.z});
    const auto rack = Game::TableLook::RackPositions(d);
    const auto& order = Game::TableLook::RackOrder();
    for (size_t i = 0; i < rack.size(); ++i) {
        const int id = order[i];
        level->balls->push_back({id == 8 ? 2 : id < 8 ? 1 : -1, id, rack[i].x, rack[i].z});
    }
    return level;
}

/// The play table on its own engine, started from the rack and ready to aim.
struct GameTable {
    std::unique_ptr<Engine::HeadlessHost> host;
    Engine::GfxModule* gfx = nullptr;
    Game::CueControllerData* data = nullptr;
    Game::GameResponse* facade = nullptr;
    bool ok = false;

    explicit GameTable(bool graphics) {
        Game::SingletonRegistry::ResetAllForTests();
        Game::MenuControllerGenerator::ResetForTests();
        Game::MenuControllerGenerator::SceneCount() = [] { return 3; };
        host = std::make_unique<Engine::HeadlessHost>(0.01f);
        host->engine().AddModule<Engine::PhysicsWorld>();
        if (graphics) {
            Engine::GfxOptions options;
            options.window.width = 1280;
            options.window.height = 720;
            gfx = &host->engine().AddModule<Engine::GfxModule>(options);
            if (!gfx->ready()) return;
        }
        facade = Game::GameResponse::Instance();
        auto table = Game::TableBuilder::Build(host->engine(), Description());
        if (!table) return;
        Game::DataMgr::Instance()->SetGameLevelInfo(Rack());
        table->init->StartGame(GameMode::PlayAlone);
        data = table->data;
        host->Step(3, 0.01);
        ok = data->ballsIsCreated;
    }
    ~GameTable() {
        host->engine().Shutdown();
        host.reset();
        Game::SingletonRegistry::ResetAllForTests();
        Game::MenuControllerGenerator::ResetForTests();
    }
    void Frame() { host->Step(1, 0.01); }
    /// A full-power stroke straight at the rack's apex.
    bool Break() {
        facade->SetCueForward({1.f, 0.f, 0.f});
        facade->MoveCue(1.f);
        Frame();
        return facade->ShotCue();
    }
    bool Aimable() const {
        return data->allIsSleeping && !data->shotingInProgress && data->IsCueComponentShow;
    }
};

void BM_GameBreakToRest(benchmark::State& state) {
    double frames = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto table = std::make_unique<GameTable>(false);
        if (!table->ok || !table->Break()) {
            state.SkipWithError("the table did not start");
            return;
        }
        state.ResumeTiming();
        int n = 0;
        do {
            table->Frame();
            ++n;
        } while (n < 5000 && !table->Aimable());
        frames += n;
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
    state.counters["game_s"] = frames * 0.01 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GameBreakToRest)->Unit(benchmark::kMillisecond);

void BM_GameFixedStepDuringBreak(benchmark::State& state) {
    std::unique_ptr<GameTable> table;
    int since = 1000;
    auto restart = [&] {
        table = std::make_unique<GameTable>(false);
        if (!table->ok || !table->Break()) return false;
        while (!table->data->inRoundFirstTouch) table->Frame();
        since = 0;
        return true;
    };
    for (auto _ : state) {
        if (since >= 50) {
            state.PauseTiming();
            if (!restart()) {
                state.SkipWithError("the table did not start");
                return;
            }
            state.ResumeTiming();
        }
        table->Frame();
        ++since;
    }
}
BENCHMARK(BM_GameFixedStepDuringBreak)->Unit(benchmark::kMicrosecond);

void BM_TableBuildAfterFirst(benchmark::State& state) {
    // Each build gets a fresh engine and fresh process-wide managers, as a new match does.
    auto build = [] {
        Game::SingletonRegistry::ResetAllForTests();
        Game::MenuControllerGenerator::ResetForTests();
        Game::MenuControllerGenerator::SceneCount() = [] { return 3; };
        auto host = std::make_unique<Engine::HeadlessHost>(0.01f);
        host->engine().AddModule<Engine::PhysicsWorld>();
        return host;
    };
    auto finish = [](std::unique_ptr<Engine::HeadlessHost>& host) {
        host->engine().Shutdown();
        host.reset();
        Game::SingletonRegistry::ResetAllForTests();
        Game::MenuControllerGenerator::ResetForTests();
    };
    {
        auto first = build();
        const bool built = Game::TableBuilder::Build(first->engine(), Description()).has_value();
        finish(first);
        if (!built) {
            state.SkipWithError("the table was refused");
            return;
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto host = build();
        state.ResumeTiming();
        benchmark::DoNotOptimize(Game::TableBuilder::Build(host->engine(), Description()));
        state.PauseTiming();
        finish(host);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TableBuildAfterFirst)->Unit(benchmark::kMillisecond);

void BM_GameTableFrame(benchmark::State& state) {
    GameTable table(true);
    if (!table.ok) {
        state.SkipWithError("no GL context or no table");
        return;
    }
    table.Frame();  // uploads meshes and textures
    glFinish();
    for (auto _ : state) {
        table.Frame();
        glFinish();  // count the rasteriser's work, not just its submission
    }
}
BENCHMARK(BM_GameTableFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
