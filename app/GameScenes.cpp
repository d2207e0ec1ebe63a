#include "app/GameScenes.h"

#include <memory>
#include <optional>

#include "app/ServiceWiring.h"
#include "app/TablePlay.h"
#include "app/scenes/GameScenes.h"
#include "app/scenes/SceneHooks.h"
#include "framework/Platform/PlatformServices.h"
#include "guide/GuideManager.h"
#include "guide/GuideSystem.h"
#include "match/GlobalPlayerListener.h"
#include "screens/common/ScreenServices.h"
#include "screens/lobby/GameMatchWindow.h"
#include "screens/lobby/LobbyPopups.h"
#include "screens/lobby/LobbyScreens.h"
#include "screens/lobby/LobbyWidgets.h"
#include "screens/play/PlayScreens.h"
#include "screens/results/ResultScreens.h"
#include "services/Advert/AdvertRules.h"
#include "services/Advert/AdvertisementListener.h"
#include "services/PlatformServicesImpl.h"
#include "services/SDK/NativeBridge.h"
#include "services/SDK/StoreLinks.h"
#include "services/SDK/TarvoSdk.h"
#include "services/ServiceHooks.h"
#include "services/Shop/ShoppingHelper.h"
#include "services/Statistics/StatisticsHelper.h"
#include "table/GameResponse.h"
#include "ui/Core/UIManager.h"
#include "ui/Generic/MessageTips.h"
#include "ui/UIFramework.h"

