#pragma once
// Small look-ups shared by the lobby's pop-ups: a widget under a path, a label's localised word, and
// the price and reward texts they print.
#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"

namespace Game::Screens::Widgets {

/// The component T of the object at `path` under `root`, or nullptr.
template <class T>
T* At(Engine::SceneObject* root, std::string_view path) {
    Engine::SceneObject* go = root ? root->FindChild(path) : nullptr;
    return go ? go->GetComponent<T>() : nullptr;
}

inline Engine::UI::UILabel* LabelAt(Engine::SceneObject* root, std::string_view path) {
    return At<Engine::UI::UILabel>(root, path);
}

/// Shows or hides the object at `path`; nothing when there is none.
void SetActiveAt(Engine::SceneObject* root, std::string_view path, bool active);
/// Word `id` of the current language, or `fallback` when the word tables have none.
std::string Word(int id, const char* fallback = "");
/// The label shows word `textId` (with a prefix) through its localisation agent, so it follows a
/// language change.
void SetWord(Engine::UI::UILabel* label, int textId, const std::string& prefix = {});
/// The label shows `text` as it is: a word it showed before no longer follows the language.
void SetPlainText(Engine::UI::UILabel* label, const std::string& text);
/// A dollar price with two decimals: 0.99 -> "$0.99", 1 -> "$1.00".
std::string Price(float dollars);
/// "$" and the dollars in the general number format, no trailing zeros ("$1", "$0.99", "$0.2").
std::string ShortPrice(float dollars);
/// "+n" in the reward yellow.
std::string YellowPlus(int amount);

}  // namespace Game::Screens::Widgets
