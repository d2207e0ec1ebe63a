#pragma once
// GameSystem: the game's pause (the engine's global time scale) and frame-rate target. Made at start-up
// and kept for the run. Before every scene switch it restores time scale 1 and resumes, so a pause never
// outlives its scene.
#include <string>

#include "framework/Core/Event.h"
#include "framework/Scene/SceneType.h"
#include "framework/Singleton/ComponentSingleton.h"

namespace Game {

class GameSystem final : public ComponentSingleton<GameSystem> {
public:
    /// Time scale 0, "Pause Game", then onPauseGame; nothing when already paused.
    void PauseGame();
    /// Time scale 1, "Resume Game", then onResumeGame; nothing when not paused.
    void ResumeGame();
    /// Sets the engine's time scale to max(0, timeScale).
    void SetTimeScale(float timeScale);
    void SetFrameRate(int frameRate);
    bool isPause() const { return m_IsPause; }

    Event<> onPauseGame;
    Event<> onResumeGame;

    void OnDestroy() override;

protected:
    void OnInit() override;

private:
    void OnBeforeLoadScene(SceneType sceneType);
    /// The engine's scene-loaded and active-scene-changed notifications: nothing to do on either.
    void OnSceneLoaded(const std::string& sceneName);
    void OnActiveSceneChanged(const std::string& previous, const std::string& next);

    bool m_IsPause = false;
    int m_SceneLoadedListener = 0;
    int m_ActiveSceneChangedListener = 0;
};

}  // namespace Game
