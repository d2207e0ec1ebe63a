/*
 * Adds the multiplayer and reward windows to the calls by name and to the match hooks. Names go
 * through WithClass to a window type, as in PlayScreens, but with a separate list of classes.
 * Install puts its own showResultWindow in front of the one already there, so each handler takes
 * the names it knows and passes on the rest. For that reason the order of the Install calls
 * matters.
 */
#include "screens/ResultScreens.h"

#include <memory>

#include "match/MatchHooks.h"
#include "screens/GameLoseTryAgainWindow.h"
#include "screens/GamePlayMultiWindow.h"
#include "screens/GameWinMultiWindow.h"
#include "screens/GetCoinWindow.h"
#include "screens/ResultTemplates.h"
#include "ui/Core/UIManager.h"

namespace Game::Screens {

namespace {

using UI::UIManager;

/// Calls `f` with a typed null pointer of the window class named, if it is one of ours.
template <class F>
bool WithClass(std::string_view name, F&& f) {
    // The pointer is null and serves only to pass the type; the comma drops what `f` returns and
    // yields true for a match.
    if (name == "GamePlayMultiWindow") return f(static_cast<GamePlayMultiWindow*>(nullptr)), true;
    if (name == "GameWinMultiWindow") return f(static_cast<GameWinMultiWindow*>(nullptr)), true;
    if (name == "GetCoinWindow") return f(static_cast<GetCoinWindow*>(nullptr)), true;
    if (name == "GameLoseTryAgainWindow") return f(static_cast<GameLoseTryAgainWindow*>(nullptr)), true;
    return false;
}

}  // namespace

// Returns a reference to one shared slot, so callers can assign it as well as call it. It is empty
// until assigned and must be tested before a call.
std::function<void(std::string_view)>& ResultScreens::ShowByName() {
    static std::function<void(std::string_view)> show;
    return show;
}

bool ResultScreens::ShowWindow(std::string_view windowClass) {
    return WithClass(windowClass, [](auto* tag) {
        UIManager::Instance()->ShowWindow<std::remove_pointer_t<decltype(tag)>>();
    });
}

bool ResultScreens::PreloadWindow(std::string_view windowClass) {
    return WithClass(windowClass, [](auto* tag) {
        UIManager::Instance()->PreLoadWindow<std::remove_pointer_t<decltype(tag)>>();
    });
}

// Both flags are false when the manager or the window doesn't exist; asking creates neither of
// them.
ResultScreens::Lookup ResultScreens::FindWindow(std::string_view windowClass) {
    Lookup out;
    WithClass(windowClass, [&](auto* tag) {
        UIManager* manager = UIManager::InstanceNotAutoCreate();
        auto* w = manager ? manager->GetWindow<std::remove_pointer_t<decltype(tag)>>(false, false) : nullptr;
        out.open = w && w->IsShown();
        out.locked = w && w->IsLock();
    });
    return out;
}

// The one pair accepted is "GameLoseTryAgainWindow" with "OnClickClose"; everything else returns
// quietly.
void ResultScreens::CallWindow(std::string_view windowClass, std::string_view handler) {
    UIManager* manager = UIManager::InstanceNotAutoCreate();
    if (!manager || windowClass != "GameLoseTryAgainWindow" || handler != "OnClickClose") return;
    if (auto* w = manager->GetWindow<GameLoseTryAgainWindow>(false, false)) w->OnClickClose();
}

// The versus HUD's template starts from the arcade HUD's, so that one must be registered before
// this runs.
void ResultScreens::Install() {
    ResultTemplates::Register();
    MatchHooks& hooks = MatchHooks::Get();
    hooks.versusHud = [](bool create) -> IVersusHud* {
        return UIManager::Instance()->GetWindow<GamePlayMultiWindow>(create, true);
    };
    // A second Install wraps the first: harmless, the inner filler passes the other windows on.
    auto previous = hooks.showResultWindow;
    // The earlier hook is captured by copy, because the assignment replaces the original.
    // "GameWinMultiWindow" is handled here, while "GameWinWindow" falls through to `previous`; if
    // that is empty, nothing opens.
    hooks.showResultWindow = [previous](std::string_view window, LevelEndInfoPtr info) {
        auto data = std::make_shared<UI::UIWindowContextData>();
        data->Set("info", info);
        if (window == "GameWinMultiWindow") {
            UIManager::Instance()->ShowWindow<GameWinMultiWindow>(data);
        } else if (window == "GameLoseTryAgainWindow") {
            UIManager::Instance()->ShowWindow<GameLoseTryAgainWindow>(data);
        } else if (previous) {
            previous(window, std::move(info));
        }
    };
}

}  // namespace Game::Screens