namespace App {

namespace {

/// The versus HUD, the versus result and the reward popup join the play screens' chains (after them:
/// the result window slot they extend is the play screens' filler).
void RegisterResultScreens() {
    using Game::Screens::ResultScreens;
    ResultScreens::Install();
    auto& hooks = Game::Scene::SceneHooks::Get();
    auto chain = [](auto previous, auto ours) {
        return [previous, ours](std::string_view windowClass) {
            if (!ours(windowClass) && previous) previous(windowClass);
        };
    };
    hooks.showWindow = chain(hooks.showWindow, &ResultScreens::ShowWindow);
    hooks.preloadWindow = chain(hooks.preloadWindow, &ResultScreens::PreloadWindow);
    auto find = hooks.findWindow;
    hooks.findWindow = [find](std::string_view windowClass) {
        const ResultScreens::Lookup ours = ResultScreens::FindWindow(windowClass);
        if (ours.open || !find) return Game::Scene::WindowLookup{ours.open, ours.locked};
        return find(windowClass);
    };
    auto call = hooks.callWindow;
    hooks.callWindow = [call](std::string_view windowClass, std::string_view handler) {
        ResultScreens::CallWindow(windowClass, handler);
        if (call) call(windowClass, handler);
    };
    ResultScreens::ShowByName() = [](std::string_view windowClass) {
        if (const auto& show = Game::Scene::SceneHooks::Get().showWindow) show(windowClass);
    };
}

/// The game scene reaches the play screens by class name; a slot another layer filled first keeps its
/// answer for the classes it knows.
void RegisterPlayScreens() {
    using Game::Screens::PlayScreens;
    Game::UI::UIFramework::Install();
    PlayScreens::Install();
    auto& hooks = Game::Scene::SceneHooks::Get();
    auto chain = [](auto previous, auto ours) {
        return [previous, ours](std::string_view windowClass) {
            if (!ours(windowClass) && previous) previous(windowClass);
        };
    };
    hooks.showWindow = chain(hooks.showWindow, &PlayScreens::ShowWindow);
    hooks.preloadWindow = chain(hooks.preloadWindow, &PlayScreens::PreloadWindow);
    auto find = hooks.findWindow;
    hooks.findWindow = [find](std::string_view windowClass) {
        const PlayScreens::Lookup ours = PlayScreens::FindWindow(windowClass);
        if (ours.open || !find) return Game::Scene::WindowLookup{ours.open, ours.locked};
        return find(windowClass);
    };
    auto call = hooks.callWindow;
    hooks.callWindow = [call](std::string_view windowClass, std::string_view handler) {
        PlayScreens::CallWindow(windowClass, handler);
        if (call) call(windowClass, handler);
    };
    if (!hooks.initGlobalPlayerListener) hooks.initGlobalPlayerListener = &Game::GlobalPlayerListener::Init;
    Game::GameResponse::ShowTipHook() = [](const std::string& tip) {
        Game::UI::MessageTips::Show(tip, Game::UI::MessageTipStyle::Middle, 4.f, 1.f, 1.f);
    };
}

/// The lobby's pop-ups (settings, language, rules, rating reminder, shops, free coins, rewards), reached
/// by class name after the play screens; their purchases, videos and analytics go to the services.
void RegisterLobbyPopups() {
    using Game::Screens::LobbyPopups;
    LobbyPopups::Install();
    auto& hooks = Game::Scene::SceneHooks::Get();
    auto show = hooks.showWindow;
    hooks.showWindow = [show](std::string_view windowClass) {
        if (!LobbyPopups::ShowWindow(windowClass) && show) show(windowClass);
    };
    auto preload = hooks.preloadWindow;
    hooks.preloadWindow = [preload](std::string_view windowClass) {
        if (!LobbyPopups::PreloadWindow(windowClass) && preload) preload(windowClass);
    };
    auto find = hooks.findWindow;
    hooks.findWindow = [find](std::string_view windowClass) {
        if (LobbyPopups::IsOpen(windowClass) || !find)
            return Game::Scene::WindowLookup{LobbyPopups::IsOpen(windowClass),
                                             LobbyPopups::IsLocked(windowClass)};
        return find(windowClass);
    };

    using Game::AdvertisementListener;
    Game::Screens::ScreenServices& screen = Game::Screens::ScreenServices::Get();
    screen.buy = [](const std::string& id) { return Game::ShoppingHelper::Buy(id); };
    screen.canWatchVideo = &Game::AdvertRules::CanWatchAdvertisementVideo;
    screen.isFreeCoinVideoReady = [] { return AdvertisementListener::Instance()->IsFreeCoinVideoReady(); };
    screen.playFreeCoinVideo = [](std::function<void()> watched) {
        ::TarvoSdk::PlayVideo(std::move(watched));
    };
    screen.startFreeCoinCooldown = [] { AdvertisementListener::Instance()->StartFreeCoinVideoCooldown(); };
    screen.refreshFreeCoinCooldown = [] {
        AdvertisementListener::Instance()->RefreshFreeCoinCooldownTimer();
    };
    screen.subscribeFreeCoin = [](std::function<void(float, bool)> onCooldown,
                                  std::function<void(bool)> onCanWatch) {
        auto cooldown = Game::Delegate<void(float, bool)>::FromCallable(std::move(onCooldown));
        auto canWatch = Game::Delegate<void(bool)>::FromCallable(std::move(onCanWatch));
        AdvertisementListener* listener = AdvertisementListener::Instance();
        listener->onFreeCoinVideoCooldownChanged.Add(cooldown);
        listener->onIsCanWatchVideoChanged.Add(canWatch);
        return std::function<void()>([cooldown, canWatch] {
            // Only a listener that still exists: the unsubscription never creates one.
            if (AdvertisementListener* live = AdvertisementListener::InstanceNotAutoCreate()) {
                live->onFreeCoinVideoCooldownChanged.Remove(cooldown);
                live->onIsCanWatchVideoChanged.Remove(canWatch);
            }
        });
    };
    screen.sendGetCoin = &Game::StatisticsHelper::SendGetCoin;
    screen.sendUseCoin = &Game::StatisticsHelper::SendUseCoin;
    screen.sendRelive = &Game::StatisticsHelper::SendRelive;
    screen.sendReliveType = &Game::StatisticsHelper::SendReliveType;
    screen.gotoComment = [] {
        const auto& package = Game::Native::NativePlatform::Get().packageName;
        if (package) Game::StoreLinks::Open(Game::StoreLinks::DetailsPage(package()));
    };
}

/// The lobby road's windows join the same chains; the lobby opens windows of other parts of the screens
/// by class name through the scenes' slot.
void RegisterLobbyScreens() {
    using Game::Screens::LobbyScreens;
    LobbyScreens::Install();
    auto& hooks = Game::Scene::SceneHooks::Get();
    auto chain = [](auto previous, auto ours) {
        return [previous, ours](std::string_view windowClass) {
            if (!ours(windowClass) && previous) previous(windowClass);
        };
    };
    hooks.showWindow = chain(hooks.showWindow, &LobbyScreens::ShowWindow);
    hooks.preloadWindow = chain(hooks.preloadWindow, &LobbyScreens::PreloadWindow);
    auto find = hooks.findWindow;
    hooks.findWindow = [find](std::string_view windowClass) {
        const LobbyScreens::Lookup ours = LobbyScreens::FindWindow(windowClass);
        if (ours.open || !find) return Game::Scene::WindowLookup{ours.open, ours.locked};
        return find(windowClass);
    };
    if (!hooks.showGameMatchWindow) hooks.showGameMatchWindow = &LobbyScreens::ShowGameMatchWindow;
    if (!hooks.subscribeWindowEvents) hooks.subscribeWindowEvents = &LobbyScreens::SubscribeWindowEvents;
    // The analytics count the versus entries by the mode the match window was opened with.
    Game::ServiceHooks::Get().gameMatchWindowMode = []() -> std::optional<GameMode> {
        using Game::Screens::GameMatchWindow;
        GameMatchWindow* window = Game::UI::UIManager::Instance()->GetWindow<GameMatchWindow>(false, false);
        if (!window) return std::nullopt;
        return window->gameMode();
    };
    Game::Screens::LobbyWidgets::ShowByName() = [](std::string_view windowClass) {
        if (const auto& show = Game::Scene::SceneHooks::Get().showWindow) show(windowClass);
    };
}

/// The tutorial: the start-up makes the guide manager, the game scene's end clears its record, and the
/// developer's level starter switches it off.
void RegisterGuide() {
    Game::UI::Guide::GuideSystem::Install();
    auto& hooks = Game::Scene::SceneHooks::Get();
    hooks.initGuideManager = [] { Game::GuideManager::Instance()->Init(); };
    hooks.clearGuideRecord = [] { Game::GuideHelper::ClearRecord(); };
    hooks.setGuideActive = [](bool active) { Game::GuideHelper::activeGuide = active; };
}

}  // namespace

void RegisterGameScenes(Engine::Engine& engine) {
    // "Enter" (start-up), "Lobby" and "GamePlay", each woken by its scene logic class.
    Game::Scene::RegisterScenes(engine);
    RegisterPlayScreens();
    RegisterLobbyPopups();
    RegisterLobbyScreens();
    RegisterTablePlay();
    RegisterResultScreens();
    RegisterGuide();
    // Every scene holds a publisher facade: the start-up's is kept for the process, each later scene's
    // removes itself on waking (there is one facade per process).
    Game::Scene::SceneHooks::Get().buildSceneObjects = [](Engine::Engine& e) {
        e.CreateObject("TarvoSdk").AddComponent<::TarvoSdk>();
    };
    // The start-up reaches the advert and statistics listeners through the framework's seam. The
    // native bridge stays unbound: no native activity exists on the desktop.
    Game::PlatformServices::Install(std::make_unique<Game::PlatformServicesImpl>());
    RegisterServiceWiring();
}

}  // namespace App
