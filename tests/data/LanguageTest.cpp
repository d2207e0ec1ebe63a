// The profile's language with the shipped word tables: the language switch of the localisation, and a
// language whose word table is missing from the package.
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

    // A profile saved with French (an older package had it) shows English rather than empty labels.
    player.SetGameLanguage(14);
    EXPECT_EQ(player.GameLanguage(), 14);
    EXPECT_EQ(Game::LocalizationManager::GetWordMsgByID(59), english);
}

}  // namespace
