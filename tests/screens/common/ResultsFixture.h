/*
 * Makes the texts and times on the result screens predictable by replacing the language tables
 * with a fixed word source and loading a global table of two records. Tests reach the windows
 * through Windows() and read them with Text() and SpriteOf(), both of which accept a missing
 * object. The word source is a global setting, so it is put in by the constructor and withdrawn by
 * the destructor.
 */
#pragma once
// Fixture of the result screen tests: the match fixture's headless engine and game data, the play and
// result templates registered, the versus turn time (global constant 2) at 30 s and the names of the
// versus cards as words.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "data/GlobalData.h"
#include "data/JsonRead.h"
#include "data/UpdateMsg.h"
#include "data/WordInfo.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/Localization/ILanguageSource.h"
#include "framework/Localization/LocalizationManager.h"
#include "screens/play/PlayTemplates.h"
#include "screens/results/ResultScreens.h"
#include "tests/match/MatchFixture.h"
#include "ui/Core/UIManager.h"

namespace ResultsTest {

class ResultWords final : public Game::ILanguageSource {
public:
    // An id outside the map gives nullopt and not an empty text, so a missing word can be told
    // from a blank one. Placeholders leave here unfilled: word 6 is returned as "Level {0}".
    std::optional<std::string> GetWord(int id) const override {
        static const std::map<int, std::string> words = {{4, "Pot them all before the time runs out."},
                                                         {5, "Pot them all before your cues run out."},
                                                         {6, "Level {0}"},
                                                         {7, "Time: {0}"},
                                                         {8, "Pot {0} ball{1}"},
                                                         {21, "Free coins!"},
                                                         {45, "Cues: {0}"},
                                                         {56, "Purchase complete"},
                                                         {75, "You"},
                                                         {76, "Player 2"},
                                                         {77, "Computer"}};
        auto it = words.find(id);
        return it == words.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    // Language 10 is the only one: HasLanguage() denies the others and SetLanguage() ignores the
    // request, so the language cannot change during a test.
    int CurrentLanguage() const override { return 10; }
    bool HasLanguage(int id) const override { return id == 10; }
    void SetLanguage(int) override {}
};

class ResultsFixture : public MatchTest::MatchFixture {
protected:
    ResultsFixture() {
        // The words go in before the templates and screens are registered, so a lookup made during
        // registration would already find them.
        Game::LocalizationManager::SetLanguageSource(std::make_shared<ResultWords>());
        Game::Screens::PlayTemplates::Register();
        Game::Screens::ResultScreens::Install();
        // The values are strings holding numbers, "41.0" and "30". The empty WordInfo and the
        // callback that answers nullopt bring no data of their own.
        const Game::Json::Value table = Game::Json::ParseWithBomRetry(
            R"({"Globaldata":[{"ID":1,"c_data":"41.0"},{"ID":2,"c_data":"30"}]})");
        Game::WordInfo words;
        data->GameGlobalInfo().InitGlobalInfo(&table, words, [](const std::string&) { return std::nullopt; });
    }
    ~ResultsFixture() override { Game::LocalizationManager::SetLanguageSource(nullptr); }

    Game::UI::UIManager& Windows() { return *Game::UI::UIManager::Instance(); }
    static std::string Text(Engine::SceneObject* o) {
        auto* l = o ? o->GetComponent<Engine::UI::UILabel>() : nullptr;
        return l ? l->text() : "<none>";
    }
    static std::string SpriteOf(Engine::SceneObject* o) {
        auto* s = o ? o->GetComponent<Engine::UI::UISprite>() : nullptr;
        return s ? s->spriteName() : "<none>";
    }
};

}  // namespace ResultsTest
