/*
 * Lets the scenes drive the lobby's windows by class name: a compile-time list of types turns the
 * text into calls on the matching window, and window events travel back out as class names.
 * Install registers the templates and, in debug builds, sets a hook that resets the two level-list
 * windows. No window state is kept here.
 */
#include "screens/lobby/LobbyScreens.h"

#include <memory>
#include <typeinfo>

#include "engine/core/Object.h"
#include "framework/Scene/BaseScene.h"
#include "framework/Scene/SceneMgr.h"
#include "screens/common/WindowsByName.h"
#include "screens/lobby/EnterWindow.h"
#include "screens/lobby/GameMatchWindow.h"
#include "screens/lobby/LevelDetailWindow.h"
#include "screens/lobby/LevelListProp.h"
#include "screens/lobby/LevelListWindow.h"
#include "screens/lobby/LobbyTemplates.h"
#include "screens/lobby/LobbyWindow.h"
#include "screens/settings/DebugSetLevelWindow.h"
#include "ui/Core/UIManager.h"
#include "ui/Generic/MessageBox.h"
#include "ui/Generic/MessageTips.h"

namespace Game::Screens {

namespace {

using UI::UIManager;

using Windows = WindowsByName<EnterWindow, LobbyWindow, GameMatchWindow, LevelListProp, LevelListWindow,
                              LevelDetailWindow>;

// Reads the object's dynamic type through the reference, so a LobbyWindow passed as a BaseWindow
// reports its own class and not the base.
std::string ClassName(const UI::BaseWindow& window) {
    return Engine::SimpleName(Engine::DemangledName(typeid(window)));
}

}  // namespace

void LobbyScreens::Install() {
    LobbyTemplates::Register();
#ifndef NDEBUG
    // A level set by hand shows at once in the lobby's level list: its pages are rebuilt from page 0.
    DebugSetLevelWindow::onPassLevelChanged = [] {
        // Asking without auto-creation keeps this callback from bringing a scene manager to life;
        // with no manager or no current scene it ends without a reset.
        Scene::SceneMgr* scenes = Scene::SceneMgr::InstanceNotAutoCreate();
        Scene::BaseScene* scene = scenes ? scenes->currentScene() : nullptr;
        if (!scene || scene->GetSceneType() != SceneType::Lobby) return;
        UIManager::Instance()->ResetWindow<LevelListWindow>();
        UIManager::Instance()->ResetWindow<LevelListProp>();
    };
#endif
}

bool LobbyScreens::ShowWindow(std::string_view windowClass) {
    return Windows::Show(windowClass);
}

bool LobbyScreens::PreloadWindow(std::string_view windowClass) {
    // The scenes also preload the generic box and tips by these names.
    if (windowClass == "MessageBox") return UI::MessageBox::PreLoad(), true;
    // The comma operator drops PreLoad's result, so these two names report true whatever came of
    // the preload.
    if (windowClass == "MessageTips") return UI::MessageTips::PreLoad(), true;
    return Windows::Preload(windowClass);
}

void LobbyScreens::ShowGameMatchWindow(GameMode mode) {
    auto data = std::make_shared<UI::UIWindowContextData>();
    data->Set("mode", mode);
    UIManager::Instance()->ShowWindow<GameMatchWindow>(data);
}

LobbyScreens::Lookup LobbyScreens::FindWindow(std::string_view windowClass) {
    return Windows::Find(windowClass);
}

std::function<void()> LobbyScreens::SubscribeWindowEvents(std::function<void(const std::string&)> onShow,
                                                          std::function<void(const std::string&)> onHide,
                                                          std::function<void(const std::string&)> onDestroy) {
    UIManager* manager = UIManager::Instance();
    // An empty callback is still registered and its wrapper does nothing, so there are three ids
    // to remove whichever callbacks were passed.
    auto relay = [](std::function<void(const std::string&)> f) {
        return [f = std::move(f)](UI::BaseWindow& w) {
            if (f) f(ClassName(w));
        };
    };
    const int show = manager->onWindowShow.Add(relay(std::move(onShow)));
    const int hide = manager->onWindowHide.Add(relay(std::move(onHide)));
    const int destroy = manager->onWindowDestroy.Add(relay(std::move(onDestroy)));
    // Holds the three ids but no manager pointer, so it can still be called once the manager is
    // gone: the lookup gives null and nothing is removed.
    return [show, hide, destroy] {
        if (UIManager* m = UIManager::InstanceNotAutoCreate()) {
            m->onWindowShow.Remove(show);
            m->onWindowHide.Remove(hide);
            m->onWindowDestroy.Remove(destroy);
        }
    };
}

}  // namespace Game::Screens
