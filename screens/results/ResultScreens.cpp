/*
 * Connects the match flow to the windows of this set. Install registers the templates first, then
 * fills two hooks, through which the match gets its versus HUD and opens a result window by class
 * name. The other methods pass a class name on to the Windows list, so callers need not include
 * the window classes.
 */
#include "screens/results/ResultScreens.h"

#include <memory>

#include "match/MatchHooks.h"
#include "screens/common/WindowsByName.h"
#include "screens/play/GamePlayMultiWindow.h"
#include "screens/results/GameLoseTryAgainWindow.h"
#include "screens/results/GameWinMultiWindow.h"
#include "screens/results/GetCoinWindow.h"
#include "screens/results/ResultTemplates.h"
#include "ui/Core/UIManager.h"

namespace Game::Screens {

namespace {

using UI::UIManager;

using Windows = WindowsByName<GamePlayMultiWindow, GameWinMultiWindow, GetCoinWindow, GameLoseTryAgainWindow>;
/// The result windows of this set the match flow opens, with the end record.
using ResultWindows = WindowsByName<GameWinMultiWindow, GameLoseTryAgainWindow>;

}  // namespace

// Returned by reference so that it can be filled from outside. It is empty until then, and calling
// an empty std::function throws, so test it first.
std::function<void(std::string_view)>& ResultScreens::ShowByName() {
    static std::function<void(std::string_view)> show;
    return show;
}

bool ResultScreens::ShowWindow(std::string_view windowClass) {
    return Windows::Show(windowClass);
}

bool ResultScreens::PreloadWindow(std::string_view windowClass) {
    return Windows::Preload(windowClass);
}

ResultScreens::Lookup ResultScreens::FindWindow(std::string_view windowClass) {
    return Windows::Find(windowClass);
}

void ResultScreens::CallWindow(std::string_view windowClass, std::string_view handler) {
    if (windowClass != "GameLoseTryAgainWindow" || handler != "OnClickClose") return;
    // Existing is used so that a back key acts on a window already there.
    if (auto* w = Windows::Existing<GameLoseTryAgainWindow>()) w->OnClickClose();
}

void ResultScreens::Install() {
    ResultTemplates::Register();
    MatchHooks& hooks = MatchHooks::Get();
    hooks.versusHud = [](bool create) -> IVersusHud* {
        return UIManager::Instance()->GetWindow<GamePlayMultiWindow>(create, true);
    };
    // A second Install wraps the first: harmless, the inner filler passes the other windows on.
    auto previous = hooks.showResultWindow;
    // The old filler is captured by value before the slot is overwritten. "GameWinWindow", for
    // example, is not in ResultWindows, so Show returns false and the old filler gets the name and
    // the record.
    hooks.showResultWindow = [previous](std::string_view window, LevelEndInfoPtr info) {
        auto data = std::make_shared<UI::UIWindowContextData>();
        data->Set("info", info);
        if (!ResultWindows::Show(window, std::move(data)) && previous) previous(window, std::move(info));
    };
}

}  // namespace Game::Screens
