/*
 * Passes the game's requests to the bound activity by method name and turns the activity's named
 * answers into events. Requests test jo first and then go through CallJava; adverts also pass a
 * readiness question in ShowWhenReady. Answers enter at DeliverCallback, which finds the handler
 * in a fixed table and stops its exceptions. A purchase links the two directions: the request
 * stores its payload in mCurDeveloperPayload, and either result clears it.
 */
#include "services/SDK/SDKManager.h"

#include <array>
#include <exception>

#include "data/JsonRead.h"
#include "data/LocalTime.h"
#include "engine/core/Log.h"
#include "services/Shop/ShoppingHelper.h"

using Game::Native::BridgeValue;

namespace {

// A local static reached by reference, so PayloadKey and SetPayloadKey work on the same byte and
// it is initialised before its first use.
uint8_t& PayloadKeyStore() {
    static uint8_t key = 0x5A;
    return key;
}

// Each digit's character code is XORed with the key and written in decimal without a separator.
// Ticks 12 with key 0x5A: '1' is 0x31 and gives 0x6B, or 107; '2' is 0x32 and gives 0x68, or 104;
// the payload is "107104". The length varies, because '8' and '9' give two digits (98 and 99)
// under this key.
std::string MakePayload(int64_t ticks, uint8_t key) {
    std::string payload;
    for (char c : std::to_string(ticks)) payload += std::to_string(static_cast<uint8_t>(c) ^ key);
    return payload;
}

/// Written by the JSON writer, so an id with quotes or backslashes cannot change the request's shape.
std::string RequestText(const std::string& productId, const std::string& payload) {
    Game::Json::Value request = Game::Json::Value::object();
    request["Product_Id"] = productId;
    request["developerPayload"] = payload;
    return Game::Json::Dump(request);
}

/// Native text cut to a length fit for the log.
std::string Clip(const std::string& text) {
    // The limit counts bytes and leaves out the dots: 200 bytes pass unchanged, 201 come out as
    // 203.
    if (text.size() <= SDKManager::MaxLoggedText) return text;
    return text.substr(0, SDKManager::MaxLoggedText) + "...";
}

}  // namespace

bool SDKManager::InitSDKManager() {
    if (jo) return false;
    std::shared_ptr<Game::Native::INativeBridge> activity =
        Game::Native::NativePlatform::Get().currentActivity;
    if (!activity) return false;
    // Must come before the first CallJava, which goes through jo. The binding stays even when
    // InitGameSDK answers false, so a later InitSDKManager call returns false without asking
    // again.
    jo = std::move(activity);
    Engine::Log::Info("Start InitSDK");
    return Game::Native::AsBool(CallJava("InitGameSDK"));
}

// Uses jo without a test, so a caller must have checked it. The span only views the argument list,
// whose values live until the calling expression ends.
BridgeValue SDKManager::CallJava(std::string_view method, std::initializer_list<BridgeValue> args) {
    return jo->Call(method, std::span<const BridgeValue>(args.begin(), args.size()));
}

// True means that the show call was sent, not that an advert appeared: the answer to showMethod is
// dropped. Readiness is asked on every call and never remembered.
bool SDKManager::ShowWhenReady(std::string_view readyMethod, std::string_view showMethod,
                               std::string_view notReady, std::initializer_list<BridgeValue> args) {
    if (!jo) return false;
    if (!Game::Native::AsBool(CallJava(readyMethod))) {
        Engine::Log::Info(notReady);
        return false;
    }
    CallJava(showMethod, args);
    return true;
}

std::string SDKManager::GetTargetAndroidVersion() {
    return jo ? Game::Native::AsText(CallJava("GetOSVersion")) : std::string();
}

std::string SDKManager::GetAppVersion() {
    return jo ? Game::Native::AsText(CallJava("GetAppVersion")) : std::string();
}

void SDKManager::SendEMail(const std::string& target, const std::string& title, const std::string& content) {
    if (jo) CallJava("SendAndroidEMail", {target, title, content});
}

void SDKManager::TurnToRate() {
    if (jo) CallJava("TurnToRate");
}

