/*
 * Connects the match code to the play windows in two ways: by class name, and through hooks that
 * Install fills. WithClass maps a name to a window type, which the show, preload and lookup calls
 * hand to the window manager. The hooks pack their arguments into a context for the window, or
 * call straight into the HUD or effects window. The match side needs only the hook signatures, not
 * the window classes.
 */
#include "screens/PlayScreens.h"

#include <memory>

#include "match/MatchHooks.h"
#include "screens/GameLoseReliveWindow.h"
#include "screens/GameLoseWindow.h"
#include "screens/GameMenuMultiWindow.h"
#include "screens/GameMenuWindow.h"
#include "screens/GamePlaySingleWindow.h"
#include "screens/GameWinWindow.h"
#include "screens/GoBackToLastRoundWindow.h"
#include "screens/NumEffWindow.h"
#include "screens/PlayTemplates.h"
#include "screens/Quit_or_Reset_RemindWindow.h"
#include "table/GameResponse.h"
#include "ui/Core/UIManager.h"

namespace Game::Screens {

namespace {

using UI::UIManager;

/// Calls `f` with a typed null pointer of the window class named, if it is one of ours.
template <class F>
bool WithClass(std::string_view name, F&& f) {
    // The comma expression runs `f`, drops its result and returns true, so the answer says only
    // that the name matched. `f` gets a null pointer that is good for its type alone.
    if (name == "GamePlaySingleWindow") return f(static_cast<GamePlaySingleWindow*>(nullptr)), true;
    if (name == "NumEffWindow") return f(static_cast<NumEffWindow*>(nullptr)), true;
    if (name == "GoBackToLastRoundWindow") return f(static_cast<GoBackToLastRoundWindow*>(nullptr)), true;
    if (name == "Quit_or_Reset_RemindWindow")
        return f(static_cast<Quit_or_Reset_RemindWindow*>(nullptr)), true;
    if (name == "GameMenuWindow") return f(static_cast<GameMenuWindow*>(nullptr)), true;
    if (name == "GameMenuMultiWindow") return f(static_cast<GameMenuMultiWindow*>(nullptr)), true;
    if (name == "GameWinWindow") return f(static_cast<GameWinWindow*>(nullptr)), true;
    if (name == "GameLoseReliveWindow") return f(static_cast<GameLoseReliveWindow*>(nullptr)), true;
    if (name == "GameLoseWindow") return f(static_cast<GameLoseWindow*>(nullptr)), true;
    return false;
}

// May still give null, so both callers below check the result.
NumEffWindow* Effects() {
    // Shown once and kept: it has no body of its own, only what it is asked to show.
    return UIManager::Instance()->GetWindow<NumEffWindow>(true, true);
}

}  // namespace

bool PlayScreens::ShowWindow(std::string_view windowClass) {
    return WithClass(windowClass, [](auto* tag) {
        UIManager::Instance()->ShowWindow<std::remove_pointer_t<decltype(tag)>>();
    });
}

bool PlayScreens::PreloadWindow(std::string_view windowClass) {
    return WithClass(windowClass, [](auto* tag) {
        UIManager::Instance()->PreLoadWindow<std::remove_pointer_t<decltype(tag)>>();
    });
}

// An unknown name leaves `out` as constructed. With a known name but no manager or no window, both
// flags are false. Looking never creates the manager.
PlayScreens::Lookup PlayScreens::FindWindow(std::string_view windowClass) {
    Lookup out;
    WithClass(windowClass, [&](auto* tag) {
        UIManager* manager = UIManager::InstanceNotAutoCreate();
        auto* w = manager ? manager->GetWindow<std::remove_pointer_t<decltype(tag)>>(false, false) : nullptr;
        out.open = w && w->IsShown();
        out.locked = w && w->IsLock();
    });
    return out;
}

// Only the three pairs of window and handler listed here do anything; any other pair is ignored
// without a report. For example, "GameLoseWindow" with "OnClickClose" matches no branch.
void PlayScreens::CallWindow(std::string_view windowClass, std::string_view handler) {
    UIManager* manager = UIManager::InstanceNotAutoCreate();
    if (!manager) return;
    if (windowClass == "GameWinWindow" && handler == "OnClickAndroidBack") {
        if (auto* w = manager->GetWindow<GameWinWindow>(false, false)) w->OnClickAndroidBack();
    } else if (windowClass == "GameLoseReliveWindow" && handler == "OnClickClose") {
        if (auto* w = manager->GetWindow<GameLoseReliveWindow>(false, false)) w->OnClickClose();
    } else if (windowClass == "GameLoseWindow" && handler == "OnClickAndroidBack") {
        if (auto* w = manager->GetWindow<GameLoseWindow>(false, false)) w->OnClickAndroidBack();
    }
}

// The hooks are overwritten, not chained. ResultScreens::Install wraps the showResultWindow it
// finds, so it has to run after this one; in the other order this assignment would drop its
// multiplayer windows.
void PlayScreens::Install() {
    PlayTemplates::Register();
    MatchHooks& hooks = MatchHooks::Get();
    // `create` is the caller's choice, so the result can be null when the HUD isn't there and
    // creation wasn't asked for.
    hooks.arcadeHud = [](bool create) -> IArcadeHud* {
        return UIManager::Instance()->GetWindow<GamePlaySingleWindow>(create, true);
    };
    hooks.showStarEff = [](glm::vec3 start, Engine::SceneObject* end, int count, MatchHooks::StarKind kind,
                           std::function<void()> onAny) {
        if (NumEffWindow* effects = Effects()) {
            effects->ShowStarEff(start, end, count, kind, std::move(onAny));
        } else if (onAny) {
            // With no effects window the callback still runs, at once, so a caller that continues
            // from it isn't left waiting.
            onAny();
        }
    };
    // The info travels under the key "info". A name outside these three opens nothing.
    hooks.showResultWindow = [](std::string_view window, LevelEndInfoPtr info) {
        auto data = std::make_shared<UI::UIWindowContextData>();
        data->Set("info", info);
        if (window == "GameWinWindow") {
            UIManager::Instance()->ShowWindow<GameWinWindow>(data);
        } else if (window == "GameLoseReliveWindow") {
            UIManager::Instance()->ShowWindow<GameLoseReliveWindow>(data);
        } else if (window == "GameLoseWindow") {
            UIManager::Instance()->ShowWindow<GameLoseWindow>(data);
        }
    };
    // The two callbacks are moved into the context as actions "ok" and "no", so the context keeps
    // them after this call returns.
    hooks.showQuitOrReset = [](const std::string& type, bool animate, std::function<void()> ok,
                               std::function<void()> no) {
        auto data = std::make_shared<UI::UIWindowContextData>();
        data->Set("type", type);
        data->AddAction("ok", std::move(ok));
        data->AddAction("no", std::move(no));
        UIManager::Instance()->ShowWindow<Quit_or_Reset_RemindWindow>(animate, data);
    };
    // An empty callback is replaced by one that does nothing, so HideWindow gets a function it can
    // call; calling an empty std::function would throw.
    hooks.hideQuitOrReset = [](std::function<void()> onHidden) {
        UIManager::Instance()->HideWindow<Quit_or_Reset_RemindWindow>(
            onHidden ? std::move(onHidden) : std::function<void()>([] {}));
    };
    // A combo shown without an effects window is simply skipped, since nothing waits for it.
    GameResponse::ShowComboHook() = [](ComboEffType type, int combo, int percent, float seconds) {
        if (NumEffWindow* effects = Effects()) effects->ShowCombo(type, combo, percent, seconds);
    };
}

}  // namespace Game::Screens
