/*
 * Edits a number in a label through the keypad and, on btn_ok, stores it as the player's highest
 * passed level. Clicks reach Type one character at a time; ParseLevel judges the whole text only
 * at the end, and onPassLevelChanged runs after the new value is stored.
 */
#include "screens/settings/DebugSetLevelWindow.h"

#ifndef NDEBUG
#include <charconv>
#include <string>

#include "data/DataMgr.h"
#include "engine/core/SceneObject.h"
#include "screens/common/ScreenWidgets.h"

namespace Game::Screens {

namespace {
constexpr const char* kInput = "bg/input/Label";
}

// std::from_chars accepts a minus but no plus, so one leading plus is dropped first. "+12" gives
// 12 and "-3" gives -3, while "+", "12a" and a number too large for int give nullopt.
std::optional<int> DebugSetLevelWindow::ParseLevel(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

void DebugSetLevelWindow::OnInitProperty(UI::UIWindowProperty& property) {
    property.windowType = UI::UIWindowType::Top2;
    property.bgMaskMode = UI::UIWindowBgMaskMode::Black;
}

void DebugSetLevelWindow::Type(char key) {
    Engine::UI::UILabel* input = Widgets::LabelAt(gameObject(), kInput);
    if (!input) return;
    std::string text = input->text();
    // A backspace on an empty text does nothing. Typing stops at nine characters, and 999999999
    // still fits a 32-bit int.
    if (key == '\b') {
        if (!text.empty()) text.pop_back();
    } else if (text.size() < 9) {
        text.push_back(key);
    }
    input->SetText(text);
}

void DebugSetLevelWindow::OnClickCollider(Engine::SceneObject& go) {
    const std::string& name = go.name();
    if (name == "btn_close") {
        Close(true);
    } else if (name.rfind("btn_key_", 0) == 0 && name.size() == 9) {
        // The prefix has eight characters, so a name of nine ends in exactly one key: "btn_key_7"
        // types '7'.
        Type(name.back());
    } else if (name == "btn_del") {
        Type('\b');
    } else if (name == "btn_ok") {
        Engine::UI::UILabel* input = Widgets::LabelAt(gameObject(), kInput);
        const std::optional<int> level = input ? ParseLevel(input->text()) : std::nullopt;
        DataMgr* data = DataMgr::Instance();
        if (!level || !data) return;
        data->GamePlayerInfo().SetPlayerPassLvMax(*level);
        if (onPassLevelChanged) onPassLevelChanged();
    }
}

}  // namespace Game::Screens
#endif
