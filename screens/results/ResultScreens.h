#pragma once
// Start-up of the versus HUD, the versus result window, the try-again window and the reward popup:
// registers their templates and fills the match flow's versus HUD slot and its result window slot for
// "GameWinMultiWindow" and "GameLoseTryAgainWindow" (other result windows go on to the slot's previous
// filler). Call Install after PlayScreens::Install; again is harmless.
#include <functional>
#include <string_view>

#include "screens/common/WindowsByName.h"

namespace Game::Screens {

class ResultScreens {
public:
    static void Install();

    /// "GamePlayMultiWindow", "GameWinMultiWindow", "GetCoinWindow", "GameLoseTryAgainWindow"; false for a
    /// class not built here.
    static bool ShowWindow(std::string_view windowClass);
    static bool PreloadWindow(std::string_view windowClass);
    using Lookup = WindowState;
    static Lookup FindWindow(std::string_view windowClass);
    /// The back key's handler of the try-again window: "OnClickClose".
    static void CallWindow(std::string_view windowClass, std::string_view handler);

    /// Opens a window of another screen set by class name (the shops); the launcher fills it.
    static std::function<void(std::string_view windowClass)>& ShowByName();
};

}  // namespace Game::Screens
