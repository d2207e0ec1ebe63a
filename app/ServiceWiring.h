#pragma once
// The platform services reach the windows, the match flow and the table through the slots those layers
// leave open: window events and the shown windows, the end-of-game message, the ball kinds, the advert
// and analytics requests of the match flow, the rating page and the contact mail. Main thread.
#include <functional>
#include <string>

namespace App {

/// Fills the service slots of the match flow and the platform services, and the scenes' window-event
/// slot when it is still empty. Once at start-up, before the first scene runs; again after the slots
/// were reset (tests).
void RegisterServiceWiring();

/// Subscribes to the window manager's show, hide and destroy events with the window's class name
/// ("LobbyWindow"). The unsubscription does nothing once the window manager is gone.
std::function<void()> SubscribeWindowEvents(std::function<void(const std::string&)> onShow,
                                            std::function<void(const std::string&)> onHide,
                                            std::function<void(const std::string&)> onDestroy);

}  // namespace App
