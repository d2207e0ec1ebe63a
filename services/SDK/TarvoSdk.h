#pragma once
// TarvoSdk: the in-engine side of the publisher's services. It drives the advert plug-ins (rewarded
// videos and the unpaced interstitial), shows toasts, opens the store's developer page and gives the
// cross-promotion panels their rating and quit entry points. A component placed in a scene; the first
// one to wake is registered for the process and kept across scene loads, later ones destroy their own
// objects. Without plug-ins (the desktop) no video is ever ready and no interstitial is shown; without a
// native toast nothing is shown. Main thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/SDK/AdPlugins.h"

class TarvoSdk final : public Engine::Component {
public:
    using Callback = std::function<void()>;

    // ---- scene settings ----
    /// Template path of the more-games panel; empty for none.
    std::string moregameObj;
    std::string adBannerId;
    std::string adUnitId;
    std::string videoGameId;
    /// The developer name of the store's developer page.
    std::string dev_name;

    /// Game time of the last interstitial request.
    float curTime = 0.f;
    /// The more-games panel made from `moregameObj`.
    Engine::Ref<Engine::SceneObject> curMoreGameObj;

    /// The rewarded-video unit of the advert network.
    static inline std::string rewardVideoId = "rewardedVideo";
    /// Seconds between two videos of the (unused) cooldown helpers.
    static constexpr float collingDownTime = 3600.f;
    static constexpr const char* watchVideoTimeTag = "watchVideoTime";

    /// The registered facade; else the first one found in the loaded scenes (then registered). Never
    /// creates one.
    static TarvoSdk* Instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Advert start-up once per process, the more-games panel every time.
    void OnInit();
    /// The network's interstitial: shown when loaded, else a load is requested. Not paced.
    void ShowInterstitial();
    /// A rewarded video from the video service, else from the advert network; `videoComplete` runs once
    /// when its reward is granted. With neither ready the toast "Sorry,video is not ready ,please wait !".
    static void PlayVideo(Callback videoComplete);
    /// The video service's readiness (the zone is not used).
    static bool IsReady(const std::optional<std::string>& zoneID = std::nullopt);
    /// Shows a video-service placement; the callbacks are kept until its result uses them.
    static void ShowAd(const std::optional<std::string>& zoneID = std::nullopt, Callback handleFinished = {},
                       Callback handleSkipped = {}, Callback handleFailed = {}, Callback onContinue = {});
    /// The result of a video-service show: logs it and runs the matching callback, then `onContinue`.
    static void HandleShowResult(Game::Native::ShowResult result);
    /// A long toast through the native side; nothing without one.
    static void showToast(const std::string& msg);
    /// Opens the store's developer page of `dev_name` (a valid name only; never without a native store).
    void OpenMoreGame();
    void RateApp();
    /// Shows the quit dialog of the cross-promotion panels, when one is registered.
    void OnQuitGame();
    /// How the quit dialog is shown: filled by the panel that holds it (the panels sit above this
    /// facade and use it, so the facade reaches them only through this slot). Main thread.
    static std::function<void()>& QuitDialogHook();

    // ---- the video cooldown helpers (kept in the preferences as epoch seconds) ----
    static void SetLastWatchTime();
    static bool IsCoolingDownOver();
    /// Minutes and seconds left, "{0:D2}:{1:D2}".
    static std::string GetCoolingDownTime();

    /// Tests: forgets the registration and every static state.
    static void ResetForTests();

private:
    static void InitPay();
    void InitVideoAd();
    void InitAd();
    void InitMoreGame();
    static void ShowVideoAd(Callback handleFinished);
    static void OnRewardedVideoComplete();
    static void OnAdClosed();
    static int64_t NowEpochSeconds();
};
