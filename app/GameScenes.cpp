#include "app/GameScenes.h"

#include <memory>

#include "app/ServiceWiring.h"
#include "app/TablePlay.h"
#include "app/scenes/GameScenes.h"
#include "app/scenes/SceneHooks.h"
#include "framework/Platform/PlatformServices.h"
#include "match/GlobalPlayerListener.h"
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
    if (!hooks.initGlobalPlayerListener) hooks.initGlobalPlayerListener = &Game::GlobalPlayerListener::Init;
    Game::GameResponse::ShowTipHook() = [](const std::string& tip) {
        Game::UI::MessageTips::Show(tip, Game::UI::MessageTipStyle::Middle, 4.f, 1.f, 1.f);
    };
}

}  // namespace

void RegisterGameScenes(Engine::Engine& engine) {
    // "Enter" (start-up), "Lobby" and "GamePlay", each woken by its scene logic class.
    Game::Scene::RegisterScenes(engine);
    RegisterPlayScreens();
    RegisterTablePlay();
    // The start-up reaches the advert and statistics listeners through the framework's seam. The
    // native bridge stays unbound: no native activity exists on the desktop.
    Game::PlatformServices::Install(std::make_unique<Game::PlatformServicesImpl>());
    RegisterServiceWiring();
}

}  // namespace App
