/*
 * Decides from the context data which lobby windows to open, and ties the background music to the
 * level list window. OnWakeUp preloads windows and subscribes to window events, OnSceneStart opens
 * windows, and the event handlers then switch the music until OnDestroyed unsubscribes. Window
 * requests go through SceneHooks, where an empty slot skips the step.
 */
#include "app/scenes/LobbyScene.h"

#include <any>

#include "app/scenes/SceneHooks.h"
#include "app/scenes/SceneNames.h"
#include "data/GlobalData.h"
#include "engine/core/Log.h"
#include "framework/Sound/SoundDefine.h"
#include "framework/Sound/SoundManager.h"

namespace Game::Scene {

namespace {

void CrossFadeTo(const char* clip) {
    if (SoundManager* sound = SoundManager::Instance())
        sound->CrossFadeBGM(clip, SceneMusic::fadeOutSeconds, SceneMusic::fadeInSeconds, SceneMusic::volume);
}

/// The ShowType the context data holds, if it holds one.
std::optional<LobbyScene::ShowType> ShowTypeOf(const std::shared_ptr<SceneContextData>& data) {
    if (!data || !data->data.has_value()) return std::nullopt;
    // The pointer form of any_cast yields null on a type mismatch instead of throwing, so a plain
    // int 1 in the data is not read as LevelList.
    if (const auto* type = std::any_cast<LobbyScene::ShowType>(&data->data)) return *type;
    return std::nullopt;
}

}  // namespace

void LobbyScene::OnWakeUp() {
    BaseScene::OnWakeUp();
    SceneHooks& hooks = SceneHooks::Get();
    if (hooks.preloadWindow) {
        hooks.preloadWindow(WindowName::MessageBox);
        hooks.preloadWindow(WindowName::MessageTips);
        hooks.preloadWindow(WindowName::LevelListWindow);
        hooks.preloadWindow(WindowName::LevelDetailWindow);
    }
    if (hooks.subscribeWindowEvents) {
        // The handlers hold a handle of this scene: the window manager outlives the lobby.
        std::weak_ptr<BaseMono> self = weak_from_this();
        // Turns a member function into a callback that locks the scene for the length of the call;
        // once the scene is gone the event is dropped.
        auto relay = [self](void (LobbyScene::*handler)(const std::string&)) {
            return [self, handler](const std::string& windowClass) {
                if (auto scene = std::static_pointer_cast<LobbyScene>(self.lock()))
                    ((*scene).*handler)(windowClass);
            };
        };
        m_UnsubscribeWindowEvents =
            hooks.subscribeWindowEvents(relay(&LobbyScene::_OnWindowShow), relay(&LobbyScene::_OnWindowHide),
                                        relay(&LobbyScene::_OnWindowDestroy));
    }
}

void LobbyScene::OnSceneStart(std::shared_ptr<SceneContextData> data) {
    SceneHooks& hooks = SceneHooks::Get();
    std::optional<ShowType> type = ShowTypeOf(data);
    Engine::Log::Info(Engine::Format("LobbyScene : OnSceneStart() : show type {0}",
                                     static_cast<int>(type.value_or(ShowType::Normal))));
    // This path starts no music itself: the track changes when the show event of LevelListWindow
    // reaches _OnWindowShow. An empty type equals no ShowType, so it falls through to the plain
    // lobby.
    if (type == ShowType::LevelList) {
        if (hooks.showWindow) {
            hooks.showWindow(WindowName::LevelListProp);
            hooks.showWindow(WindowName::LevelListWindow);
        }
        return;
    }
    if (hooks.showWindow) hooks.showWindow(WindowName::LobbyWindow);
    CrossFadeTo(SoundDefine::BGM_Lobby);
    if (type == ShowType::GameMatch && hooks.showGameMatchWindow)
        hooks.showGameMatchWindow(GlobalData::PvPGuideMode);
}

void LobbyScene::OnDestroyed() {
    BaseScene::OnDestroyed();
    if (m_UnsubscribeWindowEvents) {
        m_UnsubscribeWindowEvents();
        // Cleared so that a second OnDestroyed would not unsubscribe again.
        m_UnsubscribeWindowEvents = nullptr;
    }
}

void LobbyScene::_OnWindowShow(const std::string& windowClass) {
    if (windowClass == WindowName::LevelListWindow) CrossFadeTo(SoundDefine::BGM_LevelList);
}

void LobbyScene::_OnWindowHide(const std::string& windowClass) {
    if (windowClass == WindowName::LevelListWindow) CrossFadeTo(SoundDefine::BGM_Lobby);
}

// Handled like a hide, so the lobby track also returns if the window is destroyed without being
// hidden first.
void LobbyScene::_OnWindowDestroy(const std::string& windowClass) {
    if (windowClass == WindowName::LevelListWindow) CrossFadeTo(SoundDefine::BGM_Lobby);
}

}  // namespace Game::Scene
