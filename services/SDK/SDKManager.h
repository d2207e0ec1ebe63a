#pragma once
// SDKManager: the bridge to the publisher's native code in the game's activity. Requests go out as
// instance methods of the activity called by name (adverts, purchases, analytics, mail, rating); the
// native side answers by calling one of five callbacks by name, which arrive through DeliverCallback on
// the main thread. Until InitSDKManager binds the activity every request does nothing and reports
// false or empty; nothing in the game binds it, so on the desktop (no native activity at all) it stays
// unbound for the whole run. Kept across scene loads; main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/Core/Event.h"
#include "framework/Singleton/PersistentSingleton.h"
#include "services/SDK/NativeBridge.h"

/// Where an advert is placed; it reaches the native side as the lower-case name without "ADPOS_".
enum class SDKTargetLayout {
    ADPOS_BOTTOM = 0,
    ADPOS_BOTTOM_LEFT = 1,
    ADPOS_BOTTOM_RIGHT = 2,
    ADPOS_TOP = 3,
    ADPOS_TOP_LEFT = 4,
    ADPOS_TOP_RIGHT = 5,
};

class SDKManager final : public Game::PersistentSingleton<SDKManager> {
public:
    using EventEntries = std::vector<std::pair<std::string, std::string>>;

    /// The native side reported a finished rewarded video.
    Game::Event<> PlayVideoComplete;
    /// The native side reported a rewarded video that failed: whoever waits on one gives up.
    Game::Event<> PlayVideoFailed;
    /// A purchase result: (product id, true) on success; (the native text as it came, false) on failure.
    Game::Event<const std::string&, bool> PayCallBack;

    /// Binds the native activity of the platform. False, doing nothing, when already bound or when the
    /// platform has no native activity; otherwise the native "InitGameSDK" answer.
    bool InitSDKManager();
    bool IsBound() const { return static_cast<bool>(jo); }

    std::string GetTargetAndroidVersion();
    std::string GetAppVersion();
    void SendEMail(const std::string& target, const std::string& title, const std::string& content);
    void TurnToRate();
    bool IsCanShowInterstitialAD();
    bool ShowInterstitialAD();
    bool ShowOrHideBannerAD(bool flag, SDKTargetLayout pos);
    bool ShowOrHideBNativeBannerAD(bool flag, SDKTargetLayout pos);
    bool IsCanPlayVideo();
    bool ShowRewardVideo();
    void HiddenAllAds();
    /// Forwards an advert life-cycle code, 1 to 5 only.
    void CallAdLifeCycle(int cycleType);
    /// Sends the purchase request of `pInfo` (a product id); false while unbound.
    bool PurchaseProductWithIndentifier(const std::string& pInfo);
    /// Sends one analytics event: "事件名称," name "," then key "," value "," per entry, in order.
    void SendFlurryEvent(const std::string& eventName, const EventEntries& dict);

    // ---- callbacks from the native side, each with one text argument ----
    /// Dispatches a native callback by its name; only the five names below are accepted, any other is
    /// logged and dropped (false). Nothing thrown by a handler leaves this call.
    bool DeliverCallback(std::string_view method, const std::string& arg);
    void onVideoComplete(const std::string& args);
    void onVideoFailed(const std::string& args);
    void PaySuc(const std::string& pInfo);
    void PayFailed(const std::string& pInfo);
    bool GetAdServerConfig(const std::string& data);

    /// The payload of the purchase request in flight; empty when none.
    const std::string& CurDeveloperPayload() const { return mCurDeveloperPayload; }

    /// The advert position as the native side names it ("top_right").
    static std::string setSDKTargetLayout(SDKTargetLayout pos);
    /// The purchase request text of a product at a local time (100 ns ticks since year 1): a compact
    /// JSON object {"Product_Id":id,"developerPayload":payload}, the payload being the decimal codes of
    /// the tick text's characters each XOR `key`, run together.
    static std::string BuildPurchaseRequest(const std::string& productId, int64_t ticks, uint8_t key);
    /// The byte mixed into purchase payloads (0x5A unless configured).
    static uint8_t PayloadKey();
    static void SetPayloadKey(uint8_t key);
    /// The longest piece of native text written to the log.
    static constexpr size_t MaxLoggedText = 200;

private:
    Game::Native::BridgeValue CallJava(std::string_view method,
                                       std::initializer_list<Game::Native::BridgeValue> args = {});
    bool ShowWhenReady(std::string_view readyMethod, std::string_view showMethod, std::string_view notReady,
                       std::initializer_list<Game::Native::BridgeValue> args = {});

    struct BannerMethods {
        std::string_view hide, ready, show, notReady;
    };
    /// A banner kind: hidden at once, or shown at `pos` when the native side has one ready.
    bool ShowOrHide(bool flag, SDKTargetLayout pos, const BannerMethods& methods);

    std::shared_ptr<Game::Native::INativeBridge> jo;  ///< the bound activity; absent = unbound
    std::string mCurDeveloperPayload;
};
