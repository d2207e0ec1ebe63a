#include "app/TablePlay.h"

#include <algorithm>

#include "app/scenes/SceneHooks.h"
#include "data/GlobalData.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/gfx/Input.h"
#include "table/GameResponse.h"
#include "table/TableBuilder.h"

namespace App {
namespace {

/// Starts the table for the current mode when the game scene starts; knows no rules of its own.
class TableStartListener final : public Engine::Component, public Game::Scene::IGameListener {
public:
    void StartGame() override {
        m_State = GameState::Playing;
        if (Game::GameResponse* facade = Game::GameResponse::Instance())
            facade->StartZorIdur(Game::GlobalData::playMode);
    }
    GameState CurrentGameState() const override { return m_State; }
    void AskLeaveGame(bool, bool) override {
        m_State = GameState::Exit;
        sceneObject().engine().Quit();
    }

private:
    GameState m_State = GameState::Playing;
};

/// The power arm's part on a keyboard: Up and Down change the power by a tenth (the cue draws back),
/// Space strikes at that power.
class DesktopCueKeys final : public Engine::Component {
public:
    void Update() override {
        using Engine::Input;
        using Engine::Key;
        Game::GameResponse* facade = Game::GameResponse::InstanceIfAlive();
        if (!facade) return;
        if (Input::GetKeyDown(Key::Up)) m_Power = std::min(1.f, m_Power + 0.1f);
        if (Input::GetKeyDown(Key::Down)) m_Power = std::max(0.1f, m_Power - 0.1f);
        if (Input::GetKeyDown(Key::Up) || Input::GetKeyDown(Key::Down)) facade->MoveCue(m_Power);
        if (Input::GetKeyDown(Key::Space)) {
            facade->MoveCue(m_Power);
            facade->ShotCue();
        }
    }

private:
    float m_Power = 0.6f;
};

}  // namespace

void RegisterTablePlay() {
    auto& hooks = Game::Scene::SceneHooks::Get();
    if (!hooks.buildGameTable) {
        hooks.buildGameTable = [](Engine::Engine& engine) {
            if (Game::TableBuilder::BuildShipped(engine))
                engine.CreateObject("DesktopCueKeys").AddComponent<DesktopCueKeys>();
        };
    }
    if (!hooks.createGameListener) {
        hooks.createGameListener = [](Engine::SceneObject& go, GameMode) -> Engine::Component* {
            return &go.AddComponent<TableStartListener>();
        };
    }
}

}  // namespace App
