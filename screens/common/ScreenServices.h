#pragma once
// What the lobby's pop-ups (shops, free coins, settings, rating reminder) ask of the platform services:
// purchases, the free-coin video and its cooldown, analytics, the contact mail and the store's rating
// page. The application fills the slots at start-up; an empty slot does nothing, answers "no" (a
// purchase that cannot be made, no video) or reads as "ready". Main thread.
#include <functional>
#include <string>

namespace Game::Screens {

struct ScreenServices {
    using Unsubscribe = std::function<void()>;

    /// Starts the purchase of a product; false when the request could not be made.
    std::function<bool(const std::string& productId)> buy;
    /// A rewarded video can be watched now.
    std::function<bool()> canWatchVideo;
    /// No free-coin cooldown runs.
    std::function<bool()> isFreeCoinVideoReady;
    /// Plays the free-coin video; `watched` runs only when it was watched to the end.
    std::function<void(std::function<void()> watched)> playFreeCoinVideo;
    /// Begins the cooldown after a rewarded free-coin video.
    std::function<void()> startFreeCoinCooldown;
    /// Asks for a cooldown report now.
    std::function<void()> refreshFreeCoinCooldown;
    /// Subscribes to the cooldown reports (seconds left, ready) and to video availability changes.
    std::function<Unsubscribe(std::function<void(float secondsLeft, bool ready)> onCooldown,
                              std::function<void(bool canWatch)> onCanWatch)>
        subscribeFreeCoin;
    /// Analytics: coins got (type 0: free video) and coins spent (type 1: energy).
    std::function<void(int coins, int type)> sendGetCoin;
    std::function<void(int coins, int type)> sendUseCoin;
    /// Analytics: a level relived for coins, and how a relive offer ended (0 video, 1 coins, 2 declined).
    std::function<void(int levelId)> sendRelive;
    std::function<void(int levelId, int reliveType)> sendReliveType;
    /// The contact e-mail and the store's rating page.
    std::function<void()> gotoEmailContactUs;
    std::function<void()> gotoComment;

    static ScreenServices& Get();
    /// Empties every slot. Test fixtures only.
    static void ResetForTests();
};

}  // namespace Game::Screens
