// Global constants and word tables: every word id the game reads exists in every shipped language with
// the same placeholders, and the code asks only for words and constants that exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "ContentFiles.h"
#include "WordTables.h"

namespace ContentCheck {
namespace {
namespace fs = std::filesystem;

struct WordId {
    int id = 0;
    std::set<std::string> optional;  ///< placeholders a language may leave out (plural endings)
};

// The list of word ids that the tests hold tables and code against. A missing "words" or "id" key
// throws and so fails the calling test, while a missing "optional" list means that no placeholder
// may be dropped.
std::vector<WordId> LoadIdList() {
    std::vector<WordId> out;
    const Json file = ReadJson(DataDir() / "words" / "ids.json");
    for (const auto& rec : file.at("words")) {
        WordId w;
        w.id = rec.at("id").get<int>();
        for (const auto& p : rec.value("optional", Json::array())) w.optional.insert(p.get<std::string>());
        out.push_back(std::move(w));
    }
    return out;
}

// Returns each numbered placeholder once, braces included: "{0} of {1}, {0}" gives {0} and {1}.
// Order and repetition are lost on purpose of the comparison, since a translation may reorder or
// repeat them.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex pattern(R"(\{[0-9]+\})");
    std::set<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator();
         ++it)
        out.insert(it->str());
    return out;
}

TEST(WordTablesCheck, LanguagesIncludeEnglishAndChineseWithDistinctCodes) {
    std::set<int> codes;
    for (const auto& lang : Global().languages)
        EXPECT_TRUE(codes.insert(lang.code).second) << "language code " << lang.code << " repeats";
    EXPECT_TRUE(codes.count(10)) << "English (10) is the fallback language and must ship";
    EXPECT_TRUE(codes.count(6)) << "Chinese (6) must ship";
    EXPECT_GE(codes.size(), 4u);
}

// Constants are stored as text, so each is wrapped in a Json string before it is parsed. The count
// checks come first because at() throws on a missing id.
TEST(WordTablesCheck, ConstantsTheGameReadsAreWellFormed) {
    const auto& c = Global().constants;
    ASSERT_TRUE(c.count(1)) << "constant 1: the tutorial's cue yaw";
    EXPECT_TRUE(AsNumber(Json(c.at(1)))) << "constant 1 must be a number of degrees: " << c.at(1);
    ASSERT_TRUE(c.count(2)) << "constant 2: the versus turn time";
    auto turn = AsInt(Json(c.at(2)));
    ASSERT_TRUE(turn) << "constant 2 must be whole seconds: " << c.at(2);
    EXPECT_GE(*turn, 10);
}

TEST(WordTablesCheck, EveryListedWordExistsInEveryLanguageWithItsPlaceholders) {
    const auto ids = LoadIdList();
    ASSERT_FALSE(ids.empty());
    // Entry 10001 is the English table, whose placeholders set the standard for the other
    // languages.
    const WordTable reference = LoadWords(10001);
    for (const auto& lang : Global().languages) {
        const WordTable table = LoadWords(lang.entryId);
        for (const auto& w : ids) {
            auto it = table.find(w.id);
            if (it == table.end()) {
                ADD_FAILURE() << lang.name << " lacks word " << w.id;
                continue;
            }
            EXPECT_FALSE(it->second.empty()) << lang.name << ": word " << w.id << " is empty";
            auto ref = reference.find(w.id);
            ASSERT_NE(ref, reference.end()) << "the English reference lacks word " << w.id;
            const auto want = Placeholders(ref->second);
            const auto have = Placeholders(it->second);
            // The two directions differ. A placeholder that the reference lacks is an error in any
            // case, while a dropped one is accepted if the id list marks it optional. With the
            // reference "{0} cue{1}" and {1} optional, "{0}" passes but "{0} {2}" fails.
            for (const auto& p : have)
                EXPECT_TRUE(want.count(p))
                    << lang.name << ": word " << w.id << " uses " << p << ", which the code does not fill";
            for (const auto& p : want)
                EXPECT_TRUE(have.count(p) || w.optional.count(p))
                    << lang.name << ": word " << w.id << " drops " << p;
        }
        // Every listed id was looked up above, so with distinct ids in the list an equal size
        // means that the table has no extra words.
        EXPECT_EQ(table.size(), ids.size()) << lang.name << " holds words that ids.json does not list";
    }
}

