/*
 * Runs a match scene by connecting engine events to a game listener, which holds the rules.
 * OnWakeUp has the listener created for the current play mode, OnSceneStart opens the matching
 * window and starts the game, and later pause and back-key events are turned into questions to the
 * listener or calls to the open result window. Windows are reached by name through optional hooks,
 * each tested before use.
 */
#include "app/scenes/GameScene.h"
#include "app/scenes/SceneNames.h"

#include "data/DataMgr.h"
#include "data/GlobalData.h"
#include "engine/core/Component.h"
#include "framework/Routine/GameSystem.h"
#include "framework/Sound/SoundDefine.h"
#include "framework/Sound/SoundManager.h"

namespace Game::Scene {

// Gives null when no listener was created, when it is gone, or when the component does not
// implement the interface, so callers test the result each time.
IGameListener* GameScene::gameListener() const {
    return dynamic_cast<IGameListener*>(m_GameListener.Get());
}

void GameScene::OnWakeUp() {
    BaseScene::OnWakeUp();
    SceneHooks& hooks = SceneHooks::Get();
    if (hooks.createGameListener && gameObject())
        m_GameListener = hooks.createGameListener(*gameObject(), GlobalData::playMode);
    if (hooks.preloadWindow) {
        hooks.preloadWindow(WindowName::NumEffWindow);
        hooks.preloadWindow(WindowName::GoBackToLastRoundWindow);
        hooks.preloadWindow(WindowName::Quit_or_Reset_RemindWindow);
    }
}

void GameScene::OnSceneStart(std::shared_ptr<SceneContextData> /*data*/) {
    SceneHooks& hooks = SceneHooks::Get();
    if (GlobalData::playMode == GameMode::PlayAlone) {
        DataMgr* data = DataMgr::Instance();
        // Remembers the level being played, so that code outside this scene can tell which one was
        // last. Without level info the old value stays.
        if (data && data->GameLevelInfo()) GlobalData::last_played_levelId = data->GameLevelInfo()->id;
        if (hooks.showWindow) hooks.showWindow(WindowName::GamePlaySingleWindow);
    } else if (hooks.showWindow) {
        hooks.showWindow(WindowName::GamePlayMultiWindow);
    }
    if (SoundManager* sound = SoundManager::Instance())
        sound->CrossFadeBGM(SoundDefine::BGM_Game, SceneMusic::fadeOutSeconds, SceneMusic::fadeInSeconds,
                            SceneMusic::volume);
    // Comes last, so the play window has been requested and the music changed before the game
    // begins.
    if (IGameListener* listener = gameListener()) listener->StartGame();
}

void GameScene::OnDestroyed() {
    BaseScene::OnDestroyed();
    if (SceneHooks::Get().clearGuideRecord) SceneHooks::Get().clearGuideRecord();
    // The variant that does not create the manager is used because this runs during teardown, when
    // making a new one just to stop music would be wrong.
    if (SoundManager* sound = SoundManager::InstanceNotAutoCreate()) sound->StopBGM(true);
}

void GameScene::OnAppPause(bool pauseStatus) {
    BaseScene::OnAppPause(pauseStatus);
    if (!pauseStatus || !GlobalData::showRemindDialogWhenGameGoBackground) return;
    // A full-screen advertisement can pause the app although the player has not left, so no
    // question is asked then.
    if (GlobalData::isIn_AdvertisementVideo || GlobalData::isIn_InterstitialAD) return;
    if (IGameListener* listener = gameListener()) listener->AskLeaveGame(false, true);
}

void GameScene::OnAndroidBackDown() {
    IGameListener* listener = gameListener();
    if (!listener) return;
    SceneHooks& hooks = SceneHooks::Get();
    // Without a findWindow hook this returns a default lookup, and the callers below only act on
    // one marked open.
    auto find = [&](std::string_view window) {
        return hooks.findWindow ? hooks.findWindow(window) : WindowLookup{};
    };
    auto call = [&](std::string_view window, std::string_view handler) {
        if (hooks.callWindow) hooks.callWindow(window, handler);
    };
    switch (listener->CurrentGameState()) {
        case IGameListener::GameState::Playing:
            // A paused game belongs to what paused it (the in-game menu, a question already asked):
            // the key is that window's, and a second question over it would resume the game under it.
            if (const GameSystem* system = GameSystem::InstanceNotAutoCreate(); system && system->isPause())
                break;
            listener->AskLeaveGame(true, true);
            break;
        case IGameListener::GameState::Win: {
            WindowLookup win = find(WindowName::GameWinWindow);
            // A locked window swallows the key: nothing is called, and no other window is tried.
            if (win.open && !win.locked) call(WindowName::GameWinWindow, "OnClickAndroidBack");
            break;
        }
        case IGameListener::GameState::Lose: {
            // The first open window of the three decides, even when it is locked.
            if (WindowLookup relive = find(WindowName::GameLoseReliveWindow); relive.open) {
                if (!relive.locked) call(WindowName::GameLoseReliveWindow, "OnClickClose");
            } else if (WindowLookup lose = find(WindowName::GameLoseWindow); lose.open) {
                if (!lose.locked) call(WindowName::GameLoseWindow, "OnClickAndroidBack");
            } else if (WindowLookup again = find(WindowName::GameLoseTryAgainWindow);
                       again.open && !again.locked) {
                call(WindowName::GameLoseTryAgainWindow, "OnClickClose");
            }
            break;
        }
        // The game is already being left, so the key does nothing.
        case IGameListener::GameState::Exit:
            break;
    }
}

}  // namespace Game::Scene
