#pragma once
// GameHelper: the one door through which the screens start, enter, retry and leave a level or match,
// and ask for adverts. Spends the energy of an arcade start, sets the level layout and the game mode,
// switches to the game scene and forwards "leave" and "retry" to the running game's listener. Holds the
// advert rules: off until the player has progressed, interstitials at least 120 s of real time apart,
// one rewarded video at a time. Static; main thread.
#include <functional>

#include "data/GameMode.h"
#include "data/LevelInfo.h"

namespace Game {

class GameHelper {
public:
    static constexpr int kGuideLayoutId = 10002;
    static constexpr int kVersusLayoutId = 90001;
    static constexpr double kInterstitialSpacing = 120.0;  ///< real seconds between interstitials
    /// Real seconds after which a rewarded video that never reported counts as failed.
    static constexpr float kVideoTimeout = 90.f;

    static bool CheckPlayerEnergyForPlay(int energyThresold);
    /// Starts an arcade level for one energy point. An unknown level costs nothing and is refused
    /// (logged); too little energy shows word 59, whose OK opens the energy shop when asked.
    static bool StartLevel(int levelId, int energyThresold, bool showBuyEnergyWhenNotEnough);
    /// Enters an arcade level without energy cost; a null layout is refused (logged).
    static void EnterLevel(LevelInfoPtr levelInfo);
    /// Whether the level now played cost an energy point to enter (`StartLevel`), or came free
    /// (a continued level, the newcomer's first level, entered through `EnterLevel` alone).
    static bool LevelEntryCostEnergy() { return s_EntryCostEnergy; }
    /// A tutorial (layout 10002) or versus match (layout 90001), without energy cost.
    static void StartGameWithGameMode(GameMode playMode);
    /// Forwarded to the running game's listener; nothing outside a game.
    static void ExitLevel();
    static void ResetCurrentLevel();
    /// The unfinished arcade level to offer: at the first call of the run the one the saved profile had at
    /// start-up, later the profile's snapshot when it marks one; else nullptr.
    static LevelInfoPtr CheckContinueLevel();
    /// The box of word 59 with OK only; OK opens the energy shop when `openShop`.
    static void ShowNoEnergyMessage(bool openShop);

    static bool IsEnableAdvertisement();
    static bool ShowInterstitialAD();
    /// Plays a rewarded video. `onFinish` runs exactly once: true when watched, false when the video
    /// could not start, failed, or never reported within kVideoTimeout. A request while another video
    /// is under way is dropped without calling its `onFinish`.
    static void WatchAdvertisementVideo(std::function<void(bool)> onFinish);
    /// The store's rating page through the native side; then logs "go to comment!".
    static void GotoComment();
    /// The contact mail (words 10002 recipient, 10001 subject, 10003 body with the platform's name and
    /// the game version) through the native side; then logs "go to email!".
    static void GotoEmail_ContactUs();
    /// The application came back to the front: a video still pending a little later is counted failed.
    static void OnApplicationResumed();

    static void ResetForTests();

private:
    static inline bool s_EntryCostEnergy = false;
};

}  // namespace Game
