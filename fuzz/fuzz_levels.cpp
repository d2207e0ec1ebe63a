// The level-layout file and the level-rule table as shipped files could hold them: whatever the bytes,
// reading them never crashes, and what is kept is consistent (unique arcade ids in file order, copies
// equal to the stored layout, a layout's written form reading back to the same layout).
// Input: the layout file's bytes, a NUL, the rule table's text.
#include "FuzzInput.h"
#include "data/DataInfoManager.h"
#include "data/DataMaster.h"
#include "data/LevelSetInfo.h"
#include "framework/AppConst.h"

namespace {

bool SameLayout(const Game::LevelInfo& a, const Game::LevelInfo& b) {
    return Game::Json::Dump(a.ToJson()) == Game::Json::Dump(b.ToJson());
}

void CheckLayouts(const std::string& bytes) {
    Game::DataInfoManager layouts;
    layouts.ParseData(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    std::vector<int> ids = layouts.GetAllLevelIds();
    if (static_cast<int>(ids.size()) != layouts.GetLevelCount()) Fuzz::Fail("level count");
    for (size_t i = 0; i < ids.size(); ++i) {
        for (size_t j = 0; j < i; ++j)
            if (ids[j] == ids[i]) Fuzz::Fail("an arcade id is kept twice");
        if (ids[i] >= Game::DataInfoManager::FirstVersusId) Fuzz::Fail("a versus id among the arcade levels");
        if (!layouts.IsLevelExist(ids[i])) Fuzz::Fail("a listed level does not exist");
        Game::LevelInfoPtr copy = layouts.GetLevelData(ids[i], false);
        if (!copy || copy->id != ids[i]) Fuzz::Fail("the copy of a level is not that level");
        std::optional<Game::LevelInfo> again = Game::LevelInfo::FromJson(copy->ToJson());
        if (!again || !SameLayout(*again, *copy)) Fuzz::Fail("a layout does not read back as written");
    }
}

void CheckRules(const std::string& text) {
    std::optional<Game::Json::Value> table = Game::DataMaster::ParseTable(text, "Data/Levelinfo.bytes");
    Game::LevelSetInfo rules;
    rules.InitLevelSetInfo(table ? &*table : nullptr);
    for (int id = AppConst::FirstLevelId; id < AppConst::FirstLevelId + 64; ++id)
        if (const Game::LevelSetInfoDetail* level = rules.GetLevelSetInfoDetail(id);
            level && level->LevelID() != id)
            Fuzz::Fail("rules filed under another id");
    // A second read of a filled table changes nothing.
    size_t count = rules.Count();
    rules.InitLevelSetInfo(table ? &*table : nullptr);
    if (rules.Count() != count) Fuzz::Fail("the rule table was read twice");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Fuzz::QuietLog(), true);
    (void)quiet;
    std::vector<std::string> parts = Fuzz::Split(data, size, 2);
    CheckLayouts(parts[0]);
    CheckRules(parts[1]);
    return 0;
}