bool SDKManager::IsCanShowInterstitialAD() {
    // The && keeps CallJava from being reached while jo is empty.
    return jo && Game::Native::AsBool(CallJava("IsInterstitialADSuc"));
}

bool SDKManager::ShowInterstitialAD() {
    return ShowWhenReady("IsInterstitialADSuc", "ShowInterstitialAD", "InterstitialAD is not ready!");
}

bool SDKManager::ShowOrHideBannerAD(bool flag, SDKTargetLayout pos) {
    // The names fill BannerMethods by position: hide, ready, show, notReady. All four have the
    // same type, so a swapped pair would still compile.
    return ShowOrHide(
        flag, pos, {"HiddenBottomADBannar", "IsBannerSuc", "ShowBottomADBannar", "BannerAD is not ready!"});
}

bool SDKManager::ShowOrHideBNativeBannerAD(bool flag, SDKTargetLayout pos) {
    return ShowOrHide(
        flag, pos,
        {"HiddenNativeADBannar", "IsNativeBannerSuc", "ShowNativeADBannar", "NativeBannerAD is not ready!"});
}

bool SDKManager::ShowOrHide(bool flag, SDKTargetLayout pos, const BannerMethods& methods) {
    if (!jo) return false;
    // Hiding skips the readiness question and ignores pos, so a banner can be hidden even when no
    // new one is ready.
    if (!flag) {
        CallJava(methods.hide);
        return true;
    }
    return ShowWhenReady(methods.ready, methods.show, methods.notReady, {setSDKTargetLayout(pos)});
}

bool SDKManager::IsCanPlayVideo() {
    return jo && Game::Native::AsBool(CallJava("IsRewardVideoSuc"));
}

bool SDKManager::ShowRewardVideo() {
    return ShowWhenReady("IsRewardVideoSuc", "ShowRewardVideo", "RewardVideo is not ready!");
}

void SDKManager::HiddenAllAds() {
    if (jo) CallJava("HiddenAllAds");
}

void SDKManager::CallAdLifeCycle(int cycleType) {
    if (!jo) return;
    // Both ends are allowed: 1 and 5 are forwarded, 0 and 6 are logged and dropped.
    if (cycleType < 1 || cycleType > 5) {
        Engine::Log::Info("please input 1-5");
        return;
    }
    CallJava("AdLifeCycle", {cycleType});
}

bool SDKManager::PurchaseProductWithIndentifier(const std::string& pInfo) {
    if (!jo) return false;
    mCurDeveloperPayload.clear();
    // Stored before the native call, so a result delivered during that call clears this payload
    // instead of leaving it behind. There is one slot: a second request replaces the payload of
    // the first.
    mCurDeveloperPayload = MakePayload(Game::LocalTime::NowTicks(), PayloadKey());
    CallJava("PurchaseProductWithIndentifier", {RequestText(pInfo, mCurDeveloperPayload)});
    return true;
}

// Builds the text through the same helpers as a real request, but with the time and key passed in,
// so equal inputs give equal text and no member changes.
std::string SDKManager::BuildPurchaseRequest(const std::string& productId, int64_t ticks, uint8_t key) {
    return RequestText(productId, MakePayload(ticks, key));
}

uint8_t SDKManager::PayloadKey() {
    return PayloadKeyStore();
}

void SDKManager::SetPayloadKey(uint8_t key) {
    PayloadKeyStore() = key;
}

void SDKManager::SendFlurryEvent(const std::string& eventName, const EventEntries& dict) {
    if (!jo) return;
    std::string text = "事件名称," + eventName + ",";
    // Each entry ends with a comma, the last one too: event "level" with the entry ("id", "3") is
    // sent as "事件名称,level,id,3,".
    for (const auto& [key, value] : dict) text += key + "," + value + ",";
    CallJava("SendFlurryEvent", {text});
}

std::string SDKManager::setSDKTargetLayout(SDKTargetLayout pos) {
    switch (pos) {
        case SDKTargetLayout::ADPOS_BOTTOM:
            return "bottom";
        case SDKTargetLayout::ADPOS_BOTTOM_LEFT:
            return "bottom_left";
        case SDKTargetLayout::ADPOS_BOTTOM_RIGHT:
            return "bottom_right";
        case SDKTargetLayout::ADPOS_TOP:
            return "top";
        case SDKTargetLayout::ADPOS_TOP_LEFT:
            return "top_left";
        case SDKTargetLayout::ADPOS_TOP_RIGHT:
            return "top_right";
    }
    // Reached only by a value outside the enum, such as a cast integer, which is then placed at
    // the bottom.
    return "bottom";
}

