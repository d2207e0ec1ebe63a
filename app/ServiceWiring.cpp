/*
 * Connects the platform services and the match flow to the window manager, the SDK and the
 * statistics by filling function slots. Most adapters look up their target when they are called,
 * so filling a slot does not fix which instance will answer. The window subscription is different:
 * it keeps the manager it was made on and compares it with the current one before removing
 * anything.
 */
#include "app/ServiceWiring.h"

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "app/scenes/SceneHooks.h"
#include "engine/core/Object.h"
#include "match/EGameEndMsg.h"
#include "match/MatchHooks.h"
#include "services/Advert/AdvertRules.h"
#include "services/SDK/SDKManager.h"
#include "services/SDK/TarvoSdk.h"
#include "services/ServiceHooks.h"
#include "services/Statistics/StatisticsHelper.h"
#include "services/Statistics/StatisticsListener.h"
#include "table/BallType.h"
#include "ui/Core/UIManager.h"
#include "ui/Generic/MessageBox.h"
#include "ui/Generic/MessageBoxContent.h"

namespace App {
namespace {

using Game::UI::BaseWindow;
using Game::UI::UIManager;

// typeid on a reference looks at the object itself, so a window passed as its base class still
// gives the name of its own class.
std::string ClassNameOf(const BaseWindow& window) {
    return Engine::SimpleName(Engine::DemangledName(typeid(window)));
}

// Asking for the shown windows does not create a manager; without one the list is empty. The
// result holds names rather than window pointers, so it stays usable after the windows are gone.
std::vector<std::string> ShownWindowClasses() {
    std::vector<std::string> names;
    UIManager* manager = UIManager::InstanceNotAutoCreate();
    if (!manager) return names;
    if (auto shown = manager->GetAllShownWindows())
        for (const BaseWindow* window : *shown)
            if (window) names.push_back(ClassNameOf(*window));
    return names;
}

// A pointer cast gives null for any other message type instead of throwing, and the caller then
// gets nothing. The record is filled by position, so these five values must stay in the order of
// GameEndRecord's fields.
std::optional<Game::GameEndRecord> ReadGameEnd(const Game::MsgEvent::MessageEvent& message) {
    const auto* end = dynamic_cast<const Game::MsgEvent::EGameEndMsg*>(&message);
    if (!end) return std::nullopt;
    return Game::GameEndRecord{end->gameMode, end->levelId, end->isWin, end->hasRelived, end->remainBallsId};
}

/// The ball kind, or the cue ball's kind for an id outside the set (counted as no ball left).
int BallKind(int ballId) {
    // Both ends belong to the set: 0 and 15 go on to the table's lookup, while -1 and 16 stop
    // here.
    if (ballId < 0 || ballId > 15) return Game::BallType::white;
    return Game::BallType::BallID_To_BallType(ballId);
}

void ShowPurchaseFailed() {
    auto content = std::make_shared<Game::UI::MessageBoxContent>();
    content->contentWord = 67;
    content->onOkClick = [] {};
    Game::UI::MessageBox::Show(content);
}

// Null stands for both a missing manager and one that is not bound, so the rating and mail slots
// need a single test and drop the request in either case.
SDKManager* BoundSdk() {
    SDKManager* sdk = SDKManager::Instance();
    return sdk && sdk->IsBound() ? sdk : nullptr;
}

// Plain assignment replaces what the slots held, so a second call puts these functions back after
// a reset.
void FillServiceHooks() {
    Game::ServiceHooks& hooks = Game::ServiceHooks::Get();
    hooks.subscribeWindowEvents = &SubscribeWindowEvents;
    hooks.getAllShownWindows = &ShownWindowClasses;
    hooks.readGameEnd = &ReadGameEnd;
    hooks.ballIdToBallType = &BallKind;
    hooks.showPurchaseFailed = &ShowPurchaseFailed;
    // The reward popup is the play screens' window; it opens where they have filled the slot.
    hooks.showRewardWindow = [](const std::string& name, const std::string& amountKey, int amount) {
        // The slot is read when a reward is to be shown, not while wiring, so it may be filled
        // later. While it is empty the request is dropped.
        if (const auto& show = Game::MatchHooks::Get().showGetCoinWindow) show(name, amountKey, amount);
    };
}

void FillMatchHooks() {
    using Game::StatisticsHelper;
    Game::MatchHooks& hooks = Game::MatchHooks::Get();
    // The match flow keeps the advert rules (enabling, pacing, one video at a time); the platform
    // services answer for the native side and the counters those rules read.
    hooks.showInterstitial = [] {
        if (TarvoSdk* sdk = TarvoSdk::Instance()) sdk->ShowInterstitial();
    };
    // A missing manager answers false, the same as an advert that cannot be shown yet, so the
    // match flow needs no case of its own for it.
    hooks.interstitialReady = [] {
        SDKManager* sdk = SDKManager::Instance();
        return sdk && sdk->IsCanShowInterstitialAD();
    };
    hooks.showInterstitialAd = [] {
        SDKManager* sdk = SDKManager::Instance();
        return sdk && sdk->ShowInterstitialAD();
    };
    hooks.showRewardVideo = [](std::function<void(bool)> done) {
        return Game::AdvertRules::StartRewardVideo(std::move(done));
    };
    // The two versus counters are added at each call: 3 matches against the computer and 2 against
    // a player give 5.
    hooks.versusMatchesPlayed = [] {
        return Game::StatisticsListener::play_vs_ai() + Game::StatisticsListener::play_vs_player();
    };
    // The slot passes three values and the statistics call takes two, so this adapter drops the
    // score; the function could not be assigned directly as the two below are.
    hooks.sendGetStar = [](int levelId, int /*score*/, int stars) {
        StatisticsHelper::SendGetStar(levelId, stars);
    };
    hooks.sendLevelFinish = &StatisticsHelper::SendLevelFinish;
    hooks.sendFirstPassLevel = &StatisticsHelper::SendFirstPasslevel;
    hooks.turnToRate = [] {
        if (SDKManager* sdk = BoundSdk()) sdk->TurnToRate();
    };
    hooks.sendEmail = [](const std::string& to, const std::string& subject, const std::string& body) {
        if (SDKManager* sdk = BoundSdk()) sdk->SendEMail(to, subject, body);
    };
}

}  // namespace

std::function<void()> SubscribeWindowEvents(std::function<void(const std::string&)> onShow,
                                            std::function<void(const std::string&)> onHide,
                                            std::function<void(const std::string&)> onDestroy) {
    UIManager* manager = UIManager::Instance();
    // Wraps a callback that takes a name into one that takes a window. The name is worked out
    // while the event runs, so the receiver never holds the window. An empty callback is allowed
    // and skipped, since calling an empty std::function would throw.
    auto relay = [](std::function<void(const std::string&)> to) {
        return [to = std::move(to)](BaseWindow& window) {
            if (to) to(ClassNameOf(window));
        };
    };
    // Each Add returns the id that its own event needs for removal, so the three must not be mixed
    // up. The returned function carries them; a caller that drops it has no other way here to end
    // the subscription.
    const int show = manager->onWindowShow.Add(relay(std::move(onShow)));
    const int hide = manager->onWindowHide.Add(relay(std::move(onHide)));
    const int destroy = manager->onWindowDestroy.Add(relay(std::move(onDestroy)));
    return [manager, show, hide, destroy] {
        // A manager rebuilt since (the old one dropped) holds none of these subscriptions.
        if (UIManager::InstanceNotAutoCreate() != manager) return;
        manager->onWindowShow.Remove(show);
        manager->onWindowHide.Remove(hide);
        manager->onWindowDestroy.Remove(destroy);
    };
}

// The first two steps overwrite their slots, but the scenes' slot goes to whoever fills it first.
// RegisterGameScenes runs RegisterLobbyScreens before this, so there the lobby's function stays
// and this one serves only when the slot was left empty.
void RegisterServiceWiring() {
    FillServiceHooks();
    FillMatchHooks();
    auto& scenes = Game::Scene::SceneHooks::Get();
    if (!scenes.subscribeWindowEvents) scenes.subscribeWindowEvents = &SubscribeWindowEvents;
}

}  // namespace App
