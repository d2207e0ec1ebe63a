/*
 * Lets a test play the tutorial steps against a table it scripts by hand. The test writes the
 * fake's public fields (balls, cue, finger, pocket), the steps read them through the IGuideTable
 * calls, and what the steps do in return lands in `calls`, `pivots`, `hudAsks`, `yaw` and
 * `cueForward`. The fixture's constructor registers the templates and installs the fake before a
 * test body can play a step. The installed table is handed over with its ownership, so the
 * fixture's own pointer to it is good only until the destructor sets the table to null.
 */
#pragma once
// Fixture of the tutorial tests: the match fixture's headless engine and UI, the step templates and the
// arcade HUD's template, and a fake table view whose screen is the table's x/z plane scaled by 100.
#include <optional>
#include <string>
#include <vector>

#include "guide/BaseGuide.h"
#include "guide/GuideManager.h"
#include "guide/GuideSteps.h"
#include "guide/GuideTable.h"
#include "match/MatchFixture.h"
#include "screens/play/GamePlaySingleWindow.h"
#include "screens/play/PlayTemplates.h"

namespace GuideTest {

class FakeTable final : public Game::UI::Guide::IGuideTable {
public:
    std::vector<Ball> Balls() override { return balls; }
    std::optional<std::pair<glm::vec3, glm::vec3>> Cue() override {
        if (!hasCue) return std::nullopt;
        return std::make_pair(cuePosition, cueForward);
    }
    bool CueShown() override { return cueShown; }
    bool FingerDown() override { return fingerDown; }
    // A zero vector is stored as it is, because normalising it would divide by zero and leave NaNs
    // in the cue's direction.
    void SetCueForward(glm::vec3 dir) override {
        cueForward = glm::length(dir) > 0.f ? glm::normalize(dir) : dir;
        calls.push_back("forward");
    }
    // Adds nothing to `calls`, so the exact call lists in the tests do not show it; an empty `yaw`
    // means it was not called.
    void SetCueYaw(float degrees) override { yaw = degrees; }
    // The ids do not affect the answer, they only appear in the journal, as in "target 1 1".
    glm::vec3 TargetBallDir(int ballId, int holeId) override {
        calls.push_back("target " + std::to_string(ballId) + " " + std::to_string(holeId));
        return targetDir;
    }
    std::optional<glm::vec3> AwardHole() override { return awardHole; }
    void SetAutoLookAtBall(bool on) override { calls.push_back(on ? "look on" : "look off"); }
    void SetCueControlEnabel(bool on) override { calls.push_back(on ? "control on" : "control off"); }
    void ControllBallPivot(float x, float y, bool enter) override {
        pivots.emplace_back(x, y);
        calls.push_back(enter ? "pivot enter" : "pivot");
    }
    // The height is dropped and z becomes the screen's y: (1, 0, 1) gives (100, 100, 0).
    glm::vec3 ToUI(glm::vec3 p) override { return {p.x * 100.f, p.z * 100.f, 0.f}; }
    glm::vec3 ToUIVector(glm::vec3 v) override { return {v.x * 100.f, v.z * 100.f, 0.f}; }
    Game::Screens::GamePlayWindowBase* PlayHud(bool versus) override {
        hudAsks.push_back(versus);
        return hud;
    }

    std::vector<Ball> balls;
    bool hasCue = true;
    bool cueShown = true;
    bool fingerDown = false;
    glm::vec3 cuePosition{0.f}, cueForward{0.f, 0.f, 1.f};
    glm::vec3 targetDir{1.f, 0.f, 0.f};
    std::optional<glm::vec3> awardHole;
    std::optional<float> yaw;
    std::vector<std::string> calls;
    std::vector<glm::vec2> pivots;
    std::vector<bool> hudAsks;
    Game::Screens::GamePlayWindowBase* hud = nullptr;
};

class GuideFixture : public MatchTest::MatchFixture {
protected:
    GuideFixture() {
        Game::GuideHelper::activeGuide = true;
        Game::UI::Guide::GuideSteps::RegisterTemplates();
        Game::Screens::PlayTemplates::Register();
        auto owned = std::make_unique<FakeTable>();
        // The raw pointer has to be taken before the move below empties `owned`.
        table = owned.get();
        Game::UI::Guide::GuideTable::Set(std::move(owned));
        manager = Game::GuideManager::Instance();
    }
    ~GuideFixture() override {
        Game::UI::Guide::GuideTable::Set(nullptr);
        // The switch is static and outlives the test, so one that turned it off must not affect
        // the next.
        Game::GuideHelper::activeGuide = true;
    }
    /// The arcade HUD, shown, as the steps' table view returns it.
    Game::Screens::GamePlaySingleWindow* ShowHud() {
        auto* hud = Game::UI::UIManager::Instance()->ShowWindow<Game::Screens::GamePlaySingleWindow>(false);
        table->hud = hud;
        return hud;
    }
    /// The running steps' ids (the real steps' windows).
    std::vector<int> Running() const {
        std::vector<int> ids;
        // Steps that are not BaseGuide windows, such as plain fakes, are left out.
        for (auto* step : manager->running())
            if (auto* window = dynamic_cast<Game::UI::Guide::BaseGuide*>(step))
                ids.push_back(window->GuideId());
        return ids;
    }
    FakeTable* table = nullptr;
    Game::GuideManager* manager = nullptr;
};

}  // namespace GuideTest
