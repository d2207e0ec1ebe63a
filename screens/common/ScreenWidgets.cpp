/*
 * Look-ups and text helpers that tolerate a missing root, object or label by doing nothing, so
 * callers need not test for them.
 */
#include "screens/common/ScreenWidgets.h"

#include <cstdio>

#include "framework/Localization/LocalizationAgent.h"
#include "framework/Localization/LocalizationManager.h"
#include "ui/Text/UITextTools.h"

namespace Game::Screens::Widgets {

std::string Word(int id, const char* fallback) {
    // The fallback becomes a std::string, so it must not be null even when the word exists.
    return LocalizationManager::GetWordMsgByID(id).value_or(fallback);
}

void SetActiveAt(Engine::SceneObject* root, std::string_view path, bool active) {
    if (Engine::SceneObject* go = root ? root->FindChild(path) : nullptr) go->SetActive(active);
}

void SetWord(Engine::UI::UILabel* label, int textId, const std::string& prefix) {
    if (label) LocalizationAgentOf(*label).SetText(prefix, textId, "", std::nullopt);
}

void SetPlainText(Engine::UI::UILabel* label, const std::string& text) {
    if (!label) return;
    // Cuts the tie to the earlier word; a label without an agent has none to cut.
    if (auto* agent = label->sceneObject().GetComponent<LocalizationAgent>()) agent->textId = -1;
    label->SetText(text);
}

std::string Price(float dollars) {
    char text[32];
    std::snprintf(text, sizeof text, "$%.2f", static_cast<double>(dollars));
    return text;
}

std::string ShortPrice(float dollars) {
    char text[32];
    // %g keeps six significant digits: 0.99f prints "$0.99", but 1234567 prints "$1.23457e+06".
    std::snprintf(text, sizeof text, "$%g", static_cast<double>(dollars));
    return text;
}

std::string YellowPlus(int amount) {
    return UI::UITextTools::AddColorSymbol("+" + std::to_string(amount),
                                           Engine::UI::Color(1.f, 0.9215686f, 0.0156863f, 1.f));
}

}  // namespace Game::Screens::Widgets
