#pragma once
// The advert rules of the whole game: adverts stay off until the player has progressed far enough,
// paced interstitials are at least 120 s of real time apart, and one rewarded video at a time. The
// game's entry points forward their advert requests here. Main thread.
#include <functional>

namespace Game {

class AdvertRules {
public:
    /// Seconds of real time that must pass between two paced interstitials.
    static constexpr double InterstitialSpacing = 120.0;

    /// True once the highest passed level is above 10009 or more than 9 versus matches were played.
    static bool IsEnableAdvertisement();
    /// A paced interstitial through the native bridge; true when one was shown.
    static bool ShowInterstitialAD();
    /// Shows or hides the bottom banner while adverts are enabled; false when they are not.
    static bool ShowOrHideBannerAD(bool active);
    /// Plays a rewarded video through the native bridge. `onFinish` runs once per accepted request: true
    /// when the video finished, false when it could not start or failed. While a video is under way a
    /// further request is dropped without a call.
    static void WatchAdvertisementVideo(std::function<void(bool)> onFinish);
    /// The bridge part of a rewarded video, for a caller that keeps the one-at-a-time rule itself: asks
    /// the native side to show one; false when it could not start (`onEnd` is then not called). Else
    /// `onEnd` runs once, with true for a finished video and false for a failed one.
    static bool StartRewardVideo(std::function<void(bool)> onEnd);
    /// Whether the video-advert service has a video ready.
    static bool CanWatchAdvertisementVideo();

    /// Tests: forgets a pending video request.
    static void ResetForTests();
};

}  // namespace Game
