// pool_bench, table: one decision of the computer opponent (the candidate search with its two sphere
// casts per pair, and the fallback) on the shipped table: at the break, where nearly every pair is
// blocked and the whole list is searched, and in a mid-game position with the groups assigned.
// Goal: at most 1 ms of CPU each.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "controls3d/MenuControllerGenerator.h"
#include "data/DataInfoManager.h"
#include "data/DataMgr.h"
#include "engine/core/HeadlessHost.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/Singleton/SingletonRegistry.h"
#include "table/CueAI.h"
#include "table/CueControlPVP.h"
#include "table/CueControllerData.h"
#include "table/CueInit.h"
#include "table/CuePlayer.h"
#include "table/TableBuilder.h"

namespace TableBench {
namespace {

const std::string kSource = POOL_BENCH_SOURCE_DIR;

/// The shipped versus table started from a layout, two people at the table (no computer routine).
struct VersusTable {
    explicit VersusTable(const Game::LevelInfoPtr& layout) {
        Game::SingletonRegistry::ResetAllForTests();
        host = std::make_unique<Engine::HeadlessHost>(0.01f);
        host->engine().AddModule<Engine::PhysicsWorld>();
        Game::MenuControllerGenerator::SceneCount() = [] { return 3; };
        auto d = Game::TableDescription::Load(kSource + "/content/table/table.json");
        auto built = Game::TableBuilder::Build(host->engine(), *d);
        Game::DataMgr::Instance()->SetGameLevelInfo(layout);
        built->init->StartGame(GameMode::PlayWithPlayer);
        referee = built->cueRoot->GetComponent<Game::CueControlPVP>();
        host->Step(3, 0.01);
    }
    ~VersusTable() {
        host->engine().Shutdown();
        host.reset();
        Game::SingletonRegistry::ResetAllForTests();
    }
    Game::CueAI& AI() { return *referee->PVPData()->Player(1)->cueAI; }

    std::unique_ptr<Engine::HeadlessHost> host;
    Game::CueControlPVP* referee = nullptr;
};

Game::LevelInfoPtr ShippedBreak() {
    std::ifstream file(kSource + "/content/data/level.json", std::ios::binary);
    Game::DataInfoManager layouts;
    layouts.ParseData({std::istreambuf_iterator<char>(file), {}});
    return layouts.GetLevelData(Game::CueControlPVP::kVersusTable, false);
}

void Decide(benchmark::State& state, VersusTable& table) {
    int chosen = 0;
    for (auto _ : state) chosen += table.AI().Decide() ? 1 : 0;
    state.counters["pair_found"] = table.AI().targetBallController ? 1 : 0;
    benchmark::DoNotOptimize(chosen);
}

void BM_ComputerDecisionAtTheBreak(benchmark::State& state) {
    VersusTable table(ShippedBreak());
    Decide(state, table);
}
BENCHMARK(BM_ComputerDecisionAtTheBreak)->Unit(benchmark::kMicrosecond);

void BM_ComputerDecisionMidGame(benchmark::State& state) {
    // Four solids, three stripes and the black spread over the table; player 1 has the stripes, so
    // the search walks his group before it finds a pair.
    auto layout = std::make_shared<Game::LevelInfo>();
    layout->id = Game::CueControlPVP::kVersusTable;
    layout->CueRound = 1;
    layout->balls = std::vector<Game::BallInfo>{
        {0, 0, -4.f, -1.f}, {1, 2, -10.f, 5.f},   {1, 4, -2.f, 4.f},   {1, 5, 6.f, -3.f},   {1, 7, 11.f, 2.f},
        {2, 8, 2.f, 0.5f},  {-1, 10, -8.f, -4.f}, {-1, 12, 9.f, 5.5f}, {-1, 15, 13.f, -6.f}};
    VersusTable table(layout);
    Game::CueControlPVP::BallList high{table.referee->cueControllerData->ballControllers.back()};
    table.referee->CheckBallGroup(nullptr, &high);
    Decide(state, table);
}
BENCHMARK(BM_ComputerDecisionMidGame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace TableBench
