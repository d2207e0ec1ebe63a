// Word look-up by id and labels that follow a change of language, over a hand-made language source.
#include <map>

#include <gtest/gtest.h>

#include "engine/core/HeadlessHost.h"
#include "engine/ui/UILabel.h"
#include "framework/Core/Delegate.h"
#include "framework/Localization/LocalizationAgent.h"
#include "framework/Localization/LocalizationManager.h"
#include "framework/MsgEvent/MessageCenter.h"
#include "framework/MsgEvent/MessageType.h"
#include "framework/Singleton/SingletonRegistry.h"

namespace {

/// Two languages, English (10) and French (14); Spanish (34) is listed but has no words.
class FakeLanguages final : public Game::ILanguageSource {
public:
    // An unknown language and an unknown id both give nullopt. A word that is present but empty,
    // such as id 4 in English, comes back as an empty string, so the two cases stay distinct for
    // the caller.
    std::optional<std::string> GetWord(int textId) const override {
        auto table = words.find(current);
        if (table == words.end()) return std::nullopt;
        auto it = table->second.find(textId);
        if (it == table->second.end()) return std::nullopt;
        return it->second;
    }
    int CurrentLanguage() const override { return current; }
    bool HasLanguage(int id) const override { return id == 10 || id == 14 || id == 34; }
    // Takes whatever id it is given; the refusal of unlisted languages tested below happens in the
    // manager before the switch.
    void SetLanguage(int id) override { current = id; }

    int current = 10;
    // In "Two\\nlines" the stored word holds a backslash and an n, not a line break, so the
    // look-up has something to convert.
    std::map<int, std::map<int, std::string>> words = {
        {10, {{1, "Play"}, {2, "Two\\nlines"}, {3, "Level {0} of {1}"}, {4, ""}}},
        {14, {{1, "Jouer"}, {3, "Niveau {0} sur {1}"}}},
    };
};

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Game::SingletonRegistry::ResetAllForTests();
        languages = std::make_shared<FakeLanguages>();
        Game::LocalizationManager::SetLanguageSource(languages);
    }
    // The engine shuts down while the language source and the singletons still stand, so that
    // labels and agents end before the things they work with are taken away.
    void TearDown() override {
        host.engine().Shutdown();
        Game::LocalizationManager::SetLanguageSource(nullptr);
        Game::SingletonRegistry::ResetAllForTests();
    }
    // The active state is set before the component is added, so a label asked for as inactive
    // never has a moment of being awake.
    Engine::UI::UILabel& NewLabel(bool active = true) {
        Engine::SceneObject& go = host.engine().CreateObject("label");
        go.SetActive(active);
        return go.AddComponent<Engine::UI::UILabel>();
    }

    Engine::HeadlessHost host;
    std::shared_ptr<FakeLanguages> languages;
};

TEST_F(LocalizationTest, WordLookUpTurnsBackslashNIntoALineBreakAndMissingWordsIntoNothing) {
    EXPECT_EQ(Game::LocalizationManager::GetWordMsgByID(2), "Two\nlines");
    EXPECT_EQ(Game::LocalizationManager::GetWordMsgByID(99), std::nullopt);
    // Id 1 has an English word, so an empty result here can only come from the absent source.
    Game::LocalizationManager::SetLanguageSource(nullptr);
    EXPECT_EQ(Game::LocalizationManager::GetWordMsgByID(1), std::nullopt);
}

// Prefix, word and suffix are joined first and formatted afterwards. In the last row "{1}:" and
// "Level {0} of {1}" become "{1}:Level {0} of {1}", and the arguments 5 and 8 turn that into
// "8:Level 5 of 8".
TEST_F(LocalizationTest, SetTextTable) {
    struct Case {
        const char* prefix;
        int id;
        const char* suffix;
        std::optional<std::vector<std::string>> args;
        const char* shown;
    } cases[] = {
        {"", 1, "", std::nullopt, "Play"},
        {"> ", 1, " <", std::nullopt, "> Play <"},
        {"> ", 99, " <", std::nullopt, ""},  // a missing word drops the prefix and suffix too
        {"x", 4, "y", std::nullopt, ""},     // so does an empty one
        {"", 3, "", std::vector<std::string>{"5", "8"}, "Level 5 of 8"},
        {"", 3, "", std::vector<std::string>{}, "Level {0} of {1}"},  // no arguments: braces stay
        {"{1}:", 3, "", std::vector<std::string>{"5", "8"},
         "8:Level 5 of 8"},  // the prefix is part of the format
    };
    Engine::UI::UILabel& label = NewLabel();
    Game::LocalizationAgent& agent = Game::LocalizationAgentOf(label);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // Gives the label a text to lose; without it, the rows that expect an empty label would
        // pass even if nothing were written.
        label.SetText("stale");
        agent.SetText(c.prefix, c.id, c.suffix, c.args);
        EXPECT_EQ(label.text(), c.shown);
        // The id is kept even when it has no word, as with 99.
        EXPECT_EQ(agent.textId, c.id);
    }
}

