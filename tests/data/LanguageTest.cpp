// The profile's language with the shipped word tables: the language switch of the localisation, and a
// language whose word table is missing from the package.
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "data/DataMgr.h"
#include "engine/platform/Paths.h"
#include "engine/ui/UILabel.h"
#include "framework/Localization/LocalizationAgent.h"
#include "framework/Localization/LocalizationManager.h"

namespace {

class LanguageTest : public ::testing::Test, public DataTest::EngineFixture {
protected:
    void SetUp() override {
        // The shipped package, without the French word table.
        std::filesystem::copy(Engine::Paths::packagePath(), m_Package.path(),
                              std::filesystem::copy_options::recursive);
        std::filesystem::remove(m_Package.path() / "Data" / "words" / "10004");
        Engine::Paths::SetPackagePath(m_Package.str());
    }
    void TearDown() override { Engine::Paths::SetPackagePath(""); }
    Game::DataMgr& Data() { return *Game::DataMgr::Instance(); }
    Engine::UI::UILabel& NewLabel(int wordId) {
        auto& label = engine().CreateObject("label").AddComponent<Engine::UI::UILabel>();
        Game::LocalizationAgentOf(label).SetText(wordId, std::nullopt);
        return label;
    }
    DataTest::TempDir m_Package;
};

TEST_F(LanguageTest, SwitchRewritesLabelsAndALanguageWithoutWordsIsNotOffered) {
    DataTest::LogCapture log;
    Data().InitGameData();
    Game::PlayerInfo& player = Data().GamePlayerInfo();
    player.SetGameLanguage(10);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "10004 is missing"), 1);
    std::vector<int> offered;
    for (const auto& [code, name] : Data().GameWordInfo().GetAllLanguageMsg()) offered.push_back(code);
    EXPECT_EQ(offered, (std::vector<int>{10, 6, 34}));

    const std::string english = *Game::LocalizationManager::GetWordMsgByID(59);
    Engine::UI::UILabel& label = NewLabel(59);
    EXPECT_EQ(label.text(), english);

    Game::LocalizationManager& manager = *Game::LocalizationManager::Instance();
    EXPECT_FALSE(manager.ChangeLanguage(14));  // French has no table: not offered, nothing changes
    EXPECT_EQ(player.GameLanguage(), 10);
    EXPECT_EQ(label.text(), english);

    EXPECT_TRUE(manager.ChangeLanguage(34));
    EXPECT_EQ(player.GameLanguage(), 34);
    EXPECT_NE(label.text(), english);
    EXPECT_FALSE(label.text().empty());

    // A profile saved with French (an older package had it) shows English rather than empty labels,
    // and keeps English: the settings name it and the language list marks it.
    player.SetGameLanguage(14);
    EXPECT_EQ(player.GameLanguage(), 10);
    EXPECT_EQ(Game::LocalizationManager::GetWordMsgByID(59), english);
}

/// The locale variables the system language is read from, set for one case and put back after it.
class Locale {
public:
    explicit Locale(const char* lang) {
        for (const char* name : kNames) {
            const char* old = std::getenv(name);
            m_Old.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            ::unsetenv(name);
        }
        if (lang) ::setenv("LANG", lang, 1);
    }
    ~Locale() {
        for (const auto& [name, value] : m_Old) {
            if (value) {
                ::setenv(name, value->c_str(), 1);
            } else {
                ::unsetenv(name);
            }
        }
    }

private:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<const char*, std::optional<std::string>>> m_Old;
};

TEST_F(LanguageTest, ANewProfileKeepsTheLanguageItShows) {
    // The system language of a new profile, and the language a saved profile brings back.
    const struct {
        const char* locale;          ///< nullptr: no locale set at all (the engine's "unknown", 42)
        std::optional<int> restore;  ///< the saved code read back after the start-up, if any
        int kept;
    } cases[] = {
        {nullptr, std::nullopt, 10},       {"C", std::nullopt, 10},    {"ja_JP.UTF-8", std::nullopt, 10},
        {"es_ES.UTF-8", std::nullopt, 34}, {"zh_TW", std::nullopt, 6}, {"fr_FR", std::nullopt, 10},
        {"es_ES.UTF-8", 42, 10},           {"es_ES.UTF-8", 14, 10},    {nullptr, 6, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale ? c.locale : "(none)") + " restore " +
                     (c.restore ? std::to_string(*c.restore) : "-"));
        Locale locale(c.locale);
        Restart();  // a new process: a new profile
        Data().InitGameData();
        Game::PlayerInfo& player = Data().GamePlayerInfo();
        if (c.restore) player.SetGameLanguage(*c.restore);
        EXPECT_EQ(player.GameLanguage(), c.kept);
        // The code kept is one the language list offers, so the settings can name it.
        EXPECT_TRUE(Data().GameWordInfo().HasLanguage(player.GameLanguage()));
    }
}

}  // namespace
