#pragma once
// The two advert plug-ins the SDK facade drives: a video-advert service (placements that are ready or
// not, a show with a result) and an advert network (an interstitial and a rewarded video, each loaded
// ahead and shown when loaded). A native port registers them; the desktop has neither. Main thread;
// the plug-ins call back on the main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Game::Native {

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

class IVideoAdService {
public:
    virtual ~IVideoAdService() = default;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    /// Readiness of the default placement.
    virtual bool IsReady() = 0;
    /// Shows a placement (the default one when absent); `onResult` runs once when it ends.
    virtual void Show(const std::optional<std::string>& zone, std::function<void(ShowResult)> onResult) = 0;
};

class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;
    /// Makes the interstitial client; `onClosed` runs each time a shown interstitial is closed.
    virtual void CreateInterstitial(const std::string& unitId, std::function<void()> onClosed) = 0;
    /// Requests a load with an empty request.
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialLoaded() = 0;
    virtual void ShowInterstitial() = 0;
    /// Makes the rewarded-video client; `onReward` runs when a shown video grants its reward.
    virtual void CreateRewardedVideo(std::function<void()> onReward) = 0;
    virtual void LoadRewardedVideo(const std::string& unitId) = 0;
    virtual bool IsRewardedVideoLoaded() = 0;
    virtual void ShowRewardedVideo() = 0;
};

/// The registered plug-ins (none until a native port registers them).
struct AdPlugins {
    std::shared_ptr<IVideoAdService> videoService;
    std::shared_ptr<IAdNetwork> network;

    static AdPlugins& Get();
    static void ResetForTests();
};

}  // namespace Game::Native
