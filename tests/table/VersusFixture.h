#pragma once
// A versus table on the fixture: a word source whose words show their ids ("[41]"), a turn limit of
// 2 s from global constant 2, the balls spread apart so that nothing rolls, and helpers that report
// to the referee what a stroke did (pockets, cushions, contacts) without running the physics.
#include <map>

#include "TableFixture.h"
#include "data/WordInfo.h"
#include "framework/Localization/LocalizationManager.h"
#include "table/CueControlPVP.h"
#include "table/CuePVPData.h"
#include "table/CuePlayer.h"

namespace TableTest {

class FakeWords final : public Game::ILanguageSource {
public:
    std::optional<std::string> GetWord(int id) const override {
        auto it = words.find(id);
        if (it != words.end()) return it->second;
        return "[" + std::to_string(id) + "]";
    }
    int CurrentLanguage() const override { return 10; }
    bool HasLanguage(int id) const override { return id == 10; }
    void SetLanguage(int) override {}
    std::map<int, std::string> words = {{75, "P1"},       {76, "P2"},       {77, "CPU"},
                                        {89, "turn {0}"}, {90, " stripes"}, {91, " solids"}};
};

/// Every ball apart from the others: the cue ball left of centre, the rest on a grid.
inline Game::LevelInfoPtr SpreadLayout() {
    std::vector<Game::BallInfo> balls{{0, 0, -5.f, 0.f}};
    for (int id = 1; id <= 15; ++id)
        balls.push_back({id == 8  ? 2
                         : id < 8 ? 1
                                  : -1,
                         id, -2.f + 2.f * static_cast<float>((id - 1) % 5),
                         -3.f + 3.f * static_cast<float>((id - 1) / 5)});
    return Layout(std::move(balls));
}

class VersusFixture : public TableFixture {
public:
    // The decision table's cases set the table up through these.
    using TableFixture::Ball;
    using TableFixture::data;

protected:
    void SetUp() override {
        TableFixture::SetUp();
        words = std::make_shared<FakeWords>();
        facade->OnGameUITip += Game::Delegate<void(std::string)>::FromCallable(
            [this](std::string tip) { tips.push_back(std::move(tip)); });
        facade->OnTimeUpdate += Game::Delegate<void(int, int)>::FromCallable([this](int remain, int passed) {
            clock.push_back({remain, passed});
        });
        facade->OnGameEnd += Game::Delegate<void(Game::LevelEndInfoPtr)>::FromCallable(
            [this](Game::LevelEndInfoPtr end) { ends.push_back(end); });
    }
    void TearDown() override {
        TableFixture::TearDown();
        Game::LocalizationManager::SetLanguageSource(nullptr);
    }
    /// Global constant 2 as the data gives it; nothing leaves it missing.
    void SetTurnLimit(std::optional<std::string> text) {
        Game::Json::Value table = Game::Json::Value::object();
        table["Globaldata"] = Game::Json::Value::array();
        if (text) table["Globaldata"].push_back({{"ID", 2}, {"c_data", *text}});
        table["Globaldata"].push_back({{"ID", 1}, {"c_data", "0"}});
        Game::WordInfo unused;
        Game::DataMgr::Instance()->GameGlobalInfo().InitGlobalInfo(
            &table, unused, [](const std::string&) { return std::optional<Game::Json::Value>(); });
    }
    void StartVersus(GameMode mode = GameMode::PlayWithPlayer, Game::LevelInfoPtr layout = SpreadLayout(),
                     Game::TableDescription d = FixtureTable()) {
        if (!limitSet) SetTurnLimit("2");
        // After the game data, which installs its own word source when it comes up.
        Game::DataMgr::Instance();
        Game::LocalizationManager::SetLanguageSource(words);
        Start(layout, d, mode);
        referee = dynamic_cast<Game::CueControlPVP*>(controller);
        ASSERT_NE(referee, nullptr);
        pvp = referee->PVPData();
    }

public:
    Game::CuePlayer& Player(int id) { return *pvp->Player(id); }

    /// What the stroke start does to the referee's state: ball in hand ends, the clock stops.
    void Stroke() {
        pvp->moveBall = false;
        data().CountcuePlayTime = false;
    }
    /// The ball leaves the table as a pocket takes it.
    void Sink(int id) {
        Ball(id)->ballIsOut = true;
        Ball(id)->OnCheckHolle();
    }
    /// A pocket reports the ball, as after its drop.
    void Pot(int id) {
        Sink(id);
        referee->BallInHoleCallBack(Ball(id), 1);
        if (id == 8) data().isBlackInHole = true;
        if (id == 0) data().isMainInHole = true;
    }
    void Cushions(std::initializer_list<int> ids) {
        for (int id : ids) referee->OnBallHitEnter(Ball(id), "Wall", nullptr);
    }
    /// A contact reported by ball `a` with ball `b`.
    void Touch(int a, int b) { referee->OnBallHitEnter(Ball(a), "Ball", Ball(b)); }
    /// The break is behind us and player 1 has `solids` (else stripes); the tip it made is dropped.
    void GroupsFor1(bool solids) {
        data().isFirsTime = false;
        Game::CueControlPVP::BallList low{Ball(1)}, high{Ball(9)};
        referee->CheckBallGroup(solids ? &low : nullptr, solids ? nullptr : &high);
        pvp->tip.clear();
    }
    std::string LastTip() const { return tips.empty() ? std::string() : tips.back(); }

    std::shared_ptr<FakeWords> words;
    Game::CueControlPVP* referee = nullptr;
    Game::CuePVPData* pvp = nullptr;
    bool limitSet = false;
    std::vector<std::string> tips;
    std::vector<std::pair<int, int>> clock;
    std::vector<Game::LevelEndInfoPtr> ends;
};

}  // namespace TableTest
