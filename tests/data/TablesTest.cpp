// The level rules, global constants and word tables, read from the shipped sources and from small
// hand-made tables for the faults.
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "data/GlobaInfo.h"
#include "data/LevelSetInfo.h"
#include "data/WordInfo.h"
#include "framework/AppConst.h"

namespace {

using Game::Json::Value;

// Runs on the shipped Levelinfo.json, so it pins only what any edit of the table must keep: at
// least 16 levels, level 10001 in stage 1, and star limits that rise strictly.
TEST(LevelSetInfoTest, ShippedRulesReadOnceAndHoldOnlyMaskedValues) {
    Value table = Game::Json::ParseWithBomRetry(
        DataTest::ReadFile(DataTest::SourceDir() + "/content/data/Levelinfo.json"));
    Game::LevelSetInfo rules;
    rules.InitLevelSetInfo(&table);
    ASSERT_GE(rules.Count(), 16u);
    const Game::LevelSetInfoDetail* first = rules.GetLevelSetInfoDetail(10001);
    // ASSERT rather than EXPECT, because the lines below dereference the pointer.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->LevelID(), 10001);
    EXPECT_EQ(first->LevelStage(), 1);
    EXPECT_LT(first->LevelStar1Point(), first->LevelStar2Point());
    EXPECT_LT(first->LevelStar2Point(), first->LevelStar3Point());
    // Raw() gives the stored form. It must differ from the number put in, so that the plain 10001
    // does not lie in the object.
    Game::MaskedInt probe(10001);
    EXPECT_NE(probe.Raw(), 10001);

    // A second read (a second data load) leaves the table as it is.
    Value other = {{"Levelinfo", Value::array()}};
    // The second table has no records. Had it replaced the first, level 10001 would be gone, so
    // finding it below proves the call changed nothing.
    rules.InitLevelSetInfo(&other);
    EXPECT_NE(rules.GetLevelSetInfoDetail(10001), nullptr);
    EXPECT_EQ(rules.GetLevelSetInfoDetail(99), nullptr);
}

TEST(LevelSetInfoTest, BadRecordIsSkippedAndTheRestIsKept) {
    // Four records: id 1 is good, id 2 has the stage "x", which is no number, id 3 writes its
    // numbers as strings, and the last repeats id 1 with stage 9. Two are kept (1 and 3) and two
    // are refused, with one error logged for each refusal.
    Value table = Value::parse(R"({"Levelinfo":[
        {"c_id":1,"c_stage_id":1,"c_levelType":0,"c_turn":3,"c_time":0,"c_star1":1,"c_star2":2,"c_star3":3,
         "c_pocketDouble":[2,-1],"c_pocketDead":[],"c_pocketIce":[]},
        {"c_id":2,"c_stage_id":"x","c_levelType":0,"c_turn":3,"c_time":0,"c_star1":1,"c_star2":2,"c_star3":3,
         "c_pocketDouble":[],"c_pocketDead":[],"c_pocketIce":[]},
        {"c_id":"3","c_stage_id":"1","c_levelType":"1","c_turn":"0","c_time":"60","c_star1":"1","c_star2":"2",
         "c_star3":"3","c_pocketDouble":[],"c_pocketDead":[],"c_pocketIce":[]},
        {"c_id":1,"c_stage_id":9,"c_levelType":0,"c_turn":3,"c_time":0,"c_star1":1,"c_star2":2,"c_star3":3,
         "c_pocketDouble":[],"c_pocketDead":[],"c_pocketIce":[]}]})");
    DataTest::LogCapture log;
    Game::LevelSetInfo rules;
    rules.InitLevelSetInfo(&table);
    EXPECT_EQ(rules.Count(), 2u);
    EXPECT_EQ(rules.GetLevelSetInfoDetail(2), nullptr);
    ASSERT_NE(rules.GetLevelSetInfoDetail(3), nullptr);
    // The table holds the string "60"; numeric strings are read as numbers.
    EXPECT_EQ(rules.GetLevelSetInfoDetail(3)->LevelTimeMax(), 60);
    EXPECT_EQ(rules.GetLevelSetInfoDetail(1)->LevelStage(), 1);  // the first of the repeated id wins
    EXPECT_EQ(log.Count(Engine::LogType::Error, "InitLevelSetInfo"), 2);

    // Double-score pockets: element i is round i + 1; -1 and rounds past the list have none.
    const auto* level = rules.GetLevelSetInfoDetail(1);
    EXPECT_EQ(level->DoubleScorePocket(1), 2);
    EXPECT_EQ(level->DoubleScorePocket(2), -1);
    EXPECT_EQ(level->DoubleScorePocket(3), -1);
    // Level 3 has an empty list, so round 1 is already past its end.
    EXPECT_EQ(rules.GetLevelSetInfoDetail(3)->DoubleScorePocket(1), -1);
}

