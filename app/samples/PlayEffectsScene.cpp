// Sample scenes "play_combo" and "play_win": level 10004 as the level starter opens it, then the table
// facade raises what the arcade rules raise in play: a three-ball combo, or the level won with two cues
// left. The HUD, the effects window and the win window answer as in a real game.
#include <memory>

#include "app/SampleScenes.h"
#include "app/scenes/LoadData.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Preferences.h"
#include "match/GameListener.h"
#include "table/GameResponse.h"

namespace App {
namespace {

constexpr int kLevel = 10004;
/// Frames of play before the event: the table and the HUD have settled.
constexpr int kFramesBeforeEvent = 45;

class RaiseTableEvent final : public Engine::Component {
public:
    bool win = false;

    void Update() override {
        if (m_Done || !Game::GameListener::Current()) return;
        if (++m_Frames < kFramesBeforeEvent) return;
        m_Done = true;
        Game::GameResponse* facade = Game::GameResponse::InstanceIfAlive();
        if (!facade) return;
        if (!win) {
            facade->OnCueCombo.Invoke(Game::ComboEffType::Combo, 3, 30);
            return;
        }
        auto end = std::make_shared<Game::LevelEndInfo>();
        end->isWin = true;
        end->LevelId = kLevel;
        end->Score = 3600;
        end->Start = 3;
        end->Left_Cue = 2;
        facade->OnGameEnd.Invoke(end);
    }

private:
    int m_Frames = 0;
    bool m_Done = false;
};

void Build(Engine::Engine& engine, bool win) {
    Engine::Preferences::SetInt("RunEditLevel", kLevel);
    Engine::SceneObject& raiser = engine.CreateObject("RaiseTableEvent");
    engine.KeepAcrossLoads(raiser);
    raiser.AddComponent<RaiseTableEvent>().win = win;
    engine.CreateObject("_LoadData").AddComponent<Game::_Editor::_LoadData>();
}

const SampleSceneRegistrar kCombo("play_combo", [](Engine::Engine& e) { Build(e, false); });
const SampleSceneRegistrar kWin("play_win", [](Engine::Engine& e) { Build(e, true); });

}  // namespace
}  // namespace App
