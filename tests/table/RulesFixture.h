#pragma once
// The fixture table with the single-player rules: a level's rule record in the data owner, the rule
// words, and strokes whose outcome is put on the table by hand (balls moved, pocketed through the
// controller's pocket report, the first hit set), then judged as the settle routine judges them. The
// facade's rule events are recorded.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/JsonRead.h"
#include "data/LevelSetInfo.h"
#include "framework/Localization/ILanguageSource.h"
#include "framework/Localization/LocalizationManager.h"
#include "tests/table/TableFixture.h"

namespace TableTest {

/// The rule words as the English table has them.
class RuleWords final : public Game::ILanguageSource {
public:
    std::optional<std::string> GetWord(int id) const override {
        static const std::map<int, std::string> words = {{17, "Time -{0}s"},       {18, "Cues -{0}"},
                                                         {41, "Cue ball potted."}, {42, "Wrong ball first."},
                                                         {43, "Black too early."}, {44, "Nothing potted."}};
        auto it = words.find(id);
        return it == words.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    int CurrentLanguage() const override { return 10; }
    bool HasLanguage(int id) const override { return id == 10; }
    void SetLanguage(int) override {}
};

struct LevelRules {
    int type = 0;  ///< 0 cue-count, 1 time
    int cues = 5;
    int seconds = 0;
    int star1 = 300, star2 = 600, star3 = 900;
    std::string doublePockets = "[]";
};

/// An OnCueCombo event: its type, combo count and score percent.
struct Combo {
    int type, combo, percent;
    bool operator==(const Combo&) const = default;
};

class RulesFixture : public TableFixture {
protected:
    void TearDown() override {
        Game::LocalizationManager::SetLanguageSource(nullptr);
        TableFixture::TearDown();
    }

    /// Solids 1 to 4, the black and stripe 9 spread over the cloth; the cue ball on the left.
    static std::vector<Game::BallInfo> Balls() {
        return {{0, 0, -6.f, 0.f}, {1, 1, -2.f, 2.f}, {1, 2, 0.f, 2.f},  {1, 3, 2.f, 2.f},
                {1, 4, 4.f, 2.f},  {2, 8, 0.f, -2.f}, {-1, 9, 4.f, -2.f}};
    }

    /// Starts level 10001 with these rules from a fresh record (or `record` when given).
    void StartLevel(const LevelRules& rules, Game::LevelInfoPtr record = nullptr) {
        Game::DataMgr* dataMgr = Game::DataMgr::Instance();
        const std::string text = "{\"Levelinfo\": [{\"c_id\": 10001, \"c_stage_id\": 1, \"c_levelType\": " +
                                 std::to_string(rules.type) + ", \"c_turn\": " + std::to_string(rules.cues) +
                                 ", \"c_time\": " + std::to_string(rules.seconds) +
                                 ", \"c_star1\": " + std::to_string(rules.star1) +
                                 ", \"c_star2\": " + std::to_string(rules.star2) +
                                 ", \"c_star3\": " + std::to_string(rules.star3) +
                                 ", \"c_pocketDouble\": " + rules.doublePockets +
                                 ", \"c_pocketDead\": [], \"c_pocketIce\": []}]}";
        const Game::Json::Value parsed = Game::Json::ParseWithBomRetry(text);
        dataMgr->GameLevelSetInfo().InitLevelSetInfo(&parsed);
        Game::LocalizationManager::SetLanguageSource(std::make_shared<RuleWords>());
        if (!record) {
            record = Layout(Balls());
            record->CueNumber = rules.cues;
            record->Cuetime = rules.seconds;
        }
        facade->OnGameUITip +=
            Game::Delegate<void(std::string)>::FromCallable([this](std::string tip) { tips.push_back(tip); });
        facade->OnCueCombo += Game::Delegate<void(Game::ComboEffType, int, int)>::FromCallable(
            [this](Game::ComboEffType type, int combo, int percent) {
                combos.push_back({static_cast<int>(type), combo, percent});
            });
        facade->OnBallInHole += Game::Delegate<void(Game::BallInHoleInfoPtr)>::FromCallable(
            [this](Game::BallInHoleInfoPtr info) { pocketed.push_back(info); });
        facade->OnGameEnd += Game::Delegate<void(Game::LevelEndInfoPtr)>::FromCallable(
            [this](Game::LevelEndInfoPtr info) { ends.push_back(info); });
        facade->OnGameFallBack += Game::Delegate<void(Game::LevelInfoPtr)>::FromCallable(
            [this](Game::LevelInfoPtr info) { fallBacks.push_back(info); });
        facade->OnTimeUpdate += Game::Delegate<void(int, int)>::FromCallable([this](int left, int passed) {
            clock.push_back({left, passed});
        });
        Start(record);
    }

    /// What the start of a stroke does to the rules' state, without striking.
    void BeginStroke() {
        data().CountcuePlayTime = false;
        data().SetCanGoBackLstCueState(false);
        controller->ShowCue(false);
    }
    /// Moves a ball on the cloth (table-local x and z).
    void Move(int id, float x, float z) { Ball(id)->transform().SetLocalPosition({x, data().ballRadius, z}); }
    /// The ball goes down `hole` as a pocket takes it: off the table, then reported.
    void Pocket(int id, int hole) {
        Game::BallController* b = Ball(id);
        b->ballIsOut = true;
        b->OnCheckHolle();
        if (!b->isMain) b->sceneObject().SetActive(false);
        controller->BallInHoleCallBack(b, hole);
        if (b->isBlack) data().isBlackInHole = true;
        if (b->isMain) data().isMainInHole = true;
    }
    /// Judges the stroke as the settle routine does once the table rests.
    void Judge(int firstHit = -1) {
        for (Game::BallController* b : data().startBallControllers)
            if (b->isMain) b->ballIsOut = false;
        data().firstHitBall = firstHit >= 0 ? Ball(firstHit) : nullptr;
        controller->OnRoundMoment();
        data().firstHitBall = nullptr;
    }
    /// A whole stroke: every ball in `down` goes into pocket 1, with `firstHit` as the first contact.
    void Stroke(std::vector<int> down, int firstHit = 1) {
        BeginStroke();
        for (int id : down) Pocket(id, 1);
        Judge(firstHit);
    }
    bool OnTable(int id) {
        const auto& list = data().ballControllers;
        return std::find(list.begin(), list.end(), Ball(id)) != list.end() &&
               Ball(id)->sceneObject().activeSelf();
    }
    glm::vec2 At(int id) {
        const glm::vec3 p = Ball(id)->transform().localPosition();
        return {p.x, p.z};
    }

    std::vector<std::string> tips;
    std::vector<Combo> combos;
    std::vector<Game::BallInHoleInfoPtr> pocketed;
    std::vector<Game::LevelEndInfoPtr> ends;
    std::vector<Game::LevelInfoPtr> fallBacks;
    std::vector<std::pair<int, int>> clock;
};

}  // namespace TableTest
