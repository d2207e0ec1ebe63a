/*
 * Ties the banner, the free-coin cooldown and video readiness to events of the process. Window
 * events from ServiceHooks decide the banner through two lists of class names; a Timer component
 * drives the cooldown, whose remaining seconds go to subscribers and into the profile; a coroutine
 * polls readiness and reports changes. OnInit sets all of this up, resuming a saved cooldown, and
 * OnDestroy ends the window subscription. The banner and readiness calls go through AdvertRules.
 */
#include "services/Advert/AdvertisementListener.h"

#include <algorithm>

#include "data/GlobalData.h"
#include "engine/core/Engine.h"
#include "framework/MsgEvent/MessageEvent.h"
#include "framework/MsgEvent/MessageType.h"
#include "match/GameHelper.h"
#include "services/Advert/AdvertRules.h"
#include "services/ServiceData.h"
#include "services/ServiceHooks.h"

namespace Game {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& windowClass) {
    return std::find(list.begin(), list.end(), windowClass) != list.end();
}

bool AnyIn(const std::vector<std::string>& shown, const std::vector<std::string>& list) {
    return std::any_of(shown.begin(), shown.end(), [&](const std::string& w) { return Contains(list, w); });
}

}  // namespace

// A window in neither list leaves the banner as it is when it opens or closes.
const std::vector<std::string>& AdvertisementListener::WindowTypes_ShowBannerAD() {
    static const std::vector<std::string> windows = {
        "GenericMessageBoxWindow",
        "BuyEnergyWindow",
        "CommentRemindWindow",
        "FreeCoinWindow",
        "GameLoseWindow",
        "GameLoseReliveWindow",
        "GameLoseTryAgainWindow",
        "GameWinWindow",
        "GetCoinWindow",
        "GoBackToLastRoundWindow",
        "Quit_or_Reset_RemindWindow",
        "LevelDetailWindow",
        "SettingWindow",
        "LobbyWindow",
    };
    return windows;
}

const std::vector<std::string>& AdvertisementListener::WindowTypes_ShouldCloseBannerADWhenShow() {
    static const std::vector<std::string> windows = {"BuyCoinWindow", "GameMatchWindow"};
    return windows;
}

void AdvertisementListener::OnInit() {
    if (const auto& subscribe = ServiceHooks::Get().subscribeWindowEvents) {
        // Held as a handle: an event that still arrives after this listener is gone does nothing.
        Engine::Ref<AdvertisementListener> self(this);
        m_UnsubscribeWindows = subscribe(
            [self](const std::string& w) {
                if (AdvertisementListener* l = self.Get()) l->_OnWindowShow(w);
            },
            [self](const std::string& w) {
                if (AdvertisementListener* l = self.Get()) l->_OnWindowHide(w);
            },
            [self](const std::string& w) {
                if (AdvertisementListener* l = self.Get()) l->_OnWindowDestroy(w);
            });
    }
    InitTimer();
    StartCheckCanWatchVideo();
    sceneObject().engine().KeepAcrossLoads(sceneObject());
}

void AdvertisementListener::OnDestroy() {
    ComponentSingleton<AdvertisementListener>::OnDestroy();
    // The member is emptied before the function runs, so a repeated call finds nothing to undo.
    if (m_UnsubscribeWindows) std::exchange(m_UnsubscribeWindows, nullptr)();
}

// ---- banner ----

void AdvertisementListener::_OnWindowShow(const std::string& windowClass) {
    if (Contains(WindowTypes_ShowBannerAD(), windowClass)) {
        AdvertRules::ShowOrHideBannerAD(true);
    } else if (Contains(WindowTypes_ShouldCloseBannerADWhenShow(), windowClass)) {
        AdvertRules::ShowOrHideBannerAD(false);
    }
}

void AdvertisementListener::_OnWindowHide(const std::string& windowClass) {
    ProcessWindowHideBannerAD(windowClass);
}

void AdvertisementListener::_OnWindowDestroy(const std::string& windowClass) {
    ProcessWindowHideBannerAD(windowClass);
}

void AdvertisementListener::ProcessWindowHideBannerAD(const std::string& windowClass) {
    // The choice rests on the windows still shown, so the closing one must already be off that
    // list: a BuyCoinWindow still on it would match its own list and return early. A missing hook
    // counts as no windows.
    const auto& shownOf = ServiceHooks::Get().getAllShownWindows;
    const std::vector<std::string> shown = shownOf ? shownOf() : std::vector<std::string>{};
    if (Contains(WindowTypes_ShouldCloseBannerADWhenShow(), windowClass)) {
        if (shown.empty() || AnyIn(shown, WindowTypes_ShouldCloseBannerADWhenShow())) return;
        // With only LobbyWindow left after BuyCoinWindow closes, the banner returns; with
        // GameMatchWindow still shown, the check above has already returned.
        if (AnyIn(shown, WindowTypes_ShowBannerAD())) AdvertRules::ShowOrHideBannerAD(true);
    } else if (Contains(WindowTypes_ShowBannerAD(), windowClass)) {
        // Closing SettingWindow over LobbyWindow keeps the banner, since LobbyWindow is on the
        // same list; the last such window to close takes it down.
        if (!AnyIn(shown, WindowTypes_ShowBannerAD())) AdvertRules::ShowOrHideBannerAD(false);
    }
}

