// The words of every window the game can show, in every shipped language: each window is opened on the
// real game once per language, and every visible label's text is read. A text with letters that reads
// the same in all four languages was not looked up in the word tables (a literal of a template or a
// window), unless it is one of the few names that stay as they are. Every character of every visible
// text has a glyph in the font the labels are drawn with, every word a label's agent names exists, and
// a caption fits the button, ribbon or panel it is written on without running into its icon. A language
// change while the window is open rewrites its texts to what the window shows when opened in that
// language.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/windows/EveryWindow.h"
#include "data/DataMgr.h"
#include "engine/core/Object.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/TrueTypeFont.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/Utf8.h"
#include "framework/AppConst.h"
#include "framework/Localization/LocalizationAgent.h"
#include "framework/Localization/LocalizationManager.h"
#include "ui/Core/BaseWindow.h"

namespace AppTest {
namespace {

using Game::UI::BaseWindow;

/// A visible label's text without its markup, by window class and path.
using Texts = std::map<std::string, std::string>;

std::string PathOf(const Engine::SceneObject& go, BaseWindow& window) {
    std::string path = go.name();
    for (const Engine::SceneObject* p = go.parent(); p && p != window.gameObject(); p = p->parent())
        path = p->name() + "/" + path;
    return path;
}

std::string Plain(const std::string& text) {
    return Engine::UI::U32ToUtf8(Engine::UI::StripMarkup(Engine::UI::Utf8ToU32(text)));
}

struct Seen {
    Texts texts;
    std::vector<std::string> faults;
};

/// How far a label's printed line passes the sides of the sliced picture it is written on (a button, a
/// ribbon, a panel), as a message; empty when it fits. Measured in the parent's units along x, the
/// direction in which the languages' texts differ.
std::string Overflow(Engine::UI::UILabel& label) {
    const Engine::SceneObject* parent = label.sceneObject().parent();
    const auto* back = parent ? parent->GetComponent<Engine::UI::UISprite>() : nullptr;
    if (!back || back->type() != Engine::UI::UISprite::Type::Sliced) return {};
    const glm::vec3 scale = label.sceneObject().transform().localScale();
    const float x = label.sceneObject().transform().localPosition().x;
    const float width = label.printedSize().x * scale.x;
    const float left = x - label.pivotOffset().x * width, right = left + width;
    const float backLeft = -back->pivotOffset().x * back->localSize().x;
    const float backRight = backLeft + back->localSize().x;
    constexpr float kMargin = 2.f;
    std::ostringstream out;
    if (left < backLeft - kMargin || right > backRight + kMargin) {
        out << "runs out of its " << back->localSize().x << " wide picture: printed from " << left << " to "
            << right;
        return out.str();
    }
    // An icon beside the caption on the same picture (a coin, a play sign) stays clear of the text; a
    // glow drawn under the text is its backdrop.
    for (const Engine::SceneObject* sibling : parent->children()) {
        const auto* icon = sibling->GetComponent<Engine::UI::UISprite>();
        if (sibling == &label.sceneObject() || !icon || !sibling->activeSelf() ||
            icon->type() != Engine::UI::UISprite::Type::Simple || icon->depth() < label.depth())
            continue;
        const glm::vec3 at = sibling->transform().localPosition();
        const float iconLeft = at.x - icon->pivotOffset().x * icon->localSize().x;
        const float iconRight = iconLeft + icon->localSize().x;
        const float y = label.sceneObject().transform().localPosition().y;
        const float half = 0.5f * static_cast<float>(label.fontSize());
        const bool rows =
            at.y - 0.5f * icon->localSize().y < y + half && y - half < at.y + 0.5f * icon->localSize().y;
        if (rows && left < iconRight - kMargin && iconLeft + kMargin < right) {
            out << "runs into the picture " << sibling->name() << ": printed from " << left << " to " << right
                << ", the picture from " << iconLeft << " to " << iconRight;
            return out.str();
        }
    }
    return {};
}

/// The visible labels of every shown window; the characters of their texts without a glyph, and words
/// their agents name that the tables lack.
Seen Read(GameOnScreen& game) {
    Seen seen;
    auto font = Engine::UI::TrueTypeFont::Default();
    for (BaseWindow* window : game.ShownWindows()) {
        const std::string cls = Engine::SimpleName(Engine::DemangledName(typeid(*window)));
        for (Engine::UI::UILabel* label :
             window->gameObject()->GetComponentsInChildren<Engine::UI::UILabel>()) {
            if (!label->enabled() || !label->sceneObject().activeInHierarchy() || label->finalAlpha() < 0.02f)
                continue;
            std::string key = cls + " " + PathOf(label->sceneObject(), *window);
            for (int n = 2; seen.texts.count(key); ++n)
                key = cls + " " + PathOf(label->sceneObject(), *window) + "#" + std::to_string(n);
            // A word the tables lack leaves its label empty, so it is looked for before the text.
            if (const auto* agent = label->sceneObject().GetComponent<Game::LocalizationAgent>();
                agent && agent->textId >= 0 && !Game::LocalizationManager::GetWordMsgByID(agent->textId))
                seen.faults.push_back(key + " shows word " + std::to_string(agent->textId) +
                                      ", which the word tables lack");
            if (label->text().empty()) continue;
            seen.texts[key] = Plain(label->text());
            if (std::string wide = Overflow(*label); !wide.empty())
                seen.faults.push_back(key + " \"" + label->text() + "\" " + wide);
            if (!font) continue;
            const bool bold = label->fontStyle() == Engine::UI::FontStyle::Bold ||
                              label->fontStyle() == Engine::UI::FontStyle::BoldItalic;
            for (char32_t c : Engine::UI::StripMarkup(Engine::UI::Utf8ToU32(label->text()))) {
                if (c == U'\n' || c == U' ') continue;
                Engine::UI::GlyphInfo glyph;
                if (!font->GetGlyph(c, label->fontSize(), bold, glyph)) {
                    std::ostringstream out;
                    out << key << " \"" << label->text() << "\": U+" << std::hex << std::uppercase
                        << static_cast<unsigned>(c) << " has no glyph";
                    seen.faults.push_back(out.str());
                }
            }
        }
    }
    return seen;
}

bool HasLetters(const std::string& text) {
    for (unsigned char c : text)
        if (std::isalpha(c) || c >= 0x80) return true;
    return false;
}

/// The digits of a text as one '#' per run: "x20%" -> "x#%".
std::string Shape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            if (out.empty() || out.back() != '#') out.push_back('#');
        } else {
            out.push_back(c);
        }
    }
    return out;
}

