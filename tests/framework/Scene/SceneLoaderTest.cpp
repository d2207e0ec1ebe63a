/*
 * Checks the ways to switch scenes: by type, by engine scene name, through a loading page and with
 * a loader object. A direct switch raises the before-load event, clears the resource cache, stores
 * the context data and then asks the engine to load, which happens at the end of the frame. The
 * slower paths are driven frame by frame while a message listener collects their progress reports.
 * The fixture puts one asset in the cache, so a clear shows as a count falling from 1 to 0.
 */
#include "framework/Scene/SceneLoader.h"

#include <gtest/gtest.h>

#include "framework/MsgEvent/MessageCenter.h"
#include "framework/MsgEvent/MessageType.h"
#include "framework/Resource/ResourceManager.h"
#include "framework/Scene/Loader/BaseLoader.h"
#include "framework/Scene/SceneFixture.h"

namespace {

using Engine::LogType;
using FrameworkTest::SceneFixture;
using Game::ResourceManager;
using Game::SceneLoader;
using Game::SceneType;
using Game::Scene::SceneContextData;

class SceneLoaderTest : public SceneFixture {
protected:
    SceneLoaderTest() {
        // Any path yields an empty asset, so the load below needs no file on disk.
        ResourceManager::SetAssetSource(
            [](std::string_view, std::type_index) { return std::make_shared<Engine::Asset>(); });
        ResourceManager::Instance()->Load<Engine::Asset>("Data/Anything");
    }
};

TEST_F(SceneLoaderTest, SwitchAnnouncesThenClearsTheCacheThenLeavesDataThenLoads) {
    auto data = std::make_shared<SceneContextData>("toGame");
    std::vector<std::string> seen;
    // The handler records the state at the moment of the event: the cache still holds its entry
    // and the data slot is still empty. Both change later in the same call, which the checks after
    // it show.
    SceneLoader::onBeforeLoadScene() +=
        Game::Event<SceneType>::Handler::FromLambda(this, "before", [&](SceneType t) {
            seen.push_back("before " + std::to_string(static_cast<int>(t)));
            seen.push_back("cache " + std::to_string(ResourceManager::Instance()->cachedCount()));
            seen.push_back(SceneLoader::sceneContextData() ? "data set" : "no data");
        });
    SceneLoader::LoadSceneWithData(SceneType::Game, data);
    EXPECT_EQ(seen, (std::vector<std::string>{"before 3", "cache 1", "no data"}));
    EXPECT_EQ(ResourceManager::Instance()->cachedCount(), 0u);
    EXPECT_EQ(SceneLoader::sceneContextData(), data);
    EXPECT_EQ(engine().activeSceneName(), "") << "the engine replaces the scene at the end of the frame";
    // The first frame replaces the scene at its end; the second one starts the new scene, which
    // takes the data and empties the slot.
    Frame();
    EXPECT_EQ(engine().activeSceneName(), "GamePlay");
    Frame();
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->startData, data);
    EXPECT_EQ(SceneLoader::sceneContextData(), nullptr) << "consumed by the scene that started";
}

TEST_F(SceneLoaderTest, LoadByEngineSceneName) {
    int before = 0;
    SceneLoader::onBeforeLoadScene() +=
        Game::Event<SceneType>::Handler::FromLambda(this, "count", [&](SceneType) { ++before; });
    // "Game" is the name of the enumerator, while the engine scene is called "GamePlay". The
    // lookup fails before the event and the cache clear, so a wrong name leaves everything as it
    // was.
    SceneLoader::LoadScene("Game");
    EXPECT_EQ(CountLog(LogType::Error, "load scene failed, the name of scene don't exist! sceneName = Game"),
              1);
    EXPECT_EQ(before, 0);
    EXPECT_EQ(ResourceManager::Instance()->cachedCount(), 1u) << "no clear either";
    SceneLoader::LoadScene("GamePlay");
    Frame();
    EXPECT_EQ(before, 1);
    EXPECT_EQ(engine().activeSceneName(), "GamePlay");
    EXPECT_EQ(SceneLoader::GetSceneName(SceneType::Game), "GamePlay");
}

