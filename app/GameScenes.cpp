#include "app/GameScenes.h"

#include <memory>

#include "app/TablePlay.h"
#include "app/scenes/GameScenes.h"
#include "app/scenes/SceneHooks.h"
#include "framework/Platform/PlatformServices.h"
#include "guide/GuideManager.h"
#include "guide/GuideSystem.h"
#include "screens/PlayScreens.h"
#include "services/PlatformServicesImpl.h"
#include "table/GameResponse.h"
#include "ui/Generic/MessageTips.h"
#include "ui/UIFramework.h"

namespace App {

namespace {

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
    Game::GameResponse::ShowTipHook() = [](const std::string& tip) {
        Game::UI::MessageTips::Show(tip, Game::UI::MessageTipStyle::Middle, 4.f, 1.f, 1.f);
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
    RegisterTablePlay();
    RegisterGuide();
    // The start-up reaches the advert and statistics listeners through the framework's seam. The
    // native bridge stays unbound: no native activity exists on the desktop.
    Game::PlatformServices::Install(std::make_unique<Game::PlatformServicesImpl>());
}

}  // namespace App
