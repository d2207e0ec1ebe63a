#include "app/TablePlay.h"

#include <algorithm>
#include <optional>

#include "app/scenes/LobbyScene.h"
#include "app/scenes/SceneHooks.h"
#include "controls3d/MenuTouch.h"
#include "data/GlobalData.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Input.h"
#include "framework/Scene/SceneLoader.h"
#include "match/GameListener.h"
#include "match/MatchHooks.h"
#include "table/CueController.h"
#include "table/GameResponse.h"
#include "table/TableBuilder.h"
#include "ui/Core/BaseWindow.h"
#include "ui/Core/UIManager.h"

namespace App {
namespace {

/// The game scene's view of the match listener of the mode (the listener lives in the match layer,
/// which does not know the scene's interface).
class MatchListenerBridge final : public Engine::Component, public Game::Scene::IGameListener {
public:
    void Bind(Game::GameListener* listener) { m_Listener = listener; }
    void StartGame() override {
        if (Game::GameListener* l = m_Listener.Get()) l->StartGame();
    }
    GameState CurrentGameState() const override {
        const Game::GameListener* l = m_Listener.Get();
        return l ? static_cast<GameState>(l->CurrentGameState()) : GameState::Exit;
    }
    void AskLeaveGame(bool animate, bool pauseGame) override {
        if (Game::GameListener* l = m_Listener.Get()) l->AskLeaveGame(animate, pauseGame);
    }

private:
    Engine::Ref<Game::GameListener> m_Listener;
};

/// The power arm's part on a keyboard: Up and Down change the power by a tenth (the cue draws back),
/// Space strikes at that power. The keys reach the table only when a stroke may be played: a round
/// shows the cue on this side's turn, the game is neither over nor paused, and no window that takes the
/// touches (a result, a menu, a question) lies over the HUD.
class DesktopCueKeys final : public Engine::Component {
public:
    static bool StrokeMayBePlayed(Game::GameResponse& facade) {
        const Game::CueController* cue = facade.cueController();
        if (!cue || !cue->CanStrike() || !facade.IsOwnDesk()) return false;
        const Game::GameListener* listener = Game::GameListener::Current();
        if (!listener || listener->CurrentGameState() != Game::GameListener::GameState::Playing) return false;
        const Game::UI::UIManager* windows = Game::UI::UIManager::InstanceNotAutoCreate();
        if (!windows) return true;
        if (auto shown = windows->GetAllShownWindows())
            for (const Game::UI::BaseWindow* w : *shown)
                if (w->WindowProperty().bgMaskMode != Game::UI::UIWindowBgMaskMode::None) return false;
        return true;
    }

    void Update() override {
        using Engine::Input;
        using Engine::Key;
        Game::GameResponse* facade = Game::GameResponse::InstanceIfAlive();
        if (!facade) return;
        const bool anyKey =
            Input::GetKeyDown(Key::Up) || Input::GetKeyDown(Key::Down) || Input::GetKeyDown(Key::Space);
        if (!anyKey || !StrokeMayBePlayed(*facade)) return;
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
    Game::MatchHooks& match = Game::MatchHooks::Get();
    if (!match.loadLobby) {
        match.loadLobby = [](Game::MatchHooks::LobbyShow show) {
            auto data = std::make_shared<Game::Scene::SceneContextData>(
                "", std::any(static_cast<Game::Scene::LobbyScene::ShowType>(show)));
            Game::SceneLoader::LoadSceneWithData(Game::SceneType::Lobby, std::move(data));
        };
    }
    auto& hooks = Game::Scene::SceneHooks::Get();
    if (!hooks.buildGameTable) {
        hooks.buildGameTable = [](Engine::Engine& engine) {
            std::optional<Game::PlayTable> table = Game::TableBuilder::BuildShipped(engine);
            if (!table) return;
            // The play HUD carries the spin control and the power arm in the game; the in-table pad
            // and slider stay as the rig's state holders, neither drawn nor touched.
            if (Engine::Camera* gui = table->controls.guiCamera) gui->SetEnabled(false);
            if (Game::MenuTouch* menu = table->controls.menu) menu->SetEnabled(false);
            engine.CreateObject("DesktopCueKeys").AddComponent<DesktopCueKeys>();
        };
    }
    if (!hooks.createGameListener) {
        hooks.createGameListener = [](Engine::SceneObject& go, GameMode mode) -> Engine::Component* {
            Game::GameListener* listener = Game::GameListener::Create(&go, mode);
            if (!listener) return nullptr;
            auto& bridge = go.AddComponent<MatchListenerBridge>();
            bridge.Bind(listener);
            return &bridge;
        };
    }
}

}  // namespace App
