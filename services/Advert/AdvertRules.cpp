#include "services/Advert/AdvertRules.h"

#include <utility>

#include "data/GlobalData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/Singleton/SingletonRegistry.h"
#include "services/SDK/SDKManager.h"
#include "services/SDK/TarvoSdk.h"
#include "services/ServiceData.h"
#include "services/Statistics/StatisticsListener.h"

namespace Game {
namespace {

/// The finish callback of the rewarded video under way (one at a time).
std::function<void(bool)>& PendingVideo() {
    static std::function<void(bool)> pending;
    return pending;
}

void EndVideo(bool finished);
void OnVideoComplete() {
    EndVideo(true);
}
void OnVideoFailed() {
    EndVideo(false);
}

void EndVideo(bool finished) {
    if (SDKManager* sdk = SDKManager::Instance()) {
        sdk->PlayVideoComplete -= Event<>::Handler(&OnVideoComplete);
        sdk->PlayVideoFailed -= Event<>::Handler(&OnVideoFailed);
    }
    std::function<void(bool)> onFinish = std::move(PendingVideo());
    PendingVideo() = nullptr;
    GlobalData::isIn_AdvertisementVideo = false;
    if (onFinish) onFinish(finished);
}

}  // namespace

bool AdvertRules::IsEnableAdvertisement() {
    PlayerInfo* player = ServiceData::Profile();
    if (player && player->PlayerPassLvMax() > GlobalData::advertisement_enable_levelId - 1) return true;
    return StatisticsListener::play_vs_ai() + StatisticsListener::play_vs_player() >
           GlobalData::advertisement_enable_play_vs - 1;
}

bool AdvertRules::ShowInterstitialAD() {
    if (!IsEnableAdvertisement()) return false;
    const double now = Engine::Time::realtimeSinceStartup();
    if (GlobalData::lastTime_PlayInterstitialAD >= 0.f &&
        now - GlobalData::lastTime_PlayInterstitialAD <= InterstitialSpacing)
        return false;
    SDKManager* sdk = SDKManager::Instance();
    if (!sdk || !sdk->IsCanShowInterstitialAD()) return false;
    GlobalData::isIn_InterstitialAD = true;
    Engine::Log::Info("try 显示插屏广告");
    if (sdk->ShowInterstitialAD()) {
        GlobalData::lastTime_PlayInterstitialAD = static_cast<float>(now);
        return true;
    }
    GlobalData::isIn_InterstitialAD = false;
    return false;
}

bool AdvertRules::ShowOrHideBannerAD(bool active) {
    if (!IsEnableAdvertisement()) return false;
    Engine::Log::Info(Engine::Format("try {0}Banner广告", active ? "显示" : "关闭"));
    SDKManager* sdk = SDKManager::Instance();
    return sdk && sdk->ShowOrHideBannerAD(active, SDKTargetLayout::ADPOS_BOTTOM);
}

void AdvertRules::WatchAdvertisementVideo(std::function<void(bool)> onFinish) {
    if (GlobalData::isIn_AdvertisementVideo) return;
    Engine::Log::Info("try 显示视频广告");
    if (!StartRewardVideo(onFinish) && onFinish) onFinish(false);
}

bool AdvertRules::StartRewardVideo(std::function<void(bool)> onEnd) {
    SDKManager* sdk = SDKManager::Instance();
    if (!sdk || !sdk->ShowRewardVideo()) return false;
    SingletonRegistry::Register(&ResetForTests);
    PendingVideo() = std::move(onEnd);
    // A request the native side never answered still holds its subscription: one pair at a time.
    sdk->PlayVideoComplete -= Event<>::Handler(&OnVideoComplete);
    sdk->PlayVideoFailed -= Event<>::Handler(&OnVideoFailed);
    sdk->PlayVideoComplete += Event<>::Handler(&OnVideoComplete);
    sdk->PlayVideoFailed += Event<>::Handler(&OnVideoFailed);
    GlobalData::isIn_AdvertisementVideo = true;
    return true;
}

bool AdvertRules::CanWatchAdvertisementVideo() {
    return TarvoSdk::IsReady();
}

void AdvertRules::ResetForTests() {
    PendingVideo() = nullptr;
}

}  // namespace Game
