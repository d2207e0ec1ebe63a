#pragma once
// AdvertisementListener: shows and hides the bottom banner as windows come and go, keeps the cooldown
// between free-coin videos (longer with each video of the day; it survives a restart through the
// profile), polls every 2 s whether a rewarded video is ready, and announces the return from an
// interstitial when the application comes back to the foreground. One component for the process, kept
// across scene loads; main thread.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/Core/Event.h"
#include "framework/Routine/Timer.h"
#include "framework/Singleton/ComponentSingleton.h"

namespace Game {

class AdvertisementListener final : public ComponentSingleton<AdvertisementListener> {
public:
    /// (seconds left, ready): at each whole second of the cooldown, and (0, true) at its end.
    Event<float, bool> onFreeCoinVideoCooldownChanged;
    /// A change of rewarded-video readiness.
    Event<bool> onIsCanWatchVideoChanged;

    /// True while no cooldown runs.
    bool IsFreeCoinVideoReady() const;
    /// Starts the cooldown after a watched free-coin video and counts the video for today.
    void StartFreeCoinVideoCooldown();
    /// Reports the cooldown now: (seconds left, false) while it runs, else (0, true).
    void RefreshFreeCoinCooldownTimer();
    /// Seconds of cooldown after the `playCount`-th video of a day (1..8); 7200 otherwise.
    static int GetFreeCoinVideoCooldownTime(int playCount);
    /// Minutes of cooldown after a day's video count `n` (0-based).
    static int CooldownMinutes(int n);
    /// Starts a further readiness poll.
    void StartCheckCanWatchVideo();

    /// Window classes whose showing shows the banner / hides it (exact classes).
    static const std::vector<std::string>& WindowTypes_ShowBannerAD();
    static const std::vector<std::string>& WindowTypes_ShouldCloseBannerADWhenShow();

    void _OnWindowShow(const std::string& windowClass);
    void _OnWindowHide(const std::string& windowClass);
    void _OnWindowDestroy(const std::string& windowClass);

    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

protected:
    void OnInit() override;

private:
    void InitTimer();
    void ProcessWindowHideBannerAD(const std::string& windowClass);
    void OnCooldownProgress(float seconds);
    void OnCooldownComplete();
    Engine::Routine CheckCanWatchVideo();

    Engine::Ref<Timer> m_VideoCooldownTimer;
    bool m_Last_CanWatchVideo = false;
    std::function<void()> m_UnsubscribeWindows;
};

}  // namespace Game
