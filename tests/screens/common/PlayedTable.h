#pragma once
// The shipped table as a game plays on it, under the screens: the real controller (the referee in
// versus play) and the real listener of the mode; versus strokes are told to the referee as the pockets
// and contacts report them (no physics), so its judging makes the records the screens are given.
#include <optional>
#include <vector>

#include "controls3d/MenuControllerGenerator.h"
#include "data/DataMgr.h"
#include "data/GlobalData.h"
#include "data/LevelInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "match/GameListener.h"
#include "table/BallController.h"
#include "table/CueControlPVP.h"
#include "table/CueControllerData.h"
#include "table/CueInit.h"
#include "table/CuePVPData.h"
#include "table/TableBuilder.h"

namespace ScreensTest {

class PlayedTable {
public:
    /// Builds the table with `balls` (kind, id, x, z) as layout `levelId` with its cues and seconds,
    /// starts the game in `mode` through its listener.
    PlayedTable(Engine::Engine& engine, GameMode mode, std::vector<Game::BallInfo> balls, int levelId = 90001,
                int cues = 0, int seconds = 0) {
        if (!engine.GetModule<Engine::PhysicsWorld>()) engine.AddModule<Engine::PhysicsWorld>();
        Game::MenuControllerGenerator::SceneCount() = [] { return 3; };
        table = Game::TableBuilder::BuildShipped(engine);
        auto layout = std::make_shared<Game::LevelInfo>();
        layout->id = levelId;
        layout->CueNumber = cues;
        layout->Cuetime = seconds;
        layout->balls = std::move(balls);
        Game::DataMgr::Instance()->SetGameLevelInfo(layout);
        Game::GlobalData::playMode = mode;
        listener = Game::GameListener::Create(&engine.CreateObject("GameScene"), mode);
        if (listener) listener->StartGame();
    }
    ~PlayedTable() { Game::MenuControllerGenerator::ResetForTests(); }

    /// Takes the table and its listener off the scene (destroyed at the end of the frame).
    void Dispose(Engine::Engine& engine) {
        if (table) {
            Engine::SceneObject* start = table->init ? &table->init->sceneObject() : nullptr;
            for (Engine::SceneObject* go : {table->look.table, table->look.ballsParent,
                                            table->look.shadowsParent, table->cueRoot, start})
                if (go) engine.Destroy(go);
        }
        if (listener) engine.Destroy(&listener->sceneObject());
        table.reset();
        listener = nullptr;
    }

    /// Plays the match to its end from the table's start: player 1 takes the solids with ball 1, then
    /// pots the black as his target (he wins) or pots the black at once, before it is his (he loses).
    /// Needs cue ball 0, solid 1, the black and one stripe on the table.
    void PlayToEnd(bool localWins) {
        Data().isFirsTime = false;  // the break is behind
        if (localWins) Stroke(1, {1});
        Stroke(8, {8});
    }

    /// The referee, once the table has started (a frame after the construction).
    Game::CueControlPVP* Referee() const {
        return table ? dynamic_cast<Game::CueControlPVP*>(table->cueRoot->GetComponent<Game::CueController>())
                     : nullptr;
    }
    Game::CueControllerData& Data() const { return *table->data; }
    Game::BallController* Ball(int id) const {
        for (Game::BallController* b : Data().startBallControllers)
            if (b->id == id) return b;
        return nullptr;
    }

    /// One judged stroke of the player at the table: it first touches `firstHit`, touches a cushion,
    /// and pockets `potted` in that order.
    void Stroke(int firstHit, std::vector<int> potted) {
        Game::CueControlPVP* referee = Referee();
        Game::CuePVPData* pvp = referee->PVPData();
        pvp->moveBall = false;
        Data().CountcuePlayTime = false;
        referee->OnBallHitEnter(Ball(0), "Ball", Ball(firstHit));
        referee->OnBallHitEnter(Ball(firstHit), "Wall", nullptr);
        for (int id : potted) {
            Ball(id)->ballIsOut = true;
            Ball(id)->OnCheckHolle();
            referee->BallInHoleCallBack(Ball(id), 1);
            if (id == 8) Data().isBlackInHole = true;
        }
        referee->OnRoundMoment();
    }

    std::optional<Game::PlayTable> table;
    Game::GameListener* listener = nullptr;
};

}  // namespace ScreensTest
