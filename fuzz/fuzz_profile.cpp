// The profile restore with whatever a damaged or hostile disk can hold: the save text, the preference
// backup's values and the preference file, together. Whatever they hold, the profile ends ready with
// values the game can hold; what it then saves restores, without one complaint, to the same profile.
// Input: the save text, a NUL, the backup values (one line each for "fgc1".."fgc6"; "-" leaves a key
// out), a NUL, the preference file's text.
#include <stdlib.h>

#include <fstream>
#include <memory>

#include "FuzzInput.h"
#include "data/DataInfoManager.h"
#include "data/GlobalData.h"
#include "data/LevelSetInfo.h"
#include "data/LocalTime.h"
#include "data/MaskedValue.h"
#include "data/PlayerInfo.h"
#include "data/PlayerSaveFormat.h"
#include "data/UpdateMsg.h"
#include "data/WordInfo.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "framework/AppConst.h"

namespace {

using Game::Json::Value;
using namespace Game::PlayerSaveFormat;
constexpr int kRead = Game::UpdateMsg::UPDATE_MSG_PLAYERINFO;
// With eight levels to a stage, indexes 0 to 47 fill stages 1 to 6 (47 / 8 + 1 = 6).
constexpr int kLevels = 48;

// An energy timer that remembers being started but drops both callbacks, so no tick can change the
// energy before the checks.
class NoCountdown final : public Game::EnergyCountdown {
public:
    bool IsRunning() const override { return running; }
    void Start(float, std::function<void(float)>, std::function<void()>) override { running = true; }
    bool running = false;
};

// What stays the same from input to input: a temporary folder, a stopped clock, the level rules
// and the economy. Profiles refer to it, so it has to outlive them.
struct World {
    World() {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array.
        char folder[] = "/tmp/pool-fuzz-profile-XXXXXX";
        if (!mkdtemp(folder)) Fuzz::Fail("no temporary folder");
        dir = folder;
        Engine::Paths::SetPersistentDataPath(dir);
        AppConst::GameVerison = "release";
        // The clock stands still, so time passing between the two restores of one run cannot make
        // them differ.
        Game::LocalTime::SetClockForTests([] { return Game::LocalTime::FromDate(2026, 3, 10, 12); });
        Value records = Value::array();
        for (int i = 0; i < kLevels; ++i)
            records.push_back({{"c_id", AppConst::FirstLevelId + i},
                               {"c_stage_id", i / 8 + 1},
                               {"c_levelType", 0},
                               {"c_turn", 3},
                               {"c_time", 0},
                               {"c_star1", 100},
                               {"c_star2", 200},
                               {"c_star3", 300},
                               {"c_pocketDouble", Value::array()},
                               {"c_pocketDead", Value::array()},
                               {"c_pocketIce", Value::array()}});
        Value table{{"Levelinfo", records}};
        rules.InitLevelSetInfo(&table);
        Value record = {{"c_adtl", 0.99}, {"c_tlmax", 10}, {"c_gold", 500}, {"c_tltime", 480}};
        for (const char* name : {"c_adgold", "c_grl", "c_gfu", "c_relive", "c_rtime", "c_rnum", "c_snum",
                                 "c_psc", "c_ljs", "c_lhs", "c_jfqd", "c_jbgmtl", "c_iaptl"})
            record[name] = 1;
        for (int pack = 1; pack <= 6; ++pack)
            record["c_iapjb" + std::to_string(pack)] = Value::array({1, 0.5});
        // Kept as a member, unlike the level table above, because each Profile passes its address
        // on after this constructor has ended.
        economy = Value{{"Configdata", Value::array({record})}};
    }
    std::string dir;
    Game::LevelSetInfo rules;
    Game::WordInfo words;
    Value economy;
};

/// A profile as a start-up makes it, restored from `save`; fails unless it ends ready.
struct Profile {
    // The environment's hooks capture this, so a Profile must stay where it was built.
    Profile(World& world, const std::string& save) {
        // A static flag outlives a profile; clearing it gives both profiles of a run the same
        // start.
        Game::PlayerInfo::IsCanRecover = false;
        Game::PlayerInfo::Environment env;
        env.canEnterGame = [this] { return ready; };
        env.markReady = [this] { ready = true; };
        env.energyTimer = [this] { return &countdown; };
        player = std::make_unique<Game::PlayerInfo>(world.words, world.rules, std::move(env));
        player->InitPlayerInfo(&world.economy);
        // Counts entries of type Error or above during the restore alone, not those from
        // InitPlayerInfo. The entry point tests the count for the second profile, as the first may
        // complain about damaged input.
        int hook = Engine::Log::AddThreadedHook(
            [this](const std::string& text, const std::string&, Engine::LogType type) {
                if (type >= Engine::LogType::Error) ++errors;
                (void)text;
            });
        player->onReceive(kRead, save);
        Engine::Log::RemoveHook(hook);
        if (!ready) Fuzz::Fail("the profile is not ready after the restore");
    }
    bool ready = false;
    int errors = 0;
    // Declared before player and so destroyed after it: the environment gives player a pointer to
    // this timer.
    NoCountdown countdown;
    std::unique_ptr<Game::PlayerInfo> player;
};

// Both ends of each range are allowed: PlayerHealth(), which holds the coins, may be 0 or exactly
// MaxCoins.
void CheckHoldable(const Game::PlayerInfo& p) {
    if (p.PlayerHealth() < 0 || p.PlayerHealth() > MaxCoins) Fuzz::Fail("coins out of range");
    if (p.PlayerEnergy() < 0 || p.PlayerEnergy() > MaxEnergy) Fuzz::Fail("energy out of range");
    if (p.PlayerRCT < 0 || p.PlayerRCT > MaxVideoCount) Fuzz::Fail("video count out of range");
    const int passMax = p.PlayerPassLvMax();
    // A level the tables do not know stays in the profile (a damaged table row must not cost the
    // player it), but only ids of the arcade range; what the lobby computes from them cannot overflow.
    auto arcade = [](int id) {
        return id >= AppConst::FirstLevelId && id < Game::DataInfoManager::FirstVersusId;
    };
    // 0 means that no level has been passed yet, so it is exempt from the range test.
    if (passMax != 0 && !arcade(passMax)) Fuzz::Fail("highest pass is no arcade level");
    const auto& passes = p.PlayerPassInfos();
    for (size_t i = 0; i < passes.size(); ++i) {
        if (!arcade(passes[i].PassLvID)) Fuzz::Fail("a pass of no arcade level");
        if (passes[i].PassLvStar < 1 || passes[i].PassLvStar > MaxStars) Fuzz::Fail("stars out of range");
        for (size_t j = 0; j < i; ++j)
            if (passes[j].PassLvID == passes[i].PassLvID) Fuzz::Fail("a level passed twice");
    }
}

void SetBackup(const std::string& lines) {
    const char* keys[] = {BackupKey::Energy,     BackupKey::Coins,  BackupKey::PassLvMax,
                          BackupKey::VideoCount, BackupKey::Passes, BackupKey::Version};
    size_t start = 0;
    for (const char* key : keys) {
        if (start > lines.size()) break;
        size_t end = lines.find('\n', start);
        std::string line = lines.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // size() + 1 marks the end, since a start equal to size() is still a line: text ending in
        // a newline has an empty last line, stored as an empty string.
        start = end == std::string::npos ? lines.size() + 1 : end + 1;
        // Compares pointers, which works because keys holds these same constants. A line that is
        // no 32-bit integer goes into these two keys as text, so the restore also meets a value of
        // the wrong type.
        const bool number = key == BackupKey::PassLvMax || key == BackupKey::VideoCount;
        if (line == "-")
            Engine::Preferences::DeleteKey(key);
        else if (auto value = Game::Json::ParseInt32(line); number && value)
            Engine::Preferences::SetInt(key, *value);
        else
            Engine::Preferences::SetString(key, line);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The comma runs QuietLog before the world is built; as the variable is static, both happen
    // for the first input alone.
    static World world = (Fuzz::QuietLog(), World());
    std::vector<std::string> parts = Fuzz::Split(data, size, 3);
    // The temporary stream closes at the end of this statement, so the file is complete when
    // Reload reads it; trunc drops the previous input's text.
    std::ofstream(Engine::Preferences::FilePath(), std::ios::binary | std::ios::trunc) << parts[2];
    Engine::Preferences::Reload();
    SetBackup(parts[1]);
    Game::GlobalData::ResetForTests();

    Profile first(world, parts[0]);
    CheckHoldable(*first.player);
    first.player->SerializableSavePlayerInfo();
    const std::string saved = first.player->ToSaveJson();

    // Preferences and global data are not reset here: the second profile meets them as the first
    // left them.
    Profile second(world, saved);
    if (second.errors != 0) Fuzz::Fail("the game complains about a save it wrote itself");
    const Game::PlayerInfo& a = *first.player;
    const Game::PlayerInfo& b = *second.player;
    if (a.PlayerHealth() != b.PlayerHealth()) Fuzz::Fail("coins differ after a save and restore");
    if (a.PlayerEnergy() != b.PlayerEnergy()) Fuzz::Fail("energy differs after a save and restore");
    if (a.PlayerPassLvMax() != b.PlayerPassLvMax())
        Fuzz::Fail("highest pass differs after a save and restore");
    if (a.PlayerRCT != b.PlayerRCT) Fuzz::Fail("video count differs after a save and restore");
    if (a.Counters() != b.Counters()) Fuzz::Fail("counters differ after a save and restore");
    // Compared before the loop, which indexes both lists by the first one's size. Entries are
    // compared by position, so a changed order fails as well.
    if (a.PlayerPassInfos().size() != b.PlayerPassInfos().size())
        Fuzz::Fail("passes differ after a save and restore");
    for (size_t i = 0; i < a.PlayerPassInfos().size(); ++i)
        if (a.PlayerPassInfos()[i].PassLvID != b.PlayerPassInfos()[i].PassLvID ||
            a.PlayerPassInfos()[i].PassLvStar != b.PlayerPassInfos()[i].PassLvStar)
            Fuzz::Fail("a pass differs after a save and restore");
    return 0;
}
