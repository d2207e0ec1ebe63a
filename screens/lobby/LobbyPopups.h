#pragma once
// Start-up of the lobby's pop-ups: registers their templates and fills the match flow's energy-shop
// slot. The scenes and the platform services reach the windows by class name through the functions
// below. Call Install once per process; again is harmless.
#include <string>
#include <string_view>

namespace Game::Screens {

class LobbyPopups {
public:
    static void Install();

    /// "SettingWindow", "LanguageWindow", "RuleWindow", "CommentRemindWindow", "BuyCoinWindow",
    /// "BuyEnergyWindow", "FreeCoinWindow", "GetCoinWindow" and, in debug builds only,
    /// "DebugSetLevelWindow"; false for a class not built here.
    static bool ShowWindow(std::string_view windowClass);
    static bool PreloadWindow(std::string_view windowClass);
    /// Shown (open) and locked states; both false for a class not built here or not created.
    static bool IsOpen(std::string_view windowClass);
    static bool IsLocked(std::string_view windowClass);

    /// The reward popup after a purchase ("get_coin" / "get_energy", "type" = "cost_money").
    static void ShowPurchaseReward(const std::string& name, const std::string& amountKey, int amount);
    /// The message box of a purchase that could not be made.
    static void ShowPurchaseFailed();
};

}  // namespace Game::Screens
