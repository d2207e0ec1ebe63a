// Sample scenes "versus_hud", "versus_win", "versus_lose" and "reward": the versus table against the
// computer as the match starter opens it, then the table facade raises what the 8-ball rules raise in
// play: the local player's turn with its clock running and both players' groups, or the match over (won
// or lost), or a bought reward. The versus HUD, its result window and the reward popup answer as in a
// real game. "try_again": arcade level 10004 lost, at the end of the lose chain.
#include <memory>

#include "app/SampleScenes.h"
#include "app/scenes/LoadData.h"
#include "data/GlobalData.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Preferences.h"
#include "match/GameHelper.h"
#include "match/GameListener.h"
#include "match/MatchHooks.h"
#include "screens/results/GetCoinWindow.h"
#include "table/GameResponse.h"

namespace App {
namespace {

/// Frames of play before the events: the table and the HUD have settled.
constexpr int kFramesBeforeEvent = 45;

enum class Moment { Turn, Won, Lost, Reward, TryAgain };

constexpr int kArcadeLevel = 10004;

class RaiseVersusEvents final : public Engine::Component {
public:
    Moment moment = Moment::Turn;

    void Update() override {
        if (m_Done || !Game::GameListener::Current()) return;
        if (++m_Frames < kFramesBeforeEvent) return;
        m_Done = true;
        Game::GameResponse* facade = Game::GameResponse::InstanceIfAlive();
        if (!facade) return;
        if (moment == Moment::TryAgain) {
            auto end = std::make_shared<Game::LevelEndInfo>();
            end->LevelId = kArcadeLevel;
            if (const auto& show = Game::MatchHooks::Get().showResultWindow)
                show("GameLoseTryAgainWindow", end);
            return;
        }
        auto round = std::make_shared<Game::GameRoundInfo>();
        round->currentID = 1;
        facade->OnStartRound.Invoke(round);
        facade->OnTimeUpdate.Invoke(19, 11);
        if (const auto& hud = Game::MatchHooks::Get().versusHud)
            if (Game::IVersusHud* h = hud(false)) {
                h->BallIsInHole(2, {1, 3, 4, 6, 7}, 0);
                h->BallIsInHole(11, {9, 10, 12, 13, 15, 8}, 1);
            }
        if (moment == Moment::Reward) {
            Game::Screens::GetCoinWindow::ShowReward("get_coin", "coin", 1200, "cost_money");
        } else if (moment != Moment::Turn) {
            auto end = std::make_shared<Game::LevelEndInfo>();
            end->isWin = moment == Moment::Won;
            end->LevelId = Game::GameHelper::kVersusLayoutId;
            facade->OnGameEnd.Invoke(end);
        }
    }

private:
    int m_Frames = 0;
    bool m_Done = false;
};

void Build(Engine::Engine& engine, Moment moment) {
    const bool arcade = moment == Moment::TryAgain;
    Game::GlobalData::playMode = arcade ? GameMode::PlayAlone : GameMode::PlayWithAI;
    Engine::Preferences::SetInt("RunEditLevel", arcade ? kArcadeLevel : Game::GameHelper::kVersusLayoutId);
    Engine::SceneObject& raiser = engine.CreateObject("RaiseVersusEvents");
    engine.KeepAcrossLoads(raiser);
    raiser.AddComponent<RaiseVersusEvents>().moment = moment;
    engine.CreateObject("_LoadData").AddComponent<Game::_Editor::_LoadData>();
}

const SampleSceneRegistrar kHud("versus_hud", [](Engine::Engine& e) { Build(e, Moment::Turn); });
const SampleSceneRegistrar kWon("versus_win", [](Engine::Engine& e) { Build(e, Moment::Won); });
const SampleSceneRegistrar kLost("versus_lose", [](Engine::Engine& e) { Build(e, Moment::Lost); });
const SampleSceneRegistrar kReward("reward", [](Engine::Engine& e) { Build(e, Moment::Reward); });
const SampleSceneRegistrar kTryAgain("try_again", [](Engine::Engine& e) { Build(e, Moment::TryAgain); });

}  // namespace
}  // namespace App
