// pool_bench, physics: one fixed step with 16 moving balls, a quiet table's step against one plain
// Bullet step, a break to rest against plain Bullet at 1/480 s, and the aim's sphere cast.
#include <benchmark/benchmark.h>

#include <cmath>

#include "BreakScene.h"
#include "PlainBulletBreak.h"
#include "engine/core/Layers.h"

namespace PhysicsBench {
namespace {

using Engine::Layers;

void SetSpeeds(Table& t, float fastest) {
    for (size_t i = 0; i < t.balls.size(); ++i) {
        const float a = 0.7f * static_cast<float>(i);
        const float speed = fastest * static_cast<float>(i + 1) / static_cast<float>(t.balls.size());
        t.balls[i]->SetVelocity(glm::vec3(std::cos(a), 0.f, std::sin(a)) * speed);
    }
}

/// One fixed step of the world with 16 moving balls; the fastest at range(0) units per second.
void BM_FixedStep16Moving(benchmark::State& state) {
    Table t = MakeTable(true, false);
    const float fastest = static_cast<float>(state.range(0));
    SetSpeeds(t, fastest);
    long internal = 0;
    long steps = 0;
    for (auto _ : state) {
        t.world->Step(kStep);
        internal += t.world->lastSubStepCount();
        if (++steps % 25 == 0) {  // keep them moving at the same speeds
            state.PauseTiming();
            SetSpeeds(t, fastest);
            state.ResumeTiming();
        }
    }
    state.counters["bullet_steps_per_fixed_step"] =
        static_cast<double>(internal) / static_cast<double>(steps);
}
BENCHMARK(BM_FixedStep16Moving)->Arg(85)->Arg(40)->Arg(8)->Unit(benchmark::kMicrosecond);

/// A quiet table (no ball faster than a tenth of the top speed) in plain Bullet: one stepSimulation.
void BM_PlainBulletOneStep16Moving(benchmark::State& state) {
    PlainBulletBreak plain;
    const float speed = static_cast<float>(state.range(0));
    plain.SetVelocities(speed);
    long steps = 0;
    for (auto _ : state) {
        plain.Step();
        if (++steps % 25 == 0) {
            state.PauseTiming();
            plain.SetVelocities(speed);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_PlainBulletOneStep16Moving)->Arg(8)->Unit(benchmark::kMicrosecond);

/// The break: the cue ball at top speed into the rack, from the stroke until every ball is slower
/// than kRestSpeed (0.1 units per second) or 20 s of game time. range(0) = 1 adds the game's
/// slow-ball damping; range(1) = 1 includes the cloth collider.
void BM_BreakToRest(benchmark::State& state) {
    double gameSeconds = 0.0;
    long internal = 0;
    long fixedSteps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Table t = MakeTable(true, state.range(0) != 0, state.range(1) != 0);
        t.balls[0]->SetVelocity({kTopSpeed, 0.f, 0.f});
        state.ResumeTiming();
        int steps = 0;
        do {
            t.host->Step(1, kStep);
            internal += t.world->lastSubStepCount();
            ++steps;
        } while (steps < 2000 && !t.AllSlowerThan(kRestSpeed));
        fixedSteps += steps;
        gameSeconds += steps * static_cast<double>(kStep);
        state.PauseTiming();
        t.host.reset();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["game_s"] = gameSeconds / n;
    state.counters["fixed_steps"] = static_cast<double>(fixedSteps) / n;
    state.counters["bullet_steps"] = static_cast<double>(internal) / n;
}
BENCHMARK(BM_BreakToRest)
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 0})
    ->ArgNames({"game_damping", "cloth"})
    ->Unit(benchmark::kMillisecond);

/// The baselines: the same break on plain Bullet, no game logic, the same rest test (every ball slower
/// than kRestSpeed). BM_PlainBulletBreak480 is plain Bullet as a new user sets it up (1/480 s steps,
/// the general sphere-box test, the gyroscopic term, forced bounding-box updates, Bullet's sleep rule
/// and product combine): slow mostly because of that setup. BM_PlainBulletBreakSameRule is the fair
/// one: configured like the engine's world and stepped by its rule (half a radius per internal step),
/// the same scene, materials and combine rule (see PlainBulletBreak.h).
void PlainBreak(benchmark::State& state, PlainBulletBreak::Setup setup) {
    double gameSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto plain = std::make_unique<PlainBulletBreak>(setup);
        state.ResumeTiming();
        const int limit = static_cast<int>(20.0 / plain->StepSeconds());
        int steps = 0;
        do {
            plain->Step();
            ++steps;
        } while (steps < limit && !plain->AllSlowerThan(kRestSpeed));
        gameSeconds += steps * plain->StepSeconds();
        state.PauseTiming();
        plain.reset();
        state.ResumeTiming();
    }
    state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
}
void BM_PlainBulletBreak480(benchmark::State& state) {
    PlainBreak(state, PlainBulletBreak::Setup::Default480);
}
BENCHMARK(BM_PlainBulletBreak480)->Unit(benchmark::kMillisecond);
void BM_PlainBulletBreakSameRule(benchmark::State& state) {
    PlainBreak(state, PlainBulletBreak::Setup::SameRule);
}
BENCHMARK(BM_PlainBulletBreakSameRule)->Unit(benchmark::kMillisecond);

/// The aim's cast: a ball-sized sphere from the cue ball against Wall|Ball, over resting balls
/// (trigger colliders) and the cushions.
void BM_SphereCast(benchmark::State& state) {
    Table t = MakeTable(false, false);
    const unsigned mask = (1u << Layers::Wall) | (1u << Layers::Ball);
    const glm::vec3 from = RackPositions()[0];
    int i = 0;
    int hits = 0;
    for (auto _ : state) {
        const float a = 0.02f * static_cast<float>(i++ % 64) - 0.64f;
        auto hit = t.world->SphereCast(from, kRadius, {std::cos(a), 0.f, std::sin(a)}, 1000.f, mask);
        hits += hit.has_value();
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit_rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SphereCast)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace PhysicsBench
