// The level solver's committed output (content/data/levels/solver.txt, written by pool_levels): it was
// made from the current level rules, layouts, table and the sources that decide a stroke, every arcade
// level was cleared, and the three-star score was reached on at least 80 % of them. The fingerprint
// that tells a stale output changes with any of those sources.
#include <gtest/gtest.h>

#include <unistd.h>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "ContentFiles.h"
#include "tools/levels/Fingerprint.h"

namespace ContentCheck {
namespace {

// The first line of the output is its header; each line after it is either one level's result or
// the summary. A level line begins with the id and the verdict and holds the word "stars" before
// its count.
TEST(LevelSolverCheck, TheCommittedRunIsCurrentAndClearsEveryLevel) {
    const std::string text = ReadText(DataDir() / "levels" / "solver.txt");
    ASSERT_FALSE(text.empty()) << "content/data/levels/solver.txt is missing: run pool_levels";
    std::istringstream lines(text);
    std::string header;
    std::getline(lines, header);
    // Computed afresh from the source tree, so the committed header matches only while every input
    // is unchanged. An empty fingerprint is ruled out first, because it would reduce the search
    // below to the bare text "inputs ,".
    const std::string fingerprint = Tools::SolverInputsFingerprint(SourceDir());
    ASSERT_FALSE(fingerprint.empty());
    // The trailing comma makes the whole fingerprint match, not just the beginning of a longer
    // one.
    EXPECT_NE(header.find("inputs " + fingerprint + ","), std::string::npos)
        << "the solver output is stale (levels, rules or table changed): run pool_levels > "
           "content/data/levels/solver.txt\nheader: "
        << header;

    std::set<int> solved;
    int threeStars = 0;
    std::string line, summary;
    while (std::getline(lines, line)) {
        // Level lines start with a number, so this prefix can only be the summary. It must be
        // taken out here, or it would be parsed as a level with id 0.
        if (line.rfind("cleared ", 0) == 0) {
            summary = line;
            continue;
        }
        std::istringstream fields(line);
        // These defaults make a bad line fail: with no readable verdict the check below reports
        // the line, and a line without a star count keeps -1 and never counts as three stars.
        int id = 0, stars = -1;
        std::string verdict, word;
        fields >> id >> verdict;
        // Reads word by word, so the star count is found wherever it stands after the verdict and
        // other words on the line are ignored.
        while (fields >> word)
            if (word == "stars") fields >> stars;
        EXPECT_EQ(verdict, "cleared") << line;
        solved.insert(id);
        threeStars += verdict == "cleared" && stars == 3;
    }
    const Json rules = ReadJson(DataDir() / "Levelinfo.json");
    std::set<int> levels;
    // A record whose id is not an integer becomes level 0, which then shows up as a difference
    // between the two sets.
    for (const auto& rec : rules["Levelinfo"]) levels.insert(AsInt(rec["c_id"]).value_or(0));
    EXPECT_EQ(solved, levels) << "the output does not list every level once";
    // 80 % in whole numbers, without rounding: of 48 levels, 39 pass (195 >= 192) and 38 do not
    // (190).
    EXPECT_GE(threeStars * 5, static_cast<int>(levels.size()) * 4)
        << "three stars on fewer than 80 % of the levels";
    // The summary must agree with the counts taken from the level lines. With 48 levels and 40 of
    // them at three stars it reads "cleared 48/48, three stars 40/48". A missing summary leaves an
    // empty string and fails here.
    EXPECT_EQ(summary, "cleared " + std::to_string(levels.size()) + "/" + std::to_string(levels.size()) +
                           ", three stars " + std::to_string(threeStars) + "/" +
                           std::to_string(levels.size()));
}

/// A copy of every solver input of the sources in a fresh folder.
class InputsCopy {
public:
    // The process id keeps test processes running side by side out of each other's folders. The
    // folder is emptied first because copy_file throws when its target already exists, as it would
    // after a run that was cut short.
    InputsCopy()
        : m_Dir(std::filesystem::temp_directory_path() / ("pool_inputs_" + std::to_string(getpid()))) {
        std::filesystem::remove_all(m_Dir);
        for (const char* input : Tools::kSolverInputs)
            for (const std::string& name : Tools::SolverInputFiles(SourceDir(), input)) {
                // copy_file does not create folders, so the relative path of each input is rebuilt
                // first.
                std::filesystem::create_directories((m_Dir / name).parent_path());
                std::filesystem::copy_file(SourceDir() / name, m_Dir / name);
            }
    }
    ~InputsCopy() { std::filesystem::remove_all(m_Dir); }
    const std::filesystem::path& dir() const { return m_Dir; }

private:
    std::filesystem::path m_Dir;
};

// Works on a copy, so the real sources are never touched. Each file is changed and restored in
// turn, which ties every change of the fingerprint to that one file.
TEST(LevelSolverCheck, TheFingerprintChangesWithEverySourceThatDecidesAStroke) {
    InputsCopy copy;
    const std::string original = Tools::SolverInputsFingerprint(copy.dir());
    ASSERT_FALSE(original.empty());
    // Equal results from two different root folders also show that the fingerprint does not depend
    // on where the tree lies.
    EXPECT_EQ(original, Tools::SolverInputsFingerprint(SourceDir())) << "the copy holds every input";
    const char* const sources[] = {"content/data/Levelinfo.json",
                                   "content/table/table.json",
                                   "table/CueControllerRules.cpp",
                                   "table/CueController.cpp",
                                   "table/CueControllerRounds.cpp",
                                   "table/BallController.cpp",
                                   "table/BodyInitializer.cpp",
                                   "table/HolleController.cpp",
                                   "table/TableBuilder.cpp",
                                   "engine/physics/PhysicsWorldStep.cpp",
                                   "engine/physics/detail/WorldImpl.h",
                                   "tools/levels/LevelSolver.cpp"};
    for (const char* name : sources) {
        const std::filesystem::path file = copy.dir() / name;
        ASSERT_TRUE(std::filesystem::exists(file)) << name << " is not an input";
        const std::string text = ReadText(file);
        // One added space is enough to count as a change. The temporary stream closes at the end
        // of the statement, so the new text is on disk before the fingerprint is taken.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text << " ";
        EXPECT_NE(Tools::SolverInputsFingerprint(copy.dir()), original) << name;
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        // Restoring the text must bring the old fingerprint back; otherwise the next file's check
        // would pass because of this one's change.
        EXPECT_EQ(Tools::SolverInputsFingerprint(copy.dir()), original) << name;
    }
    // A new physics source counts too, and a missing input leaves no fingerprint.
    std::ofstream(copy.dir() / "engine/physics/Joint.cpp") << "// new\n";
    EXPECT_NE(Tools::SolverInputsFingerprint(copy.dir()), original);
    std::filesystem::remove(copy.dir() / "table/HolleController.cpp");
    EXPECT_EQ(Tools::SolverInputsFingerprint(copy.dir()), "");
}

}  // namespace
}  // namespace ContentCheck
