/*
 * Connects the play windows to the code that asks for them. One way in is by class name, through a
 * list of window types; the other is a set of function slots that Install fills for the match flow
 * and the table. The slots hold plain closures without captured state, so each call fetches its
 * window from the UI manager anew. Install has to run before a slot is used.
 */
#include "screens/play/PlayScreens.h"

#include <memory>

#include "match/MatchHooks.h"
#include "screens/common/WindowsByName.h"
#include "screens/play/GameMenuMultiWindow.h"
#include "screens/play/GameMenuWindow.h"
#include "screens/play/GamePlaySingleWindow.h"
#include "screens/play/GoBackToLastRoundWindow.h"
#include "screens/play/NumEffWindow.h"
#include "screens/play/PlayTemplates.h"
#include "screens/play/Quit_or_Reset_RemindWindow.h"
#include "screens/results/GameLoseReliveWindow.h"
#include "screens/results/GameLoseWindow.h"
#include "screens/results/GameWinWindow.h"
#include "table/GameResponse.h"
#include "ui/Core/UIManager.h"

namespace Game::Screens {

namespace {

using UI::UIManager;

using Windows =
    WindowsByName<GamePlaySingleWindow, NumEffWindow, GoBackToLastRoundWindow, Quit_or_Reset_RemindWindow,
                  GameMenuWindow, GameMenuMultiWindow, GameWinWindow, GameLoseReliveWindow, GameLoseWindow>;
/// The windows the match flow opens at a level's end, with its end record.
using ResultWindows = WindowsByName<GameWinWindow, GameLoseReliveWindow, GameLoseWindow>;

NumEffWindow* Effects() {
    // Shown once and kept: it has no body of its own, only what it is asked to show.
    return UIManager::Instance()->GetWindow<NumEffWindow>(true, true);
}

}  // namespace

// The name is compared with the types listed in Windows, so a new play window must join that list
// to be reachable by name.
bool PlayScreens::ShowWindow(std::string_view windowClass) {
    return Windows::Show(windowClass);
}

bool PlayScreens::PreloadWindow(std::string_view windowClass) {
    return Windows::Preload(windowClass);
}

PlayScreens::Lookup PlayScreens::FindWindow(std::string_view windowClass) {
    return Windows::Find(windowClass);
}

// Only the three pairs below do anything; any other pair, or a window that does not exist, is
// ignored. GameLoseReliveWindow answers to "OnClickClose", the other two to "OnClickAndroidBack".
void PlayScreens::CallWindow(std::string_view windowClass, std::string_view handler) {
    if (windowClass == "GameWinWindow" && handler == "OnClickAndroidBack") {
        if (auto* w = Windows::Existing<GameWinWindow>()) w->OnClickAndroidBack();
    } else if (windowClass == "GameLoseReliveWindow" && handler == "OnClickClose") {
        if (auto* w = Windows::Existing<GameLoseReliveWindow>()) w->OnClickClose();
    } else if (windowClass == "GameLoseWindow" && handler == "OnClickAndroidBack") {
        if (auto* w = Windows::Existing<GameLoseWindow>()) w->OnClickAndroidBack();
    }
}

void PlayScreens::Install() {
    // Templates come first, so that a window opened through one of the slots already has its body
    // registered.
    PlayTemplates::Register();
    MatchHooks& hooks = MatchHooks::Get();
    // Slots are assigned, not added to, so a second Install replaces each closure with an equal
    // one.
    hooks.arcadeHud = [](bool create) -> IArcadeHud* {
        return UIManager::Instance()->GetWindow<GamePlaySingleWindow>(create, true);
    };
    hooks.showStarEff = [](glm::vec3 start, Engine::SceneObject* end, int count, MatchHooks::StarKind kind,
                           std::function<void()> onAny) {
        if (NumEffWindow* effects = Effects()) {
            effects->ShowStarEff(start, end, count, kind, std::move(onAny));
        } else if (onAny) {
            // Without the effects window no star arrives, so the callback runs here; otherwise
            // whoever waits for the arrival would never go on.
            onAny();
        }
    };
    hooks.showResultWindow = [](std::string_view window, LevelEndInfoPtr info) {
        auto data = std::make_shared<UI::UIWindowContextData>();
        data->Set("info", info);
        // Looks only among the result windows: the name of a menu or of the HUD opens nothing
        // through this slot.
        ResultWindows::Show(window, std::move(data));
    };
    hooks.showQuitOrReset = [](const std::string& type, bool animate, std::function<void()> ok,
                               std::function<void()> no) {
        auto data = std::make_shared<UI::UIWindowContextData>();
        data->Set("type", type);
        // The caller's closures are moved into the show data, which keeps them alive for as long
        // as the window holds that data.
        data->AddAction("ok", std::move(ok));
        data->AddAction("no", std::move(no));
        UIManager::Instance()->ShowWindow<Quit_or_Reset_RemindWindow>(animate, data);
    };
    hooks.hideQuitOrReset = [](std::function<void()> onHidden) {
        // An empty callback is replaced by one that does nothing, so HideWindow gets something it
        // can call in either case.
        UIManager::Instance()->HideWindow<Quit_or_Reset_RemindWindow>(
            onHidden ? std::move(onHidden) : std::function<void()>([] {}));
    };
    // ShowComboHook returns a reference to the table's slot, hence the assignment to a call.
    // Without the effects window the banner is dropped.
    GameResponse::ShowComboHook() = [](ComboEffType type, int combo, int percent, float seconds) {
        if (NumEffWindow* effects = Effects()) effects->ShowCombo(type, combo, percent, seconds);
    };
}

}  // namespace Game::Screens
