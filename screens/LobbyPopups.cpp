/*
 * Lets callers show, preload and query pop-ups by class name, without including their headers.
 * ForClass turns the name into a typed null pointer, and a generic lambda recovers the window type
 * from it to call the manager's templates. Install registers the templates and fills the match
 * flow's empty hooks with these pop-ups.
 */
#include "screens/LobbyPopups.h"

#include <type_traits>

#include "match/MatchHooks.h"
#include "screens/BuyCoinWindow.h"
#include "screens/BuyEnergyWindow.h"
#include "screens/CommentRemindWindow.h"
#include "screens/DebugSetLevelWindow.h"
#include "screens/FreeCoinReward.h"
#include "screens/FreeCoinWindow.h"
#include "screens/GetCoinWindow.h"
#include "screens/LanguageWindow.h"
#include "screens/LobbyPopupTemplates.h"
#include "screens/RuleWindow.h"
#include "screens/SettingWindow.h"
#include "ui/Core/UIManager.h"

namespace Game::Screens {

namespace {

using UI::UIManager;

/// Calls `f` with a typed null pointer of the pop-up class named; false for other names.
template <class F>
bool ForClass(std::string_view name, F&& f) {
    // The tag only carries a type and is null, so `f` must never dereference it.
    auto is = [&](auto* tag, std::string_view className) {
        if (name != className) return false;
        f(tag);
        return true;
    };
    // The || chain stops at the first matching name, so `f` runs at most once. A new pop-up needs
    // a line here before it can be reached by name. The debug window is known only in builds
    // without NDEBUG, and elsewhere its name gives false.
    return is(static_cast<SettingWindow*>(nullptr), "SettingWindow") ||
           is(static_cast<LanguageWindow*>(nullptr), "LanguageWindow") ||
           is(static_cast<RuleWindow*>(nullptr), "RuleWindow") ||
           is(static_cast<CommentRemindWindow*>(nullptr), "CommentRemindWindow") ||
           is(static_cast<BuyCoinWindow*>(nullptr), "BuyCoinWindow") ||
           is(static_cast<BuyEnergyWindow*>(nullptr), "BuyEnergyWindow") ||
           is(static_cast<FreeCoinWindow*>(nullptr), "FreeCoinWindow") ||
#ifndef NDEBUG
           is(static_cast<DebugSetLevelWindow*>(nullptr), "DebugSetLevelWindow") ||
#endif
           is(static_cast<GetCoinWindow*>(nullptr), "GetCoinWindow");
}

// Runs `read` on an existing window. An unknown name, no manager and a window not found all give
// false, so callers can't tell these cases apart.
template <class Read>
bool Query(std::string_view windowClass, Read read) {
    bool out = false;
    ForClass(windowClass, [&](auto* tag) {
        // A mere question must not bring the manager to life, hence the accessor that doesn't
        // create it.
        UIManager* manager = UIManager::InstanceNotAutoCreate();
        auto* w = manager ? manager->GetWindow<std::remove_pointer_t<decltype(tag)>>(false, false) : nullptr;
        out = w && read(*w);
    });
    return out;
}

}  // namespace

// True means that the name is known; it doesn't tell whether the window really opened.
bool LobbyPopups::ShowWindow(std::string_view windowClass) {
    return ForClass(windowClass, [](auto* tag) {
        UIManager::Instance()->ShowWindow<std::remove_pointer_t<decltype(tag)>>();
    });
}

bool LobbyPopups::PreloadWindow(std::string_view windowClass) {
    return ForClass(windowClass, [](auto* tag) {
        UIManager::Instance()->PreLoadWindow<std::remove_pointer_t<decltype(tag)>>();
    });
}

bool LobbyPopups::IsOpen(std::string_view windowClass) {
    return Query(windowClass, [](const UI::BaseWindow& w) { return w.IsShown(); });
}

bool LobbyPopups::IsLocked(std::string_view windowClass) {
    return Query(windowClass, [](const UI::BaseWindow& w) { return w.IsLock(); });
}

void LobbyPopups::ShowPurchaseReward(const std::string& name, const std::string& amountKey, int amount) {
    FreeCoinReward::ShowRewardWindow(name, amountKey, amount, "cost_money");
}

void LobbyPopups::ShowPurchaseFailed() {
    BuyCoinWindow::ShowPurchaseFailed();
}

void LobbyPopups::Install() {
    LobbyPopupTemplates::Register();
    MatchHooks& hooks = MatchHooks::Get();
    // A purchase credited by the services opens the reward popup through the match flow's slot.
    if (!hooks.showGetCoinWindow) hooks.showGetCoinWindow = &ShowPurchaseReward;
    // A hook that is already filled is kept, so whoever fills it first wins and a second Install
    // changes nothing here.
    if (!hooks.showEnergyShop)
        hooks.showEnergyShop = [] { UIManager::Instance()->ShowWindow<BuyEnergyWindow>(); };
}

}  // namespace Game::Screens