TEST_F(SceneLoaderTest, LoadingPagePathShowsProgressInSteps) {
    std::vector<float> progress;
    struct ProgressListener {
        std::vector<float>* out;
        // The default of -1 makes a message without a progress value stand out, since it would
        // break the step check below.
        void Handle(Game::MsgEvent::MessageEvent& m) { out->push_back(m.GetAs<float>("progress", -1.f)); }
    } listener{&progress};
    Game::MsgEvent::MessageCenter::Instance()->AddListener(
        Game::MsgEvent::MessageType::SceneLoadingProgress,
        Game::MsgEvent::MessageHandler::Bind(&listener, &ProgressListener::Handle), -1);
    SceneLoader::LoadScene(SceneType::Lobby, true);
    EXPECT_EQ(windows->opened, 1);
    // At 0.016 per report, going from 0 to 1 takes about 1 / 0.016 = 62.5 reports, so 100 frames
    // are enough; the limit ends the test if the load gets stuck.
    for (int i = 0; i < 100 && engine().activeSceneName() != "Lobby"; ++i) Frame();
    ASSERT_EQ(engine().activeSceneName(), "Lobby");
    ASSERT_GE(progress.size(), 60u);
    // The last difference is left out: 62 steps of 0.016 make 0.992, so the final report of 1 need
    // not be a full step away.
    for (size_t i = 1; i + 1 < progress.size(); ++i)
        EXPECT_NEAR(progress[i] - progress[i - 1], 0.016f, 1e-4f) << i;
    EXPECT_FLOAT_EQ(progress.back(), 1.f) << "reaches 1 before the target scene is activated";
    EXPECT_EQ(windows->closed, 0) << "only the loading scene has started so far";
    // The target scene has been activated but not started; its start in this frame closes the
    // loading page.
    Frame();
    EXPECT_EQ(windows->closed, 1);
}

// Overrides nothing but the scene name, so the test sees the base loader's own progress and
// completion.
class LobbyLoader : public Game::Scene::Loader::BaseLoader {
public:
    std::string GetScaneName() override { return "Lobby"; }
};

TEST_F(SceneLoaderTest, SceneLoaderPathStartsTheTargetSceneWhenTheLoaderCompletes) {
    auto loader = std::make_shared<LobbyLoader>();
    std::vector<float> progress;
    struct ProgressListener {
        const void* from;
        std::vector<float>* out;
        void Handle(Game::MsgEvent::MessageEvent& m) {
            // Progress messages share one message type, so the sender is compared to keep reports
            // from other sources out of the list.
            if (m.sender() == from) out->push_back(m.GetAs<float>("progress", -1.f));
        }
    } listener{loader.get(), &progress};
    Game::MsgEvent::MessageCenter::Instance()->AddListener(
        Game::MsgEvent::MessageType::SceneLoadingProgress,
        Game::MsgEvent::MessageHandler::Bind(&listener, &ProgressListener::Handle), -1);
    int completed = 0;
    SceneLoader::LoadSceneAsync(SceneLoader::SceneLoadInfo("Lobby", loader), {}, [&] { ++completed; });
    // The loading state is set within the call, before a frame has run.
    EXPECT_TRUE(SceneLoader::IsLoaderLoading());
    int startsWhileLoading = 0;
    for (int i = 0; i < 60 && completed == 0; ++i) {
        Frame();
        // Current() is null until the target scene has woken up. Starts are added up only while
        // the loader is busy, so one early start is enough to make the sum differ from 0.
        if (SceneLoader::IsLoaderLoading() && Current()) startsWhileLoading += Current()->starts;
    }
    ASSERT_EQ(completed, 1);
    EXPECT_FALSE(SceneLoader::IsLoaderLoading());
    EXPECT_EQ(startsWhileLoading, 0) << "the scene waits for the loader";
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->starts, 1) << "started by the loader's completion";
    ASSERT_GE(progress.size(), 2u);
    // Here the reports may repeat or grow by uneven steps, but they must not fall.
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
    EXPECT_FLOAT_EQ(progress.back(), 1.f);
    EXPECT_FLOAT_EQ(loader->totalProgress(), 1.f);
    EXPECT_TRUE(loader->isDone());
}

}  // namespace
