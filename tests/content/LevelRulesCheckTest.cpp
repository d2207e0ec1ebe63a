// Level rules (Data/Levelinfo.bytes, source content/data/Levelinfo.json) against the layouts and the
// scoring of a single-player table: every arcade level has one rule record, a budget of its type, and
// star thresholds in order that a player can reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "ContentFiles.h"
#include "framework/AppConst.h"

namespace ContentCheck {
namespace {

constexpr int kFirstLevel = AppConst::FirstLevelId;
constexpr int kLevelsPerStage = 8;

// The slowest aiming pace (seconds per stroke) at which the three-star score of a time level must still
// be reachable without sequence or double-pocket bonuses.
constexpr int kFairPaceSeconds = 4;

struct Rule {
    int id = 0, stage = 0, type = 0, cues = 0, seconds = 0, star1 = 0, star2 = 0, star3 = 0;
    std::vector<int> doublePockets, deadPockets, icePockets;
};

std::vector<Rule> LoadRules() {
    const Json file = ReadJson(DataDir() / "Levelinfo.json");
    std::vector<Rule> out;
    if (!file.is_object() || !file.contains("Levelinfo") || !file["Levelinfo"].is_array()) {
        ADD_FAILURE() << "Levelinfo.json has no \"Levelinfo\" list";
        return out;
    }
    for (const auto& rec : file["Levelinfo"]) {
        Rule r;
        int* fields[] = {&r.id, &r.stage, &r.type, &r.cues, &r.seconds, &r.star1, &r.star2, &r.star3};
        const char* names[] = {"c_id",   "c_stage_id", "c_levelType", "c_turn",
                               "c_time", "c_star1",    "c_star2",     "c_star3"};
        bool ok = true;
        for (int i = 0; i < 8; ++i) {
            auto v = rec.contains(names[i]) ? AsInt(rec[names[i]]) : std::nullopt;
            if (!v) {
                ADD_FAILURE() << "rule record " << rec.dump() << " lacks the integer " << names[i];
                ok = false;
                break;
            }
            *fields[i] = *v;
        }
        std::vector<int>* lists[] = {&r.doublePockets, &r.deadPockets, &r.icePockets};
        const char* listNames[] = {"c_pocketDouble", "c_pocketDead", "c_pocketIce"};
        for (int i = 0; ok && i < 3; ++i) {
            if (!rec.contains(listNames[i]) || !rec[listNames[i]].is_array()) {
                ADD_FAILURE() << "rule " << r.id << " lacks the list " << listNames[i];
                ok = false;
                break;
            }
            for (const auto& e : rec[listNames[i]]) {
                auto v = AsInt(e);
                if (!v)
                    ADD_FAILURE() << "rule " << r.id << ": " << listNames[i] << " holds " << e.dump();
                else
                    lists[i]->push_back(*v);
            }
        }
        if (ok) out.push_back(std::move(r));
    }
    return out;
}

const std::vector<Rule>& Rules() {
    static const std::vector<Rule> rules = LoadRules();
    return rules;
}

const Rule* FindRule(int id) {
    for (const auto& r : Rules())
        if (r.id == id) return &r;
    return nullptr;
}

// Solids of each arcade layout (the black comes on top of them).
std::map<int, int> SolidsByLevel() {
    std::map<int, int> out;
    const Json layouts = ReadJson(DataDir() / "level.json");
    for (const auto& rec : layouts) {
        const int id = rec.value("id", 0);
        if (id >= 90000) continue;
        int solids = 0;
        for (const auto& b : rec.value("balls", Json::array())) {
            const int ball = b.value("ballId", -1);
            solids += ball >= 1 && ball <= 7;
        }
        out[id] = solids;
    }
    return out;
}

TEST(LevelRulesCheck, EveryArcadeLayoutHasExactlyOneRuleRecord) {
    std::set<int> ruleIds;
    for (const auto& r : Rules()) EXPECT_TRUE(ruleIds.insert(r.id).second) << "rule " << r.id << " repeats";
    std::set<int> layoutIds;
    for (const auto& [id, solids] : SolidsByLevel()) layoutIds.insert(id);
    EXPECT_EQ(ruleIds, layoutIds) << "rule records and arcade layouts differ";
}

TEST(LevelRulesCheck, LevelsRunInSixStagesOfEightFromTheFirstId) {
    ASSERT_GE(Rules().size(), 48u);
    // The level list numbers levels by id - 10000 and unlocks the id after the best won one, so the ids
    // must run without gaps.
    std::set<int> ids;
    for (const auto& r : Rules()) ids.insert(r.id);
    int expected = kFirstLevel;
    for (int id : ids) EXPECT_EQ(id, expected++) << "gap in the level ids";
    for (const auto& r : Rules())
        EXPECT_EQ(r.stage, (r.id - kFirstLevel) / kLevelsPerStage + 1) << "level " << r.id << " stage";
}

TEST(LevelRulesCheck, EachLevelHasABudgetOfItsType) {
    for (const auto& r : Rules()) {
        ASSERT_TRUE(r.type == 0 || r.type == 1) << "level " << r.id << " has type " << r.type;
        if (r.type == 0)
            EXPECT_GE(r.cues, 1) << "cue-count level " << r.id << " gives no cues";
        else
            EXPECT_GE(r.seconds, 10) << "time level " << r.id << " gives " << r.seconds << " s";
    }
}

// Lowest winning score: every ball a single (100) and, on a cue-count level, one cue left (1000 each).
// Clean run: no stroke without a target ball, so every ball after the first scores the combo's 200; the
// bonus counts every cue left, or on a time level 50 per second left at the fair pace.
TEST(LevelRulesCheck, StarThresholdsAreOrderedAndReachable) {
    const auto solids = SolidsByLevel();
    for (const auto& r : Rules()) {
        auto it = solids.find(r.id);
        ASSERT_NE(it, solids.end());
        const int n = it->second;
        const int balls = n + 1;
        const int lowest = r.type == 0 ? balls * 100 + 1000 : balls * 100;
        const int clean = r.type == 0
                              ? 100 + 200 * n + 1000 * r.cues
                              : 100 + 200 * n + 50 * std::max(0, r.seconds - kFairPaceSeconds * balls);
        EXPECT_GT(r.star1, 0) << "level " << r.id;
        EXPECT_LT(r.star1, r.star2) << "level " << r.id;
        EXPECT_LT(r.star2, r.star3) << "level " << r.id;
        EXPECT_LE(r.star1, lowest) << "level " << r.id << ": a win can end without a star";
        EXPECT_LE(r.star3, clean) << "level " << r.id << ": three stars need more than a clean run";
    }
}

TEST(LevelRulesCheck, PocketListsNameTablePockets) {
    const PlayingArea& area = Area();
    for (const auto& r : Rules()) {
        for (int p : r.doublePockets)
            EXPECT_TRUE(p == -1 || area.HasPocket(p)) << "level " << r.id << ": double pocket " << p;
        for (const auto* list : {&r.deadPockets, &r.icePockets})
            for (int p : *list) {
                EXPECT_TRUE(area.HasPocket(p)) << "level " << r.id << ": pocket " << p;
                EXPECT_EQ(std::count(r.doublePockets.begin(), r.doublePockets.end(), p), 0)
                    << "level " << r.id << ": dead or frozen pocket " << p << " also scores double";
            }
    }
}

TEST(LevelRulesCheck, StagesMixBothTypesAndLaterStagesUseSpecialPockets) {
    std::map<int, std::set<int>> types;
    bool dbl = false, dead = false, ice = false;
    for (const auto& r : Rules()) {
        types[r.stage].insert(r.type);
        if (r.stage >= 4) {
            for (int p : r.doublePockets) dbl |= p != -1;
            dead |= !r.deadPockets.empty();
            ice |= !r.icePockets.empty();
        }
    }
    for (const auto& [stage, kinds] : types) EXPECT_EQ(kinds.size(), 2u) << "stage " << stage;
    EXPECT_TRUE(dbl && dead && ice) << "stages 4 to 6 should use double, dead and frozen pockets";
}

TEST(LevelRulesCheck, DifficultyRisesFromStageToStage) {
    const auto solids = SolidsByLevel();
    std::map<int, double> mean;
    for (const auto& r : Rules()) mean[r.stage] += solids.at(r.id) / double(kLevelsPerStage);
    for (auto it = std::next(mean.begin()); it != mean.end(); ++it)
        EXPECT_GE(it->second, std::prev(it)->second) << "stage " << it->first << " has fewer targets";
}

// Tutorial steps are started by these levels and explain what the level's rules must then show.
TEST(LevelRulesCheck, TutorialLevelsMatchTheirLessons) {
    struct Need {
        int level;
        int type;
        const char* why;
    };
    const Need needs[] = {
        {10001, 0, "gentle first level"},    {10002, 0, "target-ball lesson"},
        {10003, 0, "the cue-count lesson"},  {10004, 0, "stripes lesson"},
        {10006, 1, "the time-level lesson"}, {10009, 0, "draw lesson"},
        {10013, 0, "follow lesson"},         {10017, 0, "double-pocket lesson"},
    };
    for (const auto& need : needs) {
        const Rule* r = FindRule(need.level);
        ASSERT_NE(r, nullptr) << need.level;
        EXPECT_EQ(r->type, need.type) << "level " << need.level << ": " << need.why;
        if (r->type == 0) {
            EXPECT_GE(r->cues, 3) << "tutorial level " << need.level << " should be gentle";
        }
    }
    const Rule* dbl = FindRule(10017);
    ASSERT_NE(dbl, nullptr);
    ASSERT_FALSE(dbl->doublePockets.empty()) << "the double-pocket bubble of 10017 needs a pocket in round 1";
    EXPECT_NE(dbl->doublePockets[0], -1) << "the double-pocket bubble of 10017 needs a pocket in round 1";
}

}  // namespace
}  // namespace ContentCheck
