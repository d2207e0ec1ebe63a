#pragma once
// Start-up of the lobby road's screens: registers their templates; the scenes reach the windows by class
// name through the functions below ("EnterWindow", "LobbyWindow", "GameMatchWindow", "LevelListProp",
// "LevelListWindow", "LevelDetailWindow"). Call Install once per process; again is harmless.
#include <functional>
#include <string>
#include <string_view>

#include "data/GameMode.h"
#include "screens/common/WindowsByName.h"

namespace Game::Screens {

class LobbyScreens {
public:
    static void Install();

    /// False for a class not built here.
    static bool ShowWindow(std::string_view windowClass);
    static bool PreloadWindow(std::string_view windowClass);
    /// The match window with the show data "mode".
    static void ShowGameMatchWindow(GameMode mode);
    using Lookup = WindowState;
    static Lookup FindWindow(std::string_view windowClass);
    /// The window manager's show, hide and destroy events, by class name; returns the unsubscription.
    static std::function<void()> SubscribeWindowEvents(std::function<void(const std::string&)> onShow,
                                                       std::function<void(const std::string&)> onHide,
                                                       std::function<void(const std::string&)> onDestroy);
};

}  // namespace Game::Screens
