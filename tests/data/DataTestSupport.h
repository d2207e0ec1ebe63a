/*
 * Lets the data tests drive a player profile by hand: its saving, login time, current level and
 * countdown are plain members of a fixture, reached through callbacks. A test builds
 * ProfileFixture, calls InitEconomy to feed it a generated table, then changes now or finishes the
 * countdown and reads the effects from saves, login or starts. The data path, the preferences and
 * the clock are shared by the whole process, so the fixture sets them when built and resets them
 * when destroyed. Two fixtures must therefore not be alive at the same time.
 */
#pragma once
// Shared pieces of the data tests: a temporary folder, a log capture, the shipped content sources and
// a profile with a fake environment (save cycle, countdown) so profile rules are tested without an engine.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "data/GameTableLink.h"
#include "data/GlobalData.h"
#include "data/JsonRead.h"
#include "data/LevelSetInfo.h"
#include "data/LocalTime.h"
#include "data/MaskedValue.h"
#include "data/PlayerInfo.h"
#include "data/WordInfo.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace DataTest {

using TempDir = TestSupport::TempDir;
using LogCapture = TestSupport::LogCapture;

// A folder fixed at build time wins over the POOL_SOURCE_DIR environment variable; with neither,
// the current directory is used.
inline std::string SourceDir() {
#ifdef POOL_TEST_SOURCE_DIR
    return POOL_TEST_SOURCE_DIR;
#else
    const char* dir = std::getenv("POOL_SOURCE_DIR");
    return dir ? dir : ".";
#endif
}

// A file that cannot be opened gives an empty string, so a caller cannot tell a missing file from
// an empty one.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Creates the parent folders first, because an ofstream does not. An existing file is replaced,
// and binary mode keeps scrambled bytes unchanged on every platform.
inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

/// A countdown the test runs by hand.
class FakeCountdown final : public Game::EnergyCountdown {
public:
    bool IsRunning() const override { return running; }
    // Keeps only the callbacks of the latest start, while starts collects the length of each one
    // in order. Neither callback runs here; that is left to Finish().
    void Start(float seconds, std::function<void(float)> p, std::function<void()> c) override {
        running = true;
        starts.push_back(seconds);
        progress = std::move(p);
        complete = std::move(c);
    }
    /// The time runs out: progress 0, then completion (no longer running at that moment).
    void Finish() {
        if (progress) progress(0.f);
        running = false;
        if (complete) complete();
    }
    bool running = false;
    std::vector<float> starts;
    std::function<void(float)> progress;
    std::function<void()> complete;
};

/// An economy table in the shipped format.
inline Game::Json::Value EconomyTable(int energyMax = 5, int gold = 100, int interval = 600) {
    Game::Json::Value pack = Game::Json::Value::array({100, 0, 100, 0.99});
    // The braces become a JSON object because each inner pair begins with a string. The gold value
    // is written as text ("100" by default) while c_tlmax stays a number, so the table mixes both
    // forms.
    Game::Json::Value record = {{"c_adtl", "1.99"}, {"c_tlmax", energyMax}, {"c_gold", std::to_string(gold)},
                                {"c_adgold", 30},   {"c_grl", 50},          {"c_gfu", 20},
                                {"c_relive", 40},   {"c_rtime", 30},        {"c_rnum", 3},
                                {"c_snum", 1},      {"c_tltime", interval}, {"c_psc", 0},
                                {"c_ljs", 0},       {"c_lhs", 0},           {"c_jfqd", 0},
                                {"c_jbgmtl", 5},    {"c_iaptl", 10},        {"c_iapjb1", pack},
                                {"c_iapjb2", pack}, {"c_iapjb3", pack},     {"c_iapjb4", pack},
                                {"c_iapjb5", pack}, {"c_iapjb6", pack}};
    // The explicit array() keeps the single record wrapped in a list; bare braces around one value
    // may be taken as a plain copy.
    return Game::Json::Value{{"Configdata", Game::Json::Value::array({record})}};
}

/// A profile over fresh tables, with a recording fake environment; preferences in a temporary folder.
class ProfileFixture {
public:
    ProfileFixture() {
        // The path must be set before the reload, so that the preferences are read from the
        // temporary folder.
        Engine::Paths::SetPersistentDataPath(m_Dir.str());
        Engine::Preferences::Reload();
        Game::PlayerInfo::IsCanRecover = false;
        Game::GlobalData::ResetForTests();
        Game::GameTableLink::ResetForTests();
        now = Game::LocalTime::FromDate(2026, 3, 10, 12);
        // The clock reads the member at each call, so a test moves time by assigning now. The
        // lambda holds this, which is why the destructor has to remove it.
        Game::LocalTime::SetClockForTests([this] { return now; });
        login = now;
        Game::PlayerInfo::Environment env;
        env.canEnterGame = [this] { return ready; };
        env.save = [this] { ++saves; };
        env.markReady = [this] { ready = true; };
        env.energyTimer = [this] { return &countdown; };
        env.loginGameTime = [this] { return login; };
        env.setLoginGameTime = [this](int64_t t) { login = t; };
        env.currentLevel = [this] { return level; };
        player = std::make_unique<Game::PlayerInfo>(words, rules, std::move(env));
    }
    ~ProfileFixture() {
        Game::LocalTime::SetClockForTests(nullptr);
        Game::PlayerInfo::IsCanRecover = false;
        Engine::Preferences::Reload();
        Engine::Paths::SetPersistentDataPath("");
        Game::GlobalData::ResetForTests();
    }
    /// Fills the economy values as a start-up does.
    void InitEconomy(int energyMax = 5, int gold = 100, int interval = 600) {
        Game::Json::Value table = EconomyTable(energyMax, gold, interval);
        player->InitPlayerInfo(&table);
    }

    TempDir m_Dir;
    Game::WordInfo words;
    Game::LevelSetInfo rules;
    FakeCountdown countdown;
    bool ready = false;
    int saves = 0;
    int64_t now = 0;
    int64_t login = 0;
    Game::LevelInfoPtr level;
    // Declared last and so destroyed first, while the words, rules and countdown it was given
    // still exist.
    std::unique_ptr<Game::PlayerInfo> player;
};

}  // namespace DataTest
