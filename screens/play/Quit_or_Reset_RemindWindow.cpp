/*
 * Chooses which of two panels the popup displays, from the "type" string in its show data, just
 * before it appears.
 */
#include "screens/play/Quit_or_Reset_RemindWindow.h"

#include "engine/core/SceneObject.h"

namespace Game::Screens {

void Quit_or_Reset_RemindWindow::OnInitProperty(UI::UIWindowProperty& property) {
    property.windowType = UI::UIWindowType::Top2;
    property.bgMaskMode = UI::UIWindowBgMaskMode::Black;
}

void Quit_or_Reset_RemindWindow::OnBeforeShow(const UI::ShowData& data) {
    PopupWindow::OnBeforeShow(data);
    const std::string* type = data ? data->GetAs<std::string>("type") : nullptr;
    if (!type || (*type != "quit" && *type != "reset")) return;  // keeps the panel shown last
    Engine::SceneObject* quit = gameObject()->FindChild("bg/Bg_Quit");
    Engine::SceneObject* reset = gameObject()->FindChild("bg/Bg_Reset");
    // Both panels are set together, so a "reset" after a "quit" also hides the quit panel; a panel
    // that isn't found is skipped.
    if (quit) quit->SetActive(*type == "quit");
    if (reset) reset->SetActive(*type == "reset");
}

}  // namespace Game::Screens