// Literal ids in calls such as GetWordMsgByID(59), SetText(75, ...) or GetGlobalMsgByID(2) in the game's
// sources (the top-level tests folder is left out: tests use made-up tables).
std::map<std::string, std::set<int>> ScanSources() {
    // The comma or bracket after the digits makes the literal the whole argument:
    // GetWordMsgByID(59) is found, GetWordMsgByID(59 + i) is not.
    static const std::regex word(R"((?:GetWordMsgByID|SetLocalizationText)\s*\(\s*([0-9]+)\s*[,)])");
    static const std::regex agent(R"(SetText\s*\(\s*([0-9]+)\s*[,)])");
    // The agent's form with a prefix first: SetText("+{0}%", 49, "", args) or SetText(prefix, 49, ...).
    static const std::regex agentWithPrefix(
        R"(SetText\s*\(\s*(?:"[^"]*"|[A-Za-z_][A-Za-z0-9_.]*)\s*,\s*([0-9]+)\s*,)");
    // Named word constants and the message box's word fields: kUndoFailedWord = 40043, okWord = 58.
    static const std::regex named(
        R"(\b(?:k[A-Za-z0-9]*Word|(?:title|content|ok|cancel)Word)\s*=\s*([0-9]+)\b)");
    static const std::regex global(R"(GetGlobalMsgByID\s*\(\s*([0-9]+)\s*\))");
    std::map<std::string, std::set<int>> out;
    const fs::path root = SourceDir();
    // Other work may add or remove files while this runs: entries that vanish are skipped, not errors.
    std::error_code ec;
    // The error-code forms here and in the loop do not throw on file system errors. If the root
    // cannot be opened, the scan ends at once with an empty result.
    auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        // An entry that has vanished counts as no directory and goes on to the extension test and
        // the guarded read below.
        if (it->is_directory(typeError)) {
            // Depth 0 means directly under the source root, so a folder named "tests" or "content"
            // further down is still scanned. Hidden folders are left out at every depth.
            const bool topLevel = it.depth() == 0;
            if (name.empty() || name.front() == '.' ||
                (topLevel && (name.rfind("build", 0) == 0 || name == "tests" || name == "content")))
                it.disable_recursion_pending();
            continue;
        }
        const auto ext = it->path().extension();
        if (ext != ".cpp" && ext != ".h" && ext != ".hpp" && ext != ".inl") continue;
        std::string text;
        try {
            text = ReadText(it->path());
        } catch (const std::exception&) {
            continue;
        }
        // The four patterns feed one set, so an id matched by several of them or used in many
        // places is kept once. Group 1 holds the digits alone.
        for (const auto* re : {&word, &agent, &agentWithPrefix, &named})
            for (auto m = std::sregex_iterator(text.begin(), text.end(), *re); m != std::sregex_iterator();
                 ++m)
                out["word"].insert(std::stoi((*m)[1].str()));
        for (auto m = std::sregex_iterator(text.begin(), text.end(), global); m != std::sregex_iterator();
             ++m)
            out["global"].insert(std::stoi((*m)[1].str()));
    }
    return out;
}

// Words are checked against ids.json rather than the tables; the test above ties that list to
// every language. Constants are checked against the global table directly.
TEST(WordTablesCheck, LiteralIdsInTheCodeExist) {
    const auto used = ScanSources();
    std::set<int> listed;
    for (const auto& w : LoadIdList()) listed.insert(w.id);
    // A kind of call that the scan never met has no key in the map, and then there is nothing to
    // check.
    if (auto it = used.find("word"); it != used.end()) {
        for (int id : it->second) {
            EXPECT_TRUE(listed.count(id)) << "the code reads word " << id << ", which no word table holds";
        }
    }
    if (auto it = used.find("global"); it != used.end()) {
        for (int id : it->second) {
            EXPECT_TRUE(Global().constants.count(id))
                << "the code reads constant " << id << ", which is missing";
        }
    }
}

}  // namespace
}  // namespace ContentCheck
