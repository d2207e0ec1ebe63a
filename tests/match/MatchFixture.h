/*
 * Gives each test a match set-up of its own: static state is reset, the layouts are parsed and
 * recording lambdas fill the hook slots before the test body runs. Tests raise events on the
 * facade or call the flow directly, and its answers come back through the hooks into hud, windows,
 * stars and finishes.
 */
#pragma once
// Fixture of the match-flow tests: the UI fixture's headless engine with the table facade, the game
// data (one arcade layout, 10001, and one versus table) and a fake arcade HUD; the screens' slots record
// what the flow asks of them.
#include <string>
#include <vector>

#include "data/DataInfoManager.h"
#include "data/DataMgr.h"
#include "data/GlobalData.h"
#include "framework/Routine/GameSystem.h"
#include "match/GameHelper.h"
#include "match/GlobalPlayerListener.h"
#include "match/MatchHooks.h"
#include "table/GameResponse.h"
#include "ui/UIFixture.h"

namespace MatchTest {

// Writes HUD calls as short texts, so a test can compare their content and order in one go. Aim
// line calls leave no entry, and of the target balls only the number is kept.
class FakeHud final : public Game::IArcadeHud {
public:
    void SetRemainTime(int s) override { calls.push_back("time " + std::to_string(s)); }
    void SetRemainCueCount(int c) override { calls.push_back("cues " + std::to_string(c)); }
    void UpdateScore(int score, bool isNew) override {
        calls.push_back("score " + std::to_string(score) + (isNew ? " new" : ""));
    }
    void BallIsInHole(int id, const std::vector<int>&, int) override {
        calls.push_back("pocket " + std::to_string(id));
    }
    void UpdateTargetBall(const std::vector<int>& ids, int) override {
        calls.push_back("targets " + std::to_string(ids.size()));
    }
    void SetBallAimLineActive(bool) override {}
    void SetBallAimLineData(const Game::IBallAimData&) override {}
    glm::vec3 TimeCueLabelPosition() const override { return {}; }
    Engine::SceneObject* ScoreBarThumb() const override { return nullptr; }
    std::vector<std::string> calls;
};

class MatchFixture : public UITest::UIFixture {
protected:
    MatchFixture() {
        // The resets come first, since a reset of the hooks further down would wipe the slots
        // filled there.
        Game::MatchHooks::ResetForTests();
        Game::GameHelper::ResetForTests();
        Game::GlobalPlayerListener::ResetForTests();
        Game::GlobalData::ResetForTests();
        const std::string layouts =
            R"([{"id":10001,"balls":[{"ballType":0,"ballId":0,"posX":0,"posZ":0},)"
            R"({"ballType":1,"ballId":1,"posX":1,"posZ":1}],"CueRound":1,"Cuetime":0,"CueNumber":5,"CueScore":0},)"
            R"({"id":90001,"balls":null,"CueRound":1,"Cuetime":0,"CueNumber":0,"CueScore":0}])";
        Game::DataInfoManager::Instance()->ParseData(std::vector<uint8_t>(layouts.begin(), layouts.end()));
        facade = Game::GameResponse::Instance();
        data = Game::DataMgr::Instance();
        Game::MatchHooks& hooks = Game::MatchHooks::Get();
        hooks.arcadeHud = [this](bool) -> Game::IArcadeHud* { return &hud; };
        hooks.showResultWindow = [this](std::string_view window, Game::LevelEndInfoPtr) {
            windows.emplace_back(window);
        };
        // Runs the callback at once with no flight, so whatever the flow ties to it happens within
        // the same call.
        hooks.showStarEff = [this](glm::vec3, Engine::SceneObject*, int count, Game::MatchHooks::StarKind,
                                   std::function<void()> onAny) {
            stars.push_back(count);
            onAny();
        };
        hooks.sendLevelFinish = [this](int, bool won) { finishes.push_back(won); };
    }
    ~MatchFixture() override {
        // The lambdas in the slots hold this, so they must go before the fixture does.
        Game::MatchHooks::ResetForTests();
        Game::GameHelper::ResetForTests();
        Game::GlobalData::ResetForTests();
        // A test may end while the game is paused, and a scale of 0 would stop the clock for the
        // next one.
        Engine::Time::SetTimeScale(1.f);
    }

    // Fixes the maximum at 5, so results do not depend on the profile's own limit and there is
    // room for a returned point.
    void SetEnergy(int energy) {
        data->GamePlayerInfo().SetPlayerEnergyMax(5);
        data->GamePlayerInfo().SetPlayerEnergy(energy);
    }
    int Energy() { return data->GamePlayerInfo().PlayerEnergy(); }

    // Both point to singletons; the fixture does not own them.
    Game::GameResponse* facade = nullptr;
    Game::DataMgr* data = nullptr;
    FakeHud hud;
    std::vector<std::string> windows;
    std::vector<int> stars;
    std::vector<bool> finishes;
};

}  // namespace MatchTest
