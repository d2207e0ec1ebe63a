/*
 * Runs rewarded videos, interstitials, toasts and the more-games panel for the game through
 * optional plug-ins. Awake registers one component and Start initialises it; its scene settings
 * supply the ids. State that must outlast a component sits in FacadeState, where the static
 * plug-in callbacks find it. A video request tries the video service, then the advert network, and
 * its reward waits in a separate slot for each source until the result comes back.
 */
#include "services/SDK/TarvoSdk.h"

#include <chrono>
#include <cstdio>
#include <utility>

#include "data/JsonRead.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Template.h"
#include "engine/platform/TemplateRegistry.h"
#include "framework/Singleton/SingletonRegistry.h"
#include "services/MoreGames/MoreGames.h"
#include "services/SDK/NativeBridge.h"
#include "services/SDK/StoreLinks.h"

using Game::Native::AdPlugins;
using Game::Native::ShowResult;

namespace {

// Kept outside the component because plug-ins call back into static functions. OnDestroy clears
// only the instance, so pending rewards and the start-up flag survive a change of component.
struct FacadeState {
    Engine::Ref<TarvoSdk> instance;
    bool IsAdInitDone = false;
    /// Reward of the advert network's video in flight; taken (cleared) when it pays.
    TarvoSdk::Callback rewardVideoComplete;
    TarvoSdk::Callback handleFinished, handleSkipped, handleFailed, onContinue;
    int64_t nextWatchDateTime = 0;  ///< epoch seconds
};

FacadeState& State() {
    static FacadeState state;
    return state;
}

}  // namespace

namespace Game::Native {

AdPlugins& AdPlugins::Get() {
    static AdPlugins plugins;
    return plugins;
}

void AdPlugins::ResetForTests() {
    Get() = AdPlugins{};
}

}  // namespace Game::Native

TarvoSdk* TarvoSdk::Instance() {
    FacadeState& state = State();
    if (TarvoSdk* live = state.instance.Get()) return live;
    Engine::Engine* engine = Engine::Engine::CurrentOrNull();
    if (!engine) return nullptr;
    // May register a component before its own Awake has run; Awake then finds itself registered
    // and carries on. Any other component that wakes later is the duplicate.
    state.instance = engine->FindObjectOfType<TarvoSdk>();
    return state.instance.Get();
}

void TarvoSdk::Awake() {
    Game::SingletonRegistry::Register(&ResetForTests);
    sceneObject().SetName("TarvoSdk");
    FacadeState& state = State();
    // Only a different component counts as a duplicate. Start and OnDestroy repeat the identity
    // test, so a duplicate neither runs start-up nor clears the survivor's registration when it
    // goes.
    if (TarvoSdk* registered = state.instance.Get(); registered && registered != this) {
        sceneObject().engine().Destroy(&sceneObject());
        return;
    }
    state.instance = this;
    sceneObject().engine().KeepAcrossLoads(sceneObject());
}

void TarvoSdk::Start() {
    if (State().instance.Get() == this) OnInit();
}

void TarvoSdk::OnDestroy() {
    if (State().instance.Get() == this) State().instance.Reset();
}

void TarvoSdk::OnInit() {
    FacadeState& state = State();
    // The flag belongs to the process, so a replacement component does not create the adverts
    // again, while the panel below is made for each component that starts.
    if (!state.IsAdInitDone) {
        state.IsAdInitDone = true;
        InitPay();
        InitVideoAd();
        InitAd();
    }
    InitMoreGame();
}

void TarvoSdk::InitPay() {
    Engine::Log::Info("Start InitSDK!");
}

void TarvoSdk::InitVideoAd() {
    AdPlugins& plugins = AdPlugins::Get();
    if (plugins.videoService) plugins.videoService->Initialize(videoGameId, false);
    const std::string stored = Engine::Preferences::GetString(watchVideoTimeTag, "");
    const std::optional<int64_t> next = Game::Json::ParseInt64(stored);
    // Without a readable number the current second is used. IsCoolingDownOver compares strictly,
    // so the wait is over one second later.
    State().nextWatchDateTime = next ? *next : NowEpochSeconds();
    if (!plugins.network) return;
    // The reward callback is handed over before loading starts, so it is in place for any video
    // that loads.
    plugins.network->CreateRewardedVideo(&TarvoSdk::OnRewardedVideoComplete);
    plugins.network->LoadRewardedVideo(rewardVideoId);
}

void TarvoSdk::InitAd() {
    AdPlugins& plugins = AdPlugins::Get();
    // OnAdClosed is static, so the network can call it without a live component.
    if (plugins.network) plugins.network->CreateInterstitial(adUnitId, &TarvoSdk::OnAdClosed);
}

void TarvoSdk::InitMoreGame() {
    if (moregameObj.empty()) return;
    std::shared_ptr<Engine::Template> panel = Engine::TemplateRegistry::Find(moregameObj);
    if (!panel) {
        Engine::Log::Warning(Engine::Format("TarvoSdk : InitMoreGame() : no template {0}", moregameObj));
        return;
    }
    curMoreGameObj = &Engine::Instantiate(*panel, sceneObject().engine());
}

void TarvoSdk::OnAdClosed() {
    // A closed interstitial is used up; the next one is requested at once so that it can be ready
    // for the next ShowInterstitial.
    if (const auto& network = AdPlugins::Get().network) network->LoadInterstitial();
}

void TarvoSdk::ShowInterstitial() {
    const auto& network = AdPlugins::Get().network;
    if (!network) return;
    if (network->IsInterstitialLoaded()) {
        network->ShowInterstitial();
    } else {
        network->LoadInterstitial();
    }
    // Set whether an advert was shown or only requested, but left alone when there is no network.
    curTime = static_cast<float>(Engine::Time::time());
}

