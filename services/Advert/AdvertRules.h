#pragma once
// The native side of the game's adverts: the bottom banner (shown only once the match flow's rule
// enables adverts, GameHelper::IsEnableAdvertisement), the bridge part of a rewarded video and whether a
// video is ready. The pacing of interstitials and the one-video-at-a-time rule are GameHelper's, the
// game's one door for advert requests. Main thread.
#include <functional>

namespace Game {

class AdvertRules {
public:
    /// Shows or hides the bottom banner while adverts are enabled; false when they are not.
    static bool ShowOrHideBannerAD(bool active);
    /// The bridge part of a rewarded video, for GameHelper, which keeps the one-at-a-time rule: asks
    /// the native side to show one; false when it could not start (`onEnd` is then not called). Else
    /// `onEnd` runs once, with true for a finished video and false for a failed one.
    static bool StartRewardVideo(std::function<void(bool)> onEnd);
    /// Whether the video-advert service has a video ready.
    static bool CanWatchAdvertisementVideo();

    /// Tests: forgets a pending video request.
    static void ResetForTests();
};

}  // namespace Game
