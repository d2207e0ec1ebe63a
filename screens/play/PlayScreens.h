#pragma once
// Start-up of the play screens: registers their templates and fills the match flow's and the table's
// slots with them (HUD, star flights, result windows, confirmations, the combo banner). The game scene
// reaches the windows by class name through the functions below. Call Install once per process; again
// is harmless.
#include <string_view>

#include "screens/common/WindowsByName.h"

namespace Game::Screens {

class PlayScreens {
public:
    static void Install();

    /// "GamePlaySingleWindow", "NumEffWindow", "GoBackToLastRoundWindow", "Quit_or_Reset_RemindWindow",
    /// "GameMenuWindow", "GameWinWindow", "GameLoseReliveWindow", "GameLoseWindow"; false for a class not
    /// built here.
    static bool ShowWindow(std::string_view windowClass);
    static bool PreloadWindow(std::string_view windowClass);
    using Lookup = WindowState;
    static Lookup FindWindow(std::string_view windowClass);
    /// The back key's handlers of the result windows: "OnClickAndroidBack", "OnClickClose".
    static void CallWindow(std::string_view windowClass, std::string_view handler);
};

}  // namespace Game::Screens