void TarvoSdk::PlayVideo(Callback videoComplete) {
    ShowVideoAd(std::move(videoComplete));
}

// The video service comes first, the network second. When neither is ready, a network load is
// requested if possible, the toast is shown and the callback is dropped, so the player has to ask
// again.
void TarvoSdk::ShowVideoAd(Callback handleFinished) {
    if (IsReady("rewardedVideo")) {
        ShowAd("rewardedVideo", std::move(handleFinished));
        return;
    }
    const auto& network = AdPlugins::Get().network;
    if (!rewardVideoId.empty() && network) {
        if (network->IsRewardedVideoLoaded()) {
            // Stored before the show, so a reward granted during the show still finds it.
            State().rewardVideoComplete = std::move(handleFinished);
            network->ShowRewardedVideo();
            return;
        }
        network->LoadRewardedVideo(rewardVideoId);
    }
    showToast("Sorry,video is not ready ,please wait !");
}

void TarvoSdk::OnRewardedVideoComplete() {
    // Taken before the call: a late or repeated reward finds nothing and never pays twice.
    Callback reward = std::exchange(State().rewardVideoComplete, nullptr);
    // The slot is already empty here, so a reward that starts another network video can store its
    // own callback without it being wiped afterwards.
    if (reward) reward();
}

bool TarvoSdk::IsReady(const std::optional<std::string>& /*zoneID*/) {
    const auto& service = AdPlugins::Get().videoService;
    return service && service->IsReady();
}

void TarvoSdk::ShowAd(const std::optional<std::string>& zoneID, Callback handleFinished,
                      Callback handleSkipped, Callback handleFailed, Callback onContinue) {
    FacadeState& state = State();
    // All four are replaced together before Show, so a result reported during the call finds this
    // show's callbacks and none from an earlier one.
    state.handleFinished = std::move(handleFinished);
    state.handleSkipped = std::move(handleSkipped);
    state.handleFailed = std::move(handleFailed);
    state.onContinue = std::move(onContinue);
    // A missing zone and an empty one are treated alike: the log says "default" and the service
    // receives no zone.
    const bool hasZone = zoneID && !zoneID->empty();
    if (!IsReady(zoneID)) {
        Engine::Log::Warning(Engine::Format("Unable to show ad. The ad placement zone {0} is not ready.",
                                            hasZone ? *zoneID : std::string("default")));
        return;
    }
    Engine::Log::Info("Showing ad now...");
    // videoService needs no test here, because IsReady returned true only with a service present.
    AdPlugins::Get().videoService->Show(hasZone ? zoneID : std::nullopt, &TarvoSdk::HandleShowResult);
}

void TarvoSdk::HandleShowResult(ShowResult result) {
    FacadeState& state = State();
    // The callbacks of a show are used once: a repeated result pays nothing more.
    Callback finished = std::exchange(state.handleFinished, nullptr);
    Callback skipped = std::exchange(state.handleSkipped, nullptr);
    Callback failed = std::exchange(state.handleFailed, nullptr);
    Callback onContinue = std::exchange(state.onContinue, nullptr);
    switch (result) {
        case ShowResult::Failed:
            Engine::Log::Error("The ad failed to be shown.");
            if (failed) failed();
            break;
        case ShowResult::Skipped:
            Engine::Log::Warning("The ad was skipped before reaching the end.");
            if (skipped) skipped();
            break;
        case ShowResult::Finished:
            Engine::Log::Info("The ad was successfully shown.");
            if (finished) finished();
            break;
    }
    // Runs after any outcome, including a failed show, and always after that outcome's own
    // callback.
    if (onContinue) onContinue();
}

void TarvoSdk::showToast(const std::string& msg) {
    const auto& toast = Game::Native::NativePlatform::Get().showToast;
    if (toast) toast(msg);
}

void TarvoSdk::OpenMoreGame() {
    // An invalid dev_name gives no address, and Open then does nothing.
    Game::StoreLinks::Open(Game::StoreLinks::DeveloperPage(dev_name));
}

void TarvoSdk::RateApp() {
    MoreGames::RateCurApp();
}

void TarvoSdk::OnQuitGame() {
    if (const auto& show = QuitDialogHook()) show();
}

std::function<void()>& TarvoSdk::QuitDialogHook() {
    static std::function<void()> hook;
    return hook;
}

int64_t TarvoSdk::NowEpochSeconds() {
    // The system clock is used because the value is saved and compared again in a later run, which
    // a clock counting from an arbitrary start could not support.
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void TarvoSdk::SetLastWatchTime() {
    // Stores the end of the wait, not its start: set at second 1000 it holds 4600, so the cooldown
    // is still running at 4600 and over at 4601.
    State().nextWatchDateTime = NowEpochSeconds() + static_cast<int64_t>(collingDownTime);
    Engine::Preferences::SetString(watchVideoTimeTag, std::to_string(State().nextWatchDateTime));
}

bool TarvoSdk::IsCoolingDownOver() {
    return NowEpochSeconds() > State().nextWatchDateTime;
}

std::string TarvoSdk::GetCoolingDownTime() {
    int64_t left = State().nextWatchDateTime - NowEpochSeconds();
    if (left < 0) left = 0;
    char text[32];
    // Minutes are not split into hours: 125 seconds left give "02:05", and a full 3600 give
    // "60:00". A time already past was raised to 0 above and gives "00:00".
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(left / 60),
                  static_cast<long long>(left % 60));
    return text;
}

void TarvoSdk::ResetForTests() {
    State() = FacadeState{};
    // This static belongs to the class, not to FacadeState, so the assignment above does not
    // restore it.
    rewardVideoId = "rewardedVideo";
}