// ---- free-coin cooldown ----

void AdvertisementListener::InitTimer() {
    Timer& timer = sceneObject().AddComponent<Timer>();
    m_VideoCooldownTimer = &timer;
    timer.TimeProcess = [this](float seconds) { OnCooldownProgress(seconds); };
    timer.TimeComplete = [this] { OnCooldownComplete(); };
    const PlayerInfo* player = ServiceData::Profile();
    // A saved remainder of 90 starts a 90-second count; 0 starts none.
    if (player && player->PlayerOffRemainRCT > 0)
        timer.StartCountTime(static_cast<float>(player->PlayerOffRemainRCT), nullptr, nullptr, false);
}

void AdvertisementListener::OnCooldownProgress(float seconds) {
    onFreeCoinVideoCooldownChanged.Invoke(seconds, false);
    // Saved at each report, cut to whole seconds (59.7 becomes 59), so a restart resumes near the
    // same point.
    if (PlayerInfo* player = ServiceData::Profile())
        player->PlayerOffRemainRCT = static_cast<int64_t>(seconds);
}

void AdvertisementListener::OnCooldownComplete() {
    onFreeCoinVideoCooldownChanged.Invoke(0.f, true);
    if (PlayerInfo* player = ServiceData::Profile()) player->PlayerOffRemainRCT = 0;
}

bool AdvertisementListener::IsFreeCoinVideoReady() const {
    const Timer* timer = m_VideoCooldownTimer.Get();
    return !timer || !timer->IsRunning;
}

int AdvertisementListener::CooldownMinutes(int n) {
    // Index 0 gives 1 minute, 4 gives 8 and 5 gives 60; -1 or 8 falls outside the table and gives
    // 120.
    static constexpr int minutes[] = {1, 2, 3, 5, 8, 60, 120, 120};
    return n >= 0 && n < 8 ? minutes[n] : 120;
}

int AdvertisementListener::GetFreeCoinVideoCooldownTime(int playCount) {
    if (playCount < 1 || playCount > 8) return 7200;
    // playCount is 1-based: 3 reads index 2, which is 3 minutes, and returns 180.
    return CooldownMinutes(playCount - 1) * 60;
}

void AdvertisementListener::StartFreeCoinVideoCooldown() {
    PlayerInfo* player = ServiceData::Profile();
    // The count is read before it is raised: at 0 the wait is 60 seconds and the count becomes 1.
    // Without a profile the timer still runs for 60 seconds, but nothing is counted.
    const int n = player ? player->GetPlayerRTC() : 0;
    if (Timer* timer = m_VideoCooldownTimer.Get())
        timer->StartCountTime(static_cast<float>(CooldownMinutes(n) * 60), nullptr, nullptr, false);
    if (player) player->SetPlayerRTC(n + 1);
}

void AdvertisementListener::RefreshFreeCoinCooldownTimer() {
    const Timer* timer = m_VideoCooldownTimer.Get();
    if (timer && timer->IsRunning) {
        onFreeCoinVideoCooldownChanged.Invoke(timer->GetRemainTime(), false);
    } else {
        onFreeCoinVideoCooldownChanged.Invoke(0.f, true);
    }
}

// ---- readiness poll ----

void AdvertisementListener::StartCheckCanWatchVideo() {
    StartCoroutine(CheckCanWatchVideo(), "CheckCanWatchVideo");
}

Engine::Routine AdvertisementListener::CheckCanWatchVideo() {
    for (;;) {
        co_await Engine::WaitForSecondsRealtime{2.f};
        const bool ready = AdvertRules::CanWatchAdvertisementVideo();
        // Only a change is reported. The first check comes after 2 seconds and compares with
        // false, so a video that is not ready then is not announced.
        if (ready != m_Last_CanWatchVideo) {
            m_Last_CanWatchVideo = ready;
            onIsCanWatchVideoChanged.Invoke(ready);
        }
    }
}

// ---- back from an interstitial ----

void AdvertisementListener::OnApplicationPause(bool paused) {
    if (paused) return;
    // A rewarded video of the match flow that has not reported by now is given up shortly after.
    GameHelper::OnApplicationResumed();
    if (!GlobalData::isIn_InterstitialAD) return;
    // Cleared before the message goes out, so a later resume sends it again only if the flag has
    // been set anew.
    GlobalData::isIn_InterstitialAD = false;
    MsgEvent::MessageEvent::SendMsg(MsgEvent::MessageType::OnBackFromInterstitialAD);
}

}  // namespace Game
