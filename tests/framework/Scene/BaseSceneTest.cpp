/*
 * Follows a scene's logic object from the engine's scene load to its replacement. Loading an
 * engine scene brings up the logic class registered under that name and makes it current; its
 * start comes a frame later and takes the context data left in the loader's slot. The tests also
 * cover missing and repeated registrations, the path of a touch from the detector to virtual
 * method and event, and the back key.
 */
#include "framework/Scene/BaseScene.h"

#include <gtest/gtest.h>

#include "engine/gfx/Input.h"
#include "framework/MsgEvent/MessageCenter.h"
#include "framework/MsgEvent/MessageEvent.h"
#include "framework/MsgEvent/MessageType.h"
#include "framework/Scene/SceneFixture.h"
#include "framework/Scene/SceneLoader.h"
#include "framework/Touch/TouchDetector.h"

namespace {

using Engine::LogType;
using FrameworkTest::ProbeScene;
using FrameworkTest::SceneFixture;
using Game::SceneLoader;
using Game::Scene::SceneContextData;
using Game::Scene::SceneMgr;

using BaseSceneTest = SceneFixture;

TEST_F(BaseSceneTest, WakeUpMakesTheSceneCurrentClearsWindowsAndStartsOnceWithItsData) {
    auto data = std::make_shared<SceneContextData>("d");
    SceneLoader::SetSceneContextData(data);
    engine().LoadSceneNow("GamePlay");
    ProbeScene* scene = Current();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->currentAtWakeUp);
    // Windows are cleared during the load itself, while the loading page is closed only with the
    // start in the following frame.
    EXPECT_EQ(windows->destroyAll, 1);
    EXPECT_EQ(scene->starts, 0) << "the start waits for the first frame";
    Frame();
    EXPECT_EQ(scene->starts, 1);
    EXPECT_EQ(scene->startData, data);
    EXPECT_TRUE(scene->detectorAtStart);
    EXPECT_EQ(windows->closed, 1);
    EXPECT_EQ(SceneLoader::sceneContextData(), nullptr);

    // A late loader completion does not start the scene again, but still clears the slot.
    SceneLoader::SetSceneContextData(std::make_shared<SceneContextData>("late"));
    Game::MsgEvent::MessageEvent::SendMsg(Game::MsgEvent::MessageType::OnSceneLoaderCompleted);
    EXPECT_EQ(scene->starts, 1);
    EXPECT_EQ(scene->startData, data);
    EXPECT_EQ(SceneLoader::sceneContextData(), nullptr);
}

TEST_F(BaseSceneTest, SwitchingLeavesTheNewSceneCurrentAndTheOldOneUnsubscribed) {
    engine().LoadSceneNow("GamePlay");
    // A weak pointer does not keep the old scene alive, so its expiry proves that no other owner
    // is left either.
    std::weak_ptr<Game::BaseMono> old = Current()->weak_from_this();
    engine().LoadSceneNow("Lobby");
    EXPECT_TRUE(old.expired()) << "the old logic object went with its driver";
    ASSERT_NE(Current(), nullptr);
    EXPECT_TRUE(Current()->currentAtWakeUp);
    // Exactly one listener remains: the new scene's. A count of 2 would mean that the old scene
    // had not unsubscribed, 0 that the new one had not subscribed.
    EXPECT_EQ(Game::MsgEvent::MessageCenter::Instance()->ListenerCount(
                  Game::MsgEvent::MessageType::OnSceneLoaderCompleted),
              1u);
}

TEST_F(BaseSceneTest, UnregisteredSceneIsLoggedAndHasNoLogic) {
    // The fixture gives this engine scene a driver but registers no logic class for it, so the
    // lookup by name fails.
    engine().LoadSceneNow("Mystery");
    EXPECT_EQ(CountLog(LogType::Error, "the scene did not register! sceneName = Mystery"), 1);
    EXPECT_EQ(SceneMgr::Instance()->currentScene(), nullptr);
}

TEST_F(BaseSceneTest, FirstRegistrationOfANameStays) {
    class Other : public ProbeScene {};
    SceneMgr::Instance()->RegisterScene<Other>("GamePlay");
    engine().LoadSceneNow("GamePlay");
    // Other derives from ProbeScene, so Current() would accept both classes; the cast to Other is
    // what shows that the second registration was ignored.
    EXPECT_EQ(dynamic_cast<Other*>(SceneMgr::Instance()->currentScene()), nullptr);
    EXPECT_NE(Current(), nullptr);
}

TEST_F(BaseSceneTest, TouchReportGoesToTheVirtualOperationThenTheEvent) {
    engine().LoadSceneNow("GamePlay");
    Frame();
    ProbeScene* scene = Current();
    scene->onTouchBeginCallback += Game::Event<const Game::TouchInfo&>::Handler::FromLambda(
        this, "event", [scene](const Game::TouchInfo&) { scene->order.push_back("event"); });
    Game::TouchDetector* detector = scene->sceneTouchDetector();
    ASSERT_NE(detector, nullptr);
    EXPECT_TRUE(detector->ignoredOnUI);
    ASSERT_TRUE(detector->onTouchBegin);
    // Calling the detector's callback directly replaces real touch input. The virtual method runs
    // before the event's handlers, although the handler was added from outside before the touch.
    detector->onTouchBegin(Game::TouchInfo({1, 2}, {1, 2}, true, {0, 0}));
    EXPECT_EQ(scene->order, (std::vector<std::string>{"virtual", "event"}));
}

TEST_F(BaseSceneTest, BackKeyHeldDownCallsOncePerPress) {
    engine().AddModule<Engine::Input>();
    engine().LoadSceneNow("GamePlay");
    Frame();
    ProbeScene* scene = Current();
    Engine::Input::InjectKey(Engine::Key::Escape, true);
    // Four frames with the key down must give a single call, so the scene reacts to the press and
    // not to the held state.
    Frame(4);
    EXPECT_EQ(scene->backs, 1);
    // Release and new press both arrive before the next frame and still count as a fresh press:
    // backs goes from 1 to 2 and stays there for three frames.
    Engine::Input::InjectKey(Engine::Key::Escape, false);
    Engine::Input::InjectKey(Engine::Key::Escape, true);
    Frame(3);
    EXPECT_EQ(scene->backs, 2);
}

}  // namespace
