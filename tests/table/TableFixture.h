#pragma once
// A small play table built in code (a 20 x 10 cloth, four straight cushions, six pockets) on a headless
// engine with the physics world and a manual clock, one fixed step of 0.01 s per frame. The level
// record is set before the table starts; the facade's events are recorded in order with their frame.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls3d/MenuControllerGenerator.h"
#include "data/DataMgr.h"
#include "data/GameTableLink.h"
#include "data/GlobalData.h"
#include "engine/core/HeadlessHost.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "framework/Singleton/SingletonRegistry.h"
#include "table/BallController.h"
#include "table/BodyInitializer.h"
#include "table/CueController.h"
#include "table/CueControllerData.h"
#include "table/CueInit.h"
#include "table/GameResponse.h"
#include "table/TableBuilder.h"

namespace TableTest {

inline Game::TableDescription FixtureTable() {
    Game::TableDescription d;
    d.clothSize = {20.f, 10.f};
    d.bedSize = {21.6f, 11.6f};
    d.cueBallSpot = {-5.f, 0.f, 0.f};
    d.rackSpot = {5.f, 0.f, 0.f};
    d.centerPoint = {0.f, 0.f, 0.f};
    const float t = 0.8f, h = 0.7f;
    // Straight cushions between the pockets, noses on the cloth's edge, forward facing the centre.
    d.cushions = {
        {"Top", {0.f, 0.35f, 5.f + t / 2}, {18.f, h, t}, 180.f, {0.f, 0.f}, "CollideEdge #1"},
        {"Bottom", {0.f, 0.35f, -5.f - t / 2}, {18.f, h, t}, 0.f, {0.f, 0.f}, "CollideEdge #1"},
        {"Left", {-10.f - t / 2, 0.35f, 0.f}, {8.4f, h, t}, 90.f, {0.f, 0.f}, "CollideEdge #1"},
        {"Right", {10.f + t / 2, 0.35f, 0.f}, {8.4f, h, t}, -90.f, {0.f, 0.f}, "CollideEdge #1"},
    };
    int id = 1;
    for (float z : {5.2f, -5.2f})
        for (float x : {-10.2f, 0.f, 10.2f}) {
            Game::TablePocket p;
            p.id = id++;
            p.position = {x, 0.f, z};
            p.radius = 0.85f;
            p.dropPath = {{x, 0.35f, z}, {x, -0.5f, z * 1.05f}};
            d.pockets.push_back(p);
        }
    for (int i = 0; i < 16; ++i)
        d.balls.push_back({i, i == 0 ? 0 : i == 8 ? 2 : i < 8 ? 1 : -1, glm::vec3(0.9f), i});
    return d;
}

inline Game::LevelInfoPtr Layout(std::vector<Game::BallInfo> balls, int round = 1) {
    auto level = std::make_shared<Game::LevelInfo>();
    level->id = 10001;
    level->balls = std::move(balls);
    level->CueRound = round;
    return level;
}

class TableFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        host = std::make_unique<Engine::HeadlessHost>(0.01f);
        world = &engine().AddModule<Engine::PhysicsWorld>();
        Game::MenuControllerGenerator::SceneCount() = [] { return 3; };
        facade = Game::GameResponse::Instance();
        facade->OnGameInit += Record("OnGameInit");
        facade->OnStartRound += Game::Delegate<void(Game::GameRoundInfoPtr)>::FromCallable(
            [this](Game::GameRoundInfoPtr i) { Note("OnStartRound " + std::to_string(i->Round)); });
        facade->OnGameRound += Game::Delegate<void(Game::GameRoundInfoPtr)>::FromCallable(
            [this](Game::GameRoundInfoPtr i) { Note("OnGameRound " + std::to_string(i->Round)); });
        facade->OnBallInHole += Game::Delegate<void(Game::BallInHoleInfoPtr)>::FromCallable(
            [this](Game::BallInHoleInfoPtr i) { Note("OnBallInHole " + std::to_string(i->BallId)); });
        facade->EnableMoveCue += Record("EnableMoveCue");
        facade->DisableMoveCue += Record("DisableMoveCue");
        facade->OnDrawLineAndSphere += Game::Delegate<void(const Game::IBallAimData&)>::FromCallable(
            [this](const Game::IBallAimData&) { Note("OnDrawLineAndSphere"); });
    }
    void TearDown() override {
        host->engine().Shutdown();
        host.reset();
        Reset();
    }
    static void Reset() {
        Game::SingletonRegistry::ResetAllForTests();
        Game::GlobalData::ResetForTests();
        Game::GameTableLink::ResetForTests();
        Game::MenuControllerGenerator::ResetForTests();
        Game::GameResponse::OwnDeskQuery() = nullptr;
    }

    Game::Delegate<void()> Record(std::string name) {
        return Game::Delegate<void()>::FromCallable([this, name] { Note(name); });
    }
    void Note(const std::string& what) { events.push_back({frame, what}); }

    /// Builds the fixture table and starts it from `layout` in `mode`; runs the start (two fixed steps).
    void Start(const Game::LevelInfoPtr& layout, Game::TableDescription d = FixtureTable(),
               GameMode mode = GameMode::PlayAlone) {
        auto built = Game::TableBuilder::Build(engine(), d);
        ASSERT_TRUE(built.has_value());
        table = *built;
        Game::DataMgr::Instance()->SetGameLevelInfo(layout);
        table.init->StartGame(mode);
        controller = table.cueRoot->GetComponent<Game::CueController>();
        ASSERT_NE(controller, nullptr);
        Frames(3);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            host->Step(1, 0.01);
        }
    }
    Game::CueControllerData& data() { return *table.data; }
    Game::BallController* Ball(int id) {
        for (Game::BallController* b : data().startBallControllers)
            if (b->id == id) return b;
        return nullptr;
    }
    /// Aims along `dir` and strikes at `power` through the facade; true when the stroke started.
    bool Strike(const glm::vec3& dir, float power) {
        facade->SetCueForward(dir);
        facade->MoveCue(power);
        Frames(1);  // the cue is drawn back in the frame, as while the power arm is dragged
        return facade->ShotCue();
    }
    /// Runs frames until every ball rests and the next round may be aimed (at most `limit` frames).
    int RunToRest(int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            Frames(1);
            if (data().allIsSleeping && !data().shotingInProgress && data().IsCueComponentShow) return i + 1;
        }
        return -1;
    }
    Engine::Engine& engine() { return host->engine(); }

    std::unique_ptr<Engine::HeadlessHost> host;
    Engine::PhysicsWorld* world = nullptr;
    Game::GameResponse* facade = nullptr;
    Game::PlayTable table;
    Game::CueController* controller = nullptr;
    int frame = 0;
    std::vector<std::pair<int, std::string>> events;
};

}  // namespace TableTest