// ---- callbacks ----

bool SDKManager::DeliverCallback(std::string_view method, const std::string& arg) {
    using Handler = void (*)(SDKManager&, const std::string&);
    struct Entry {
        std::string_view name;
        Handler handler;
    };
    // The lambdas capture nothing, so they convert to plain function pointers and the table can be
    // constexpr. A new callback needs a row here to be reachable by name.
    static constexpr std::array<Entry, 5> kCallbacks{{
        {"onVideoComplete", [](SDKManager& m, const std::string& a) { m.onVideoComplete(a); }},
        {"onVideoFailed", [](SDKManager& m, const std::string& a) { m.onVideoFailed(a); }},
        {"PaySuc", [](SDKManager& m, const std::string& a) { m.PaySuc(a); }},
        {"PayFailed", [](SDKManager& m, const std::string& a) { m.PayFailed(a); }},
        {"GetAdServerConfig", [](SDKManager& m, const std::string& a) { m.GetAdServerConfig(a); }},
    }};
    for (const Entry& entry : kCallbacks) {
        if (entry.name != method) continue;
        // An exception must not pass into the native caller, so it is logged with the callback's
        // name. The result is still true: it says that the name was known, not that the handler
        // succeeded.
        try {
            entry.handler(*this, arg);
        } catch (const std::exception& e) {
            Engine::Log::Exception(e.what(), Engine::Format("SDKManager.{0}", method));
        } catch (...) {
            Engine::Log::Exception("unknown exception", Engine::Format("SDKManager.{0}", method));
        }
        return true;
    }
    Engine::Log::Warning(Engine::Format(
        "SDKManager : DeliverCallback() : unknown native callback dropped: {0}", Clip(std::string(method))));
    return false;
}

void SDKManager::onVideoComplete(const std::string& /*args*/) {
    if (PlayVideoComplete.HasSubscribers()) PlayVideoComplete.Invoke();
    Engine::Log::Info("reward video play complete");
}

void SDKManager::onVideoFailed(const std::string& /*args*/) {
    Engine::Log::Info("reward video play failed");
    if (PlayVideoFailed.HasSubscribers()) PlayVideoFailed.Invoke();
}

// Credits a purchase only when the answer names a product the shop knows. The payload is cleared
// before the other checks, so the request no longer counts as in flight even when nobody listens
// or the answer is rejected.
void SDKManager::PaySuc(const std::string& pInfo) {
    if (!jo) return;
    mCurDeveloperPayload.clear();
    if (!PayCallBack.HasSubscribers()) return;
    std::string productId;
    try {
        const Game::Json::Value parsed = Game::Json::ParseWithBomRetry(pInfo);
        const Game::Json::Value* id = Game::Json::Member(parsed, "productId");
        // {"productId":"coins"} yields coins; a missing member or a number leaves productId empty,
        // as a parse exception does, and all of these end in the rejection below.
        if (id && id->is_string()) productId = id->get<std::string>();
    } catch (const std::exception&) {
        productId.clear();
    }
    if (productId.empty() || !Game::ShoppingHelper::FindGoodsType(productId)) {
        Engine::Log::Error(
            Engine::Format("SDKManager : PaySuc() : no known productId in the answer, nothing "
                           "credited: {0}",
                           Clip(pInfo)));
        return;
    }
    PayCallBack.Invoke(productId, true);
}

void SDKManager::PayFailed(const std::string& pInfo) {
    if (!jo) return;
    mCurDeveloperPayload.clear();
    // The text is passed on unparsed, so subscribers must not take it for a product id when the
    // flag is false.
    if (PayCallBack.HasSubscribers()) PayCallBack.Invoke(pInfo, false);
}

bool SDKManager::GetAdServerConfig(const std::string& data) {
    Engine::Log::Info("Recieve Server Config: " + Clip(data));
    return false;
}
