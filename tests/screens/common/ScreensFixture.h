/*
 * Lets play screen tests see what the controls send towards the table. The constructor puts
 * recorders behind the cue commands, ShowHud() brings up the HUD, and a test then drives a control
 * and compares calls, pivots and looks. Hooks, commands and time scale are global, so the
 * destructor puts them back for the next test.
 */
#pragma once
// Fixture of the play screen tests: the UI fixture with the play templates registered, the table facade,
// and the cue commands recorded instead of reaching a table.
#include <string>
#include <vector>

#include "data/DataMgr.h"
#include "match/MatchHooks.h"
#include "screens/play/CueCommands.h"
#include "screens/play/GamePlaySingleWindow.h"
#include "screens/play/PlayTemplates.h"
#include "table/GameResponse.h"
#include "ui/Core/UIManager.h"
#include "ui/UIFixture.h"

namespace ScreensTest {

class ScreensFixture : public UITest::UIFixture {
protected:
    ScreensFixture() {
        Game::MatchHooks::ResetForTests();
        Game::Screens::CueCommands::ResetForTests();
        Game::Screens::PlayTemplates::Register();
        Game::GameResponse::Instance();
        auto& cue = Game::Screens::CueCommands::Get();
        // The power is kept as rounded thousandths, so tests compare exact strings: 0.375 * 1000 +
        // 0.5 = 375.5 is cut to "move 375".
        cue.moveCue = [this](float p) {
            calls.push_back("move " + std::to_string(static_cast<int>(p * 1000 + 0.5f)));
        };
        cue.shotCue = [this] {
            calls.push_back("shot");
            return true;
        };
        cue.ballPivot = [this](glm::vec2 p, bool enter) { pivots.push_back({p, enter}); };
        cue.lookAtPrecise = [this](glm::vec3 last, glm::vec3 cur, bool enter) {
            looks.push_back({last, cur, enter});
        };
    }
    ~ScreensFixture() override {
        Game::MatchHooks::ResetForTests();
        Game::Screens::CueCommands::ResetForTests();
        // A time scale changed during a test would otherwise carry over and slow or stop the next
        // one.
        Engine::Time::SetTimeScale(1.f);
    }

    Game::Screens::GamePlaySingleWindow* ShowHud() {
        auto* hud = Game::UI::UIManager::Instance()->ShowWindow<Game::Screens::GamePlaySingleWindow>();
        // Two frames run before the HUD is handed out, so positions are measured after its first
        // updates.
        Step(2);
        return hud;
    }
    Engine::SceneObject* Find(Game::UI::BaseWindow* w, const char* path) {
        return w->gameObject()->FindChild(path);
    }
    glm::vec3 WorldOf(Engine::SceneObject* o) { return o->transform().position(); }

    struct Pivot {
        glm::vec2 point;
        bool enter;
    };
    struct Look {
        glm::vec3 last, cur;
        bool enter;
    };
    // Moves and shots share one list, so their order relative to each other can be checked.
    std::vector<std::string> calls;
    std::vector<Pivot> pivots;
    std::vector<Look> looks;
};

}  // namespace ScreensTest