/// Texts that stay as they are in every language: each language's own name (the language list), the
/// version tag, the mark between two players, and the combo multiplier's number format "x{0}%".
std::set<std::string> Names() {
    std::set<std::string> names{AppConst::GameVerison, "VS"};
    for (const auto& [code, name] : Game::DataMgr::Instance()->GameWordInfo().GetAllLanguageMsg())
        names.insert(name);
    return names;
}

bool IsName(const std::set<std::string>& names, const std::string& text) {
    return names.count(text) || Shape(text) == "x#%";
}

class WordsCheckTest : public ::testing::TestWithParam<size_t> {};

TEST_P(WordsCheckTest, EveryVisibleTextComesFromTheWordTablesAndRendersInEveryLanguage) {
    const WindowCase& windowCase = EveryWindow()[GetParam()];
    const std::vector<int> languages = EveryLanguage();
    ASSERT_GE(languages.size(), 4u);
    std::map<int, Texts> opened;   // language -> texts of the window opened in it
    std::map<int, Texts> changed;  // language -> texts after a change to it while the window was open
    std::set<std::string> names;
    for (size_t i = 0; i < languages.size(); ++i) {
        const int language = languages[i];
        GameOnScreen game(kScreenSizes[0], language);
        ASSERT_TRUE(game.ready()) << "the game did not reach the lobby";
        if (names.empty()) names = Names();
        ASSERT_NE(windowCase.open(game), nullptr)
            << windowCase.name << " did not open in language " << language;
        Seen seen = Read(game);
        for (const std::string& fault : seen.faults)
            ADD_FAILURE() << "language " << language << ": " << fault;
        opened[language] = std::move(seen.texts);
        const int next = languages[(i + 1) % languages.size()];
        ASSERT_TRUE(Game::LocalizationManager::Instance()->ChangeLanguage(next));
        game.RunFor(0.5);
        changed[next] = Read(game).texts;
    }

    for (const auto& [key, text] : opened[languages[0]]) {
        if (!HasLetters(text) || IsName(names, text)) continue;
        bool same = true;
        for (int language : languages) {
            auto it = opened[language].find(key);
            same = same && it != opened[language].end() && it->second == text;
        }
        EXPECT_FALSE(same) << key << " shows \"" << text << "\" in every language: not from the word tables";
    }
    // A text that differs between two languages depends on the language; after a change to a language
    // it must read as in a window opened in that language.
    for (int language : languages) {
        const Texts& want = opened[language];
        const Texts& other = opened[languages[0] == language ? languages[1] : languages[0]];
        for (const auto& [key, text] : want) {
            auto o = other.find(key);
            if (o == other.end() || o->second == text) continue;
            auto got = changed[language].find(key);
            if (got == changed[language].end()) {
                ADD_FAILURE() << key << " vanished on the change to language " << language;
                continue;
            }
            EXPECT_EQ(got->second, text) << key << " after the change to language " << language;
        }
    }
}

std::string CaseName(const ::testing::TestParamInfo<size_t>& info) {
    std::string name = EveryWindow()[info.param].name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WordsCheckTest, ::testing::Range<size_t>(0, EveryWindow().size()),
                         CaseName);

}  // namespace
}  // namespace AppTest
