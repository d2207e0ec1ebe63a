/*
 * Checks the game system's pause state against the engine's time scale, its events and its log
 * lines. The fixture counts pause and resume events, so a test can tell a real state change from a
 * repeated call. Other tests cover a scene switch, which ends a pause, and the engine's scene
 * listeners, which must go away together with the component.
 */
#include "framework/Routine/GameSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "framework/CoreFixture.h"
#include "framework/Scene/SceneLoader.h"

namespace {

using Engine::LogType;
using FrameworkTest::CoreFixture;
using Game::GameSystem;

class GameSystemTest : public CoreFixture {
protected:
    GameSystemTest() {
        engine().RegisterScene("Lobby", [](Engine::Engine&) {});
        system.onPauseGame += Game::Event<>::Handler::FromLambda(this, "pause", [this] { ++pauses; });
        system.onResumeGame += Game::Event<>::Handler::FromLambda(this, "resume", [this] { ++resumes; });
    }
    // Initialised before the constructor body runs, so the instance exists by the time the body
    // adds its handlers to it.
    GameSystem& system = *GameSystem::Instance();
    int pauses = 0;
    int resumes = 0;
};

TEST_F(GameSystemTest, PausingTwiceLogsAndRaisesOnce) {
    system.PauseGame();
    system.PauseGame();
    EXPECT_EQ(CountLog(LogType::Log, "Pause Game"), 1);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(Engine::Time::timeScale(), 0.f);
    system.ResumeGame();
    system.ResumeGame();
    EXPECT_EQ(CountLog(LogType::Log, "Resume Game"), 1);
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(Engine::Time::timeScale(), 1.f);
}

TEST_F(GameSystemTest, SceneSwitchWhilePausedResumes) {
    system.PauseGame();
    // The resume happens inside this call: time scale, event count and pause flag are checked
    // before a frame has run.
    Game::SceneLoader::LoadScene(Game::SceneType::Lobby);
    EXPECT_EQ(Engine::Time::timeScale(), 1.f);
    EXPECT_EQ(resumes, 1);
    EXPECT_FALSE(system.isPause());
    Frame();
    EXPECT_EQ(GameSystem::Instance(), &system) << "kept across the load";
}

TEST_F(GameSystemTest, ListensToTheEnginesSceneNotificationsUntilDestroyed) {
    EXPECT_EQ(engine().sceneListenerCount(), 2u);  // scene loaded and active scene changed
    engine().LoadSceneNow("Lobby");                // both handlers run and do nothing
    EXPECT_EQ(GameSystem::Instance(), &system);
    engine().DestroyImmediate(&system.sceneObject());
    EXPECT_EQ(engine().sceneListenerCount(), 0u);
    engine().LoadSceneNow("Lobby");  // no handler of the destroyed system is left to call
}

TEST_F(GameSystemTest, TimeScaleIsNeverNegativeAndTheFrameRateIs30) {
    // Negative values are clamped, so -2 arrives in the engine as 0.
    system.SetTimeScale(-2.f);
    EXPECT_EQ(Engine::Time::timeScale(), 0.f);
    EXPECT_EQ(engine().targetFrameRate(), 30);
}

}  // namespace
