#pragma once
// Sends the mode-entry events from window shows and the end-of-game message, and keeps six entry and
// play counters in the player profile (saved with it; they only grow). Two of them decide when adverts
// start. Main thread.
#include <functional>
#include <string>

namespace Game::MsgEvent {
class MessageEvent;
}

namespace Game {

class StatisticsListener {
public:
    /// Subscribes to the window shows and to "OnGameEnd" (priority -1). Once; later calls do nothing.
    static void Init();

    // Counters in the profile under their own names (0 without a profile).
    static int mode_select();
    static int mode_arcade();
    static int mode_vs_ai();
    static int play_vs_ai();
    static int mode_vs_player();
    static int play_vs_player();

    /// A window of this exact class was shown.
    static void _OnWindowShow(const std::string& windowClass);
    static void OnGameFinishedMsg(MsgEvent::MessageEvent& message);

    /// Tests: forgets the subscriptions.
    static void ResetForTests();
};

}  // namespace Game
