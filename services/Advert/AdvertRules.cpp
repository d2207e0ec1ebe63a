/*
 * Passes banner and rewarded-video requests to the native SDK and turns its two video events into
 * one callback. StartRewardVideo stores the callback, subscribes to both events and raises
 * isIn_AdvertisementVideo; whichever event comes first reaches EndVideo, which undoes all three
 * before it runs the callback.
 */
#include "services/Advert/AdvertRules.h"

#include <utility>

#include "data/GlobalData.h"
#include "engine/core/Log.h"
#include "framework/Singleton/SingletonRegistry.h"
#include "match/GameHelper.h"
#include "services/SDK/SDKManager.h"
#include "services/SDK/TarvoSdk.h"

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
    // The callback is moved out and the slot emptied before the call, so a callback that starts
    // another video does not have its new request wiped.
    std::function<void(bool)> onFinish = std::move(PendingVideo());
    PendingVideo() = nullptr;
    GlobalData::isIn_AdvertisementVideo = false;
    if (onFinish) onFinish(finished);
}

}  // namespace

bool AdvertRules::ShowOrHideBannerAD(bool active) {
    // With adverts disabled this also covers hiding: the SDK is not asked at all.
    if (!GameHelper::IsEnableAdvertisement()) return false;
    Engine::Log::Info(Engine::Format("try {0}Banner广告", active ? "显示" : "关闭"));
    SDKManager* sdk = SDKManager::Instance();
    return sdk && sdk->ShowOrHideBannerAD(active, SDKTargetLayout::ADPOS_BOTTOM);
}

bool AdvertRules::StartRewardVideo(std::function<void(bool)> onEnd) {
    SDKManager* sdk = SDKManager::Instance();
    // Nothing is stored or subscribed until the SDK accepts, so a refusal leaves the state here as
    // it was.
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
