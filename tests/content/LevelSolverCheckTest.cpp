// The level solver's committed output (content/data/levels/solver.txt, written by pool_levels): it was
// made from the current level rules, layouts, table and rules code, every arcade level was cleared, and
// the three-star score was reached on at least 80 % of them.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "ContentFiles.h"
#include "tools/levels/Fingerprint.h"

namespace ContentCheck {
namespace {

TEST(LevelSolverCheck, TheCommittedRunIsCurrentAndClearsEveryLevel) {
    const std::string text = ReadText(DataDir() / "levels" / "solver.txt");
    ASSERT_FALSE(text.empty()) << "content/data/levels/solver.txt is missing: run pool_levels";
    std::istringstream lines(text);
    std::string header;
    std::getline(lines, header);
    const std::string fingerprint = Tools::SolverInputsFingerprint(SourceDir());
    ASSERT_FALSE(fingerprint.empty());
    EXPECT_NE(header.find("inputs " + fingerprint + ","), std::string::npos)
        << "the solver output is stale (levels, rules or table changed): run pool_levels > "
           "content/data/levels/solver.txt\nheader: "
        << header;

    std::set<int> solved;
    int threeStars = 0;
    std::string line, summary;
    while (std::getline(lines, line)) {
        if (line.rfind("cleared ", 0) == 0) {
            summary = line;
            continue;
        }
        std::istringstream fields(line);
        int id = 0, stars = -1;
        std::string verdict, word;
        fields >> id >> verdict;
        while (fields >> word)
            if (word == "stars") fields >> stars;
        EXPECT_EQ(verdict, "cleared") << line;
        solved.insert(id);
        threeStars += verdict == "cleared" && stars == 3;
    }
    const Json rules = ReadJson(DataDir() / "Levelinfo.json");
    std::set<int> levels;
    for (const auto& rec : rules["Levelinfo"]) levels.insert(AsInt(rec["c_id"]).value_or(0));
    EXPECT_EQ(solved, levels) << "the output does not list every level once";
    EXPECT_GE(threeStars * 5, static_cast<int>(levels.size()) * 4)
        << "three stars on fewer than 80 % of the levels";
    EXPECT_EQ(summary, "cleared " + std::to_string(levels.size()) + "/" + std::to_string(levels.size()) +
                           ", three stars " + std::to_string(threeStars) + "/" +
                           std::to_string(levels.size()));
}

}  // namespace
}  // namespace ContentCheck
