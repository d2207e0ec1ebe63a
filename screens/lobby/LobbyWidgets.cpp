/*
 * Finds objects by path under a root and reads or changes them; when the root, the object or its
 * label is missing, the setters do nothing. Windows of other parts are opened through one shared
 * callback: Show passes it the class name, and ShowLater makes the same call after a delay. The
 * callback has to be assigned through the reference that ShowByName returns before Show has any
 * effect.
 */
#include "screens/lobby/LobbyWidgets.h"

#include "screens/common/ScreenWidgets.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/DelayedAction.h"
#include "engine/ui/UILabel.h"
#include "framework/Localization/LocalizationAgent.h"
#include "framework/Localization/LocalizationManager.h"

namespace Game::Screens {

namespace {
Engine::UI::UILabel* LabelAt(Engine::SceneObject* root, std::string_view path) {
    Engine::SceneObject* o = root ? root->FindChild(std::string(path)) : nullptr;
    return o ? o->GetComponent<Engine::UI::UILabel>() : nullptr;
}
}  // namespace

std::string LobbyWidgets::Word(int id) {
    return Widgets::Word(id);
}

void LobbyWidgets::SetText(Engine::SceneObject* root, std::string_view path, const std::string& text) {
    if (Engine::UI::UILabel* l = LabelAt(root, path)) l->SetText(text);
}

void LobbyWidgets::SetWord(Engine::SceneObject* root, std::string_view path, int id,
                           std::optional<std::vector<std::string>> args) {
    if (Engine::UI::UILabel* l = LabelAt(root, path)) LocalizationAgentOf(*l).SetText(id, std::move(args));
}

void LobbyWidgets::SetActive(Engine::SceneObject* root, std::string_view path, bool active) {
    if (Engine::SceneObject* o = root ? root->FindChild(std::string(path)) : nullptr) o->SetActive(active);
}

bool LobbyWidgets::IsActive(Engine::SceneObject* root, std::string_view path) {
    Engine::SceneObject* o = root ? root->FindChild(std::string(path)) : nullptr;
    return o && o->activeSelf();
}

// The callback lives in a function-local static, built on the first call, so it can be assigned at
// startup whatever the order in which other globals are built.
std::function<void(std::string_view)>& LobbyWidgets::ShowByName() {
    static std::function<void(std::string_view)> show;
    return show;
}

void LobbyWidgets::Show(std::string_view windowClass) {
    if (ShowByName()) ShowByName()(windowClass);
}

void LobbyWidgets::ShowLater(std::string_view windowClass, float seconds, Engine::SceneObject* host) {
    // The name is copied into a string because the view's text may be gone when the action runs.
    // The callback is looked up only then, so one assigned during the delay is used.
    Engine::UI::DelayedActions::Run(
        seconds, [name = std::string(windowClass)] { Show(name); }, false, host);
}

}  // namespace Game::Screens