TEST(LevelSetInfoTest, MissingOrDamagedTableLogsAndStaysEmpty) {
    const Value noMember = {{"Levels", Value::array()}};
    const Value notObject = Value::array({1, 2});
    // The cast gives all three entries the type const Value*; a bare nullptr would have its own
    // type and the braced list would not compile.
    for (const Value* parsed : {static_cast<const Value*>(nullptr), &noMember, &notObject}) {
        SCOPED_TRACE(parsed ? parsed->dump() : "no text");
        // A new capture for each input, so that each count of 1 belongs to that input alone.
        DataTest::LogCapture log;
        Game::LevelSetInfo rules;
        rules.InitLevelSetInfo(parsed);
        EXPECT_EQ(rules.Count(), 0u);
        EXPECT_EQ(log.Count("levelinfo file is destroyed"), 1);
        EXPECT_EQ(log.Count("data file is destoryed!"), 1);
    }
    // A member that is there but null is not damage of the file, only an absent table.
    DataTest::LogCapture log;
    Game::LevelSetInfo rules;
    const Value nullMember = {{"Levelinfo", nullptr}};
    // The member exists, so the first message stays away, but there are still no records to read,
    // so the second is logged once.
    rules.InitLevelSetInfo(&nullMember);
    EXPECT_EQ(log.Count("levelinfo file is destroyed"), 0);
    EXPECT_EQ(log.Count("data file is destoryed!"), 1);
}

// Builds a table as {key: [{c_id, c_words}, ...]}. The key must be the one later given to
// AddLanguage, which finds the records under it.
Value WordTable(const std::string& key, std::initializer_list<std::pair<int, const char*>> words) {
    // Starts as an array, so that a list without words still gives [] and not null.
    Value records = Value::array();
    for (auto& [id, text] : words) records.push_back({{"c_id", id}, {"c_words", text}});
    return Value{{key, records}};
}

TEST(WordInfoTest, FirstDefinitionOfALanguageCodeWins) {
    Game::WordInfo words;
    Value english = WordTable("10001", {{1, "Play"}});
    Value again = WordTable("10005", {{1, "Other"}});
    // The second argument is "name,code". Both calls carry code 10 under different names and keys,
    // so only the code can make them the same language.
    words.AddLanguage(&english, "English,10", "10001");
    words.AddLanguage(&again, "Anglais,10", "10005");
    ASSERT_EQ(words.GetAllLanguageMsg().size(), 1u);
    EXPECT_EQ(words.GetAllLanguageMsg()[0].second, "English");
    // Adding a language does not make it current; without this call the look-up would find
    // nothing.
    words.ChangeLanguage(10);
    EXPECT_EQ(words.GetWordMsgByID(1), "Play");
}

TEST(WordInfoTest, UnknownLanguageFallsBackToEnglishAndAnswersEnglish) {
    Game::WordInfo words;
    // Before any language is current every look-up logs and gives nothing.
    DataTest::LogCapture log;
    EXPECT_EQ(words.GetWordMsgByID(1), std::nullopt);
    EXPECT_EQ(log.Count("not find the words from id: 1"), 1);
    // The C++ literal "\\n" is two characters, a backslash and an n, not a line break.
    Value english = WordTable("10001", {{1, "Play"}, {2, "Line\\nbreak"}});
    Value chinese = WordTable("10002", {{1, "开始"}});
    words.AddLanguage(&english, "English,10", "10001");
    words.AddLanguage(&chinese, "中文,6", "10002");
    // Code 34 was never added, so the call switches to English and returns the code of the
    // language really in use, not the one asked for.
    EXPECT_EQ(words.ChangeLanguage(34), Game::WordInfo::EnglishCode);  // the table shown
    EXPECT_EQ(log.Count("Have no language name 34, Default Language is English."), 1);
    EXPECT_EQ(words.GetWordMsgByID(1), "Play");
    EXPECT_EQ(words.GetWordMsgByID(2), "Line\\nbreak");  // the table keeps the escape as it is
    words.ChangeLanguage(6);
    EXPECT_EQ(words.GetWordMsgByID(1), "开始");
    // Only the English table has id 2. The fallback is for a whole language, not for a single word
    // missing from it.
    EXPECT_EQ(words.GetWordMsgByID(2), std::nullopt);
    // Display names in the order the languages were added.
    EXPECT_EQ(words.GetAllLanguageMsg()[1].first, 6);
}

TEST(GlobaInfoTest, ShippedConstantsAndLanguagesLoadInTableOrder) {
    Value table = Game::Json::ParseWithBomRetry(
        DataTest::ReadFile(DataTest::SourceDir() + "/content/data/Globaldata.json"));
    Game::WordInfo words;
    Game::GlobaInfo global;
    std::vector<std::string> loaded;
    // Takes the place of the file loader: it notes each path asked for and answers with a one-word
    // table. The key is the part after the last slash, so "Data/words/10001" gives "10001".
    global.InitGlobalInfo(&table, words, [&](const std::string& path) -> std::optional<Value> {
        loaded.push_back(path);
        std::string key = path.substr(path.rfind('/') + 1);
        return WordTable(key, {{1, "w"}});
    });
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(loaded.front(), "Data/words/10001");
    EXPECT_TRUE(words.HasLanguage(10));  // English ships
    // The optional must hold a value before the next line dereferences it.
    ASSERT_TRUE(global.GetGlobalMsgByID(1));
    EXPECT_TRUE(Game::Json::ParseDouble(*global.GetGlobalMsgByID(1)));  // the tutorial's cue yaw
    ASSERT_TRUE(global.GetGlobalMsgByID(2));
    EXPECT_TRUE(Game::Json::ParseInt32(*global.GetGlobalMsgByID(2)));  // the versus turn limit
    DataTest::LogCapture log;
    // Row 10001 of the same table names a language: it went to the word tables above and must not
    // show up among the constants.
    EXPECT_EQ(global.GetGlobalMsgByID(10001), std::nullopt);  // languages are not constants
    EXPECT_EQ(log.Count("not find the global value from id: 10001"), 1);
}

}  // namespace
