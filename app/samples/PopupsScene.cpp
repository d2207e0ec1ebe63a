// Sample scenes of the lobby's pop-ups over the felt, with the profile, the words and the economy of
// the package loaded as at start-up: "settings" (the settings window; its language button opens the
// language choice), "rules", "ratereminder", "coinshop" and "energyshop". `pool --scene settings`.
#include <string>

#include "app/SampleScenes.h"
#include "app/samples/SampleFelt.h"
#include "data/DataInfoManager.h"
#include "data/GameMgr.h"
#include "data/GlobalData.h"
#include "engine/core/Log.h"
#include "engine/ui/UIAtlas.h"
#include "framework/Routine/GameSystem.h"
#include "framework/Sound/SoundManager.h"
#include "screens/lobby/LobbyPopups.h"

namespace App {
namespace {

/// Brings the profile and the words up as the start-up does, then shows its window.
class PopupSample final : public Engine::Component {
public:
    std::string windowClass;

    void Start() override {
        Game::GameSystem::Instance();
        if (Game::GameMgr* game = Game::GameMgr::Instance()) game->StartGame();
        Game::DataInfoManager::Instance();
        StartCoroutine(ShowWhenReady());
    }

private:
    Engine::Routine ShowWhenReady() {
        for (;;) {
            Game::GameMgr* game = Game::GameMgr::Instance();
            if (game && game->CanEnterGame && Game::DataInfoManager::Instance()->IsDone()) break;
            co_await Engine::NextFrame{};
        }
        if (Game::SoundManager* sound = Game::SoundManager::Instance()) {
            if (!Game::GlobalData::IsBGMEnable()) sound->DisableBGM();
            if (!Game::GlobalData::IsSoundEnable()) sound->DisableSound();
        }
        Game::Screens::LobbyPopups::ShowWindow(windowClass);
    }
};

void BuildPopupScene(Engine::Engine& engine, const std::string& windowClass) {
    if (!Engine::UI::UIAtlas::Get("UI/Atlas/Common")) {
        Engine::Log::Error("PopupsScene: the UI atlases are missing (build the content target)");
        return;
    }
    FeltUiRoot(engine);
    engine.CreateObject("PopupSample").AddComponent<PopupSample>().windowClass = windowClass;
}

const SampleSceneRegistrar kSettings("settings",
                                     [](Engine::Engine& e) { BuildPopupScene(e, "SettingWindow"); });
const SampleSceneRegistrar kRules("rules", [](Engine::Engine& e) { BuildPopupScene(e, "RuleWindow"); });
const SampleSceneRegistrar kReminder("ratereminder",
                                     [](Engine::Engine& e) { BuildPopupScene(e, "CommentRemindWindow"); });
const SampleSceneRegistrar kCoinShop("coinshop",
                                     [](Engine::Engine& e) { BuildPopupScene(e, "BuyCoinWindow"); });
const SampleSceneRegistrar kEnergyShop("energyshop",
                                       [](Engine::Engine& e) { BuildPopupScene(e, "BuyEnergyWindow"); });

}  // namespace
}  // namespace App
