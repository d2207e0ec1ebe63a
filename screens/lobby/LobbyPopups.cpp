/*
 * Maps a window's class name, given as text, to a C++ window type through one compile-time list of
 * types, which the show, preload and state calls share. Install registers the templates, then
 * fills two slots of MatchHooks, through which the match flow can open the reward popup and the
 * energy shop.
 */
#include "screens/lobby/LobbyPopups.h"

#include "match/MatchHooks.h"
#include "screens/common/WindowsByName.h"
#include "screens/lobby/LobbyPopupTemplates.h"
#include "screens/results/GetCoinWindow.h"
#include "screens/settings/CommentRemindWindow.h"
#include "screens/settings/DebugSetLevelWindow.h"
#include "screens/settings/LanguageWindow.h"
#include "screens/settings/RuleWindow.h"
#include "screens/settings/SettingWindow.h"
#include "screens/shops/BuyCoinWindow.h"
#include "screens/shops/BuyEnergyWindow.h"
#include "screens/shops/FreeCoinReward.h"
#include "screens/shops/FreeCoinWindow.h"
#include "ui/Core/UIManager.h"

namespace Game::Screens {

namespace {

using UI::UIManager;

using Windows = WindowsByName<SettingWindow, LanguageWindow, RuleWindow, CommentRemindWindow, BuyCoinWindow,
                              BuyEnergyWindow, FreeCoinWindow,
#ifndef NDEBUG
                              DebugSetLevelWindow,
#endif
                              GetCoinWindow>;

}  // namespace

bool LobbyPopups::ShowWindow(std::string_view windowClass) {
    return Windows::Show(windowClass);
}

bool LobbyPopups::PreloadWindow(std::string_view windowClass) {
    return Windows::Preload(windowClass);
}

bool LobbyPopups::IsOpen(std::string_view windowClass) {
    return Windows::Find(windowClass).open;
}

bool LobbyPopups::IsLocked(std::string_view windowClass) {
    return Windows::Find(windowClass).locked;
}

// The "type" tag is fixed here, which leaves three parameters and lets this function's address go
// straight into the showGetCoinWindow slot.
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
    // A slot that is already filled is left alone, so a function set earlier by someone else
    // survives. The lambda asks for the manager when the shop is opened, not now.
    if (!hooks.showEnergyShop)
        hooks.showEnergyShop = [] { UIManager::Instance()->ShowWindow<BuyEnergyWindow>(); };
}

}  // namespace Game::Screens
