#pragma once
// What the platform services need from the layers that draw windows and run games: window events, the
// windows shown, the mode of the match window, the fields of the end-of-game message, and the reward
// and failure windows of a purchase. Those layers fill the slots at start-up; an empty slot does nothing
// (no window events arrive, no window is shown, the end of a game is not counted). Main thread.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/GameMode.h"

namespace Game::MsgEvent {
class MessageEvent;
}

namespace Game {

/// The fields of the end-of-game message ("OnGameEnd") the statistics read.
struct GameEndRecord {
    GameMode gameMode = GameMode::PlayAlone;
    int levelId = -1;
    bool isWin = false;
    bool hasRelived = false;
    std::vector<int> remainBallsId;
};

struct ServiceHooks {
    using WindowHandler = std::function<void(const std::string& windowClass)>;

    /// Subscribes to the window manager's show, hide and destroy events (the window's exact class name).
    /// Returns the unsubscription.
    std::function<std::function<void()>(WindowHandler onShow, WindowHandler onHide, WindowHandler onDestroy)>
        subscribeWindowEvents;
    /// The class names of the windows shown now (a window being hidden or destroyed is already out).
    std::function<std::vector<std::string>()> getAllShownWindows;
    /// The game mode shown by the match window ("GameMatchWindow"), when it exists.
    std::function<std::optional<GameMode>()> gameMatchWindowMode;
    /// The fields of an "OnGameEnd" message, or nothing when it is not an end-of-game message.
    std::function<std::optional<GameEndRecord>(const MsgEvent::MessageEvent&)> readGameEnd;
    /// The kind of a ball id: -1 stripes, 0 cue ball, 1 solids, 2 the black.
    std::function<int(int ballId)> ballIdToBallType;
    /// Shows the reward popup ("GetCoinWindow") with context `name` ("get_coin" or "get_energy"), the
    /// amount under `amountKey` ("coin" or "energy") and "type" = "cost_money".
    std::function<void(const std::string& name, const std::string& amountKey, int amount)> showRewardWindow;
    /// Shows the message box of a failed purchase (word 67, OK only).
    std::function<void()> showPurchaseFailed;

    /// The installed hooks (empty until the upper layers register).
    static ServiceHooks& Get();
    /// Empties every slot. Test fixtures only.
    static void ResetForTests();
};

}  // namespace Game
