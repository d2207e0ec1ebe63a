/*
 * Drives the engine's clock and frame-rate target, and ties the clock to scene switches through
 * subscriptions made in OnInit and undone in OnDestroy. m_IsPause is kept apart from the clock:
 * PauseGame and ResumeGame change both, while SetTimeScale changes the clock alone.
 */
#include "framework/Routine/GameSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/Scene/SceneLoader.h"

namespace Game {

void GameSystem::OnInit() {
    Engine::Engine& engine = sceneObject().engine();
    engine.KeepAcrossLoads(sceneObject());
    SceneLoader::onBeforeLoadScene().Add(
        Event<SceneType>::Handler::Bind(this, &GameSystem::OnBeforeLoadScene));
    m_SceneLoadedListener =
        engine.AddSceneLoadedListener([this](const std::string& name) { OnSceneLoaded(name); });
    m_ActiveSceneChangedListener =
        engine.AddActiveSceneChangedListener([this](const std::string& previous, const std::string& next) {
            OnActiveSceneChanged(previous, next);
        });
    engine.SetTargetFrameRate(30);
}

void GameSystem::OnDestroy() {
    ComponentSingleton<GameSystem>::OnDestroy();
    SceneLoader::onBeforeLoadScene().Remove(
        Event<SceneType>::Handler::Bind(this, &GameSystem::OnBeforeLoadScene));
    Engine::Engine& engine = sceneObject().engine();
    if (m_SceneLoadedListener) engine.RemoveSceneLoadedListener(m_SceneLoadedListener);
    if (m_ActiveSceneChangedListener) engine.RemoveActiveSceneChangedListener(m_ActiveSceneChangedListener);
    // Zero stands for no listener, so a repeated call skips both removals.
    m_SceneLoadedListener = m_ActiveSceneChangedListener = 0;
}

void GameSystem::OnSceneLoaded(const std::string& /*sceneName*/) {}

void GameSystem::OnActiveSceneChanged(const std::string& /*previous*/, const std::string& /*next*/) {}

void GameSystem::OnBeforeLoadScene(SceneType) {
    // Needed besides ResumeGame, which returns early when there is no pause and would leave a
    // scale of, say, 2 set through SetTimeScale.
    SetTimeScale(1.f);
    ResumeGame();
}

void GameSystem::PauseGame() {
    if (m_IsPause) return;
    Engine::Time::SetTimeScale(0.f);
    // Set before the event is raised, so a subscriber already sees isPause() true and a nested
    // PauseGame returns at once.
    m_IsPause = true;
    Engine::Log::Info("Pause Game");
    if (onPauseGame.HasSubscribers()) onPauseGame.Invoke();
}

void GameSystem::ResumeGame() {
    if (!m_IsPause) return;
    // Goes back to 1, not to the scale in force before the pause: 0.5, pause, resume ends at 1.
    Engine::Time::SetTimeScale(1.f);
    m_IsPause = false;
    Engine::Log::Info("Resume Game");
    if (onResumeGame.HasSubscribers()) onResumeGame.Invoke();
}

void GameSystem::SetTimeScale(float timeScale) {
    Engine::Time::SetTimeScale(std::max(0.f, timeScale));
}

void GameSystem::SetFrameRate(int frameRate) {
    sceneObject().engine().SetTargetFrameRate(frameRate);
}

}  // namespace Game
