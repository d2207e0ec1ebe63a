/*
 * Connects the two registrations a scene needs under one name: an engine scene that builds an
 * object with a driver, and a logic class that becomes the manager's current scene when that
 * engine scene loads. ProbeScene records what happens to it at wake-up, start, touch and back key,
 * and WindowCalls counts window requests. Tests derive from SceneFixture, load a scene by name and
 * read the records through Current().
 */
#pragma once
// Scenes for the scene tests: engine scenes "Enter", "Lobby", "GamePlay" (each with a driver) and a
// window system that counts what the scenes ask of it.
#include <memory>
#include <string>
#include <vector>

#include "framework/CoreFixture.h"
#include "framework/Scene/BaseScene.h"
#include "framework/Scene/SceneDriver.h"
#include "framework/Scene/SceneMgr.h"
#include "framework/UIHooks/IWindowService.h"

namespace FrameworkTest {

struct WindowCalls : Game::UIHooks::IWindowService {
    int destroyAll = 0;
    int opened = 0;
    int closed = 0;
    void DestroyAllWindow() override { ++destroyAll; }
    void OpenLoadingPage() override { ++opened; }
    void CloseLoadingPage(std::function<void()> onCloseFinish) override {
        ++closed;
        // Runs the callback at once, so whoever waits for the page to close goes on within the
        // same call. An empty std::function would throw when called, hence the check.
        if (onCloseFinish) onCloseFinish();
    }
};

class ProbeScene : public Game::Scene::BaseScene {
public:
    Game::SceneType GetSceneType() const override { return Game::SceneType::Game; }
    void OnWakeUp() override {
        // The base version must run first; the flag then tells whether the manager already names
        // this scene as current at wake-up.
        BaseScene::OnWakeUp();
        currentAtWakeUp = Game::Scene::SceneMgr::Instance()->currentScene() == this;
    }
    void OnSceneStart(std::shared_ptr<Game::Scene::SceneContextData> data) override {
        ++starts;
        startData = data;
        detectorAtStart = sceneTouchDetector() != nullptr;
    }
    void OnAndroidBackDown() override { ++backs; }
    void OnTouchBegin(const Game::TouchInfo&) override { order.push_back("virtual"); }

    bool currentAtWakeUp = false;
    bool detectorAtStart = false;
    int starts = 0;
    int backs = 0;
    std::shared_ptr<Game::Scene::SceneContextData> startData;
    std::vector<std::string> order;
};

class SceneFixture : public CoreFixture {
protected:
    SceneFixture() {
        // The member is declared further down but is initialised before this body runs, so the
        // service passed here is not null.
        Game::UIHooks::SetWindowService(windows);
        for (const char* name : {"_Loading", "Enter", "Lobby", "GamePlay", "Mystery"}) {
            engine().RegisterScene(name, [](Engine::Engine& e) {
                e.CreateObject("SceneRoot").AddComponent<Game::Scene::SceneDriver>();
            });
        }
        // Just these two names get ProbeScene. "Mystery" is left without a class for the test of
        // an unregistered scene.
        Game::Scene::SceneMgr::Instance()->RegisterScene<ProbeScene>("GamePlay");
        Game::Scene::SceneMgr::Instance()->RegisterScene<ProbeScene>("Lobby");
    }
    // Null both when there is no current scene and when the current one is not a ProbeScene.
    ProbeScene* Current() const {
        return dynamic_cast<ProbeScene*>(Game::Scene::SceneMgr::Instance()->currentScene());
    }

    std::shared_ptr<WindowCalls> windows = std::make_shared<WindowCalls>();
};

}  // namespace FrameworkTest