TEST_F(LocalizationTest, TheLabelsAgentIsMadeOnceAndWaitsForItsWakeUp) {
    Engine::UI::UILabel& label = NewLabel(false);
    Game::LocalizationAgent& first = Game::LocalizationAgentOf(label);
    EXPECT_EQ(&Game::LocalizationAgentOf(label), &first);
    EXPECT_EQ(label.sceneObject().GetComponents<Game::LocalizationAgent>().size(), 1u);
    // The object is inactive, so the agent has not woken and the call leaves the id at -1.
    first.SetText(1, std::nullopt);  // not awake yet: ignored and not stored
    EXPECT_EQ(first.textId, -1);
    EXPECT_EQ(label.text(), "");
    first.textId = 3;  // as a template would set it
    first.param = std::vector<std::string>{"1", "2"};
    // Activation wakes the agent, which then fills the label from the fields set above without a
    // further SetText.
    label.sceneObject().SetActive(true);
    EXPECT_EQ(label.text(), "Level 1 of 2");
}

TEST_F(LocalizationTest, LanguageChangeRewritesLiveLabelsAndAnnouncesTheLanguage) {
    Engine::UI::UILabel& play = NewLabel();
    Engine::UI::UILabel& level = NewLabel();
    Engine::UI::UILabel& gone = NewLabel();
    Game::LocalizationAgentOf(play).SetText(1, std::nullopt);
    Game::LocalizationAgentOf(level).SetText("", 3, "!", std::vector<std::string>{"2", "9"});
    Game::LocalizationAgentOf(gone).SetText(1, std::nullopt);
    // Three agents were made; the destroyed label's agent must leave the manager's count, or a
    // language change would still reach for it.
    host.engine().Destroy(&gone.sceneObject());
    host.Step();
    EXPECT_EQ(Game::LocalizationManager::Instance()->AgentCount(), 2u);

    struct Listener {
        std::vector<int> ids;
        // The fallback of -1 would show up in the list if a message came without an id.
        void On(Game::MsgEvent::MessageEvent& m) { ids.push_back(m.GetAs<int>("id", -1)); }
    } listener;
    Game::MsgEvent::MessageCenter::Instance()->AddListener(
        Game::MsgEvent::MessageType::OnLanguageChanged,
        Game::MsgEvent::MessageHandler::Bind(&listener, &Listener::On), -1);

    Game::LocalizationManager& manager = *Game::LocalizationManager::Instance();
    // A refused change must be silent: it returns false and sends no message, which the empty list
    // below confirms.
    EXPECT_FALSE(manager.ChangeLanguage(10));  // the current language
    EXPECT_FALSE(manager.ChangeLanguage(22));  // not listed
    EXPECT_TRUE(listener.ids.empty());
    EXPECT_TRUE(manager.ChangeLanguage(14));
    EXPECT_EQ(play.text(), "Jouer");
    // The agent reuses its stored id, suffix and arguments: the French "Niveau {0} sur {1}" plus
    // "!" is filled with 2 and 9.
    EXPECT_EQ(level.text(), "Niveau 2 sur 9!");
    EXPECT_EQ(listener.ids, std::vector<int>{14});
    // A listed language without words: the labels empty rather than keep the old language.
    EXPECT_TRUE(manager.ChangeLanguage(34));
    EXPECT_EQ(play.text(), "");
    // The listener is a local object and the message centre outlives it, so it is removed before
    // the test returns. A handler bound afresh will do, since handlers compare by receiver and
    // operation.
    Game::MsgEvent::MessageCenter::Instance()->RemoveListener(
        Game::MsgEvent::MessageType::OnLanguageChanged,
        Game::MsgEvent::MessageHandler::Bind(&listener, &Listener::On));
}

}  // namespace
