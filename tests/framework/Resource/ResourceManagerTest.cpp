/*
 * Tests caching, failure handling and asynchronous loading against a fake asset source. The source
 * counts its calls per path, so a test can tell a cached result from a new load. Asynchronous
 * loads deliver their callbacks in later frames, which the tests run with Frame. Clear both
 * empties the cache and aborts loads still under way.
 */
#include "framework/Resource/ResourceManager.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/platform/TextAsset.h"
#include "framework/CoreFixture.h"

namespace {

using FrameworkTest::CoreFixture;
using Game::ResourceManager;

/// Counts every load that reaches the engine; "missing/..." paths do not exist.
class ResourceManagerTest : public CoreFixture {
protected:
    ResourceManagerTest() {
        // The lambda captures this and writes to loads, so it is tied to the lifetime of the
        // fixture.
        ResourceManager::SetAssetSource(
            [this](std::string_view path, std::type_index) -> ResourceManager::AssetPtr {
                ++loads[std::string(path)];
                if (path.starts_with("missing/")) return nullptr;
                // Makes a new object at each call, so comparing pointers shows whether an asset
                // was loaded again.
                return std::make_shared<Engine::TextAsset>(std::vector<std::uint8_t>{'x'});
            });
    }
    ResourceManager& rm = *ResourceManager::Instance();
    std::map<std::string, int> loads;
};

TEST_F(ResourceManagerTest, OneEngineLoadPerPathUntilTheCacheIsCleared) {
    auto a = rm.Load<Engine::TextAsset>("Data/a");
    auto b = rm.Load<Engine::TextAsset>("Data/a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(loads["Data/a"], 1);
    rm.Clear();
    // a still holds the first asset, so the new one cannot reuse its address and the inequality
    // below is meaningful.
    auto c = rm.Load<Engine::TextAsset>("Data/a");
    EXPECT_EQ(loads["Data/a"], 2);
    EXPECT_NE(c, a);
    EXPECT_EQ(a->bytes().size(), 1u) << "clearing drops references only";
}

TEST_F(ResourceManagerTest, EmptyPathMissingAssetAndWrongTypeGiveNothing) {
    EXPECT_EQ(rm.Load<Engine::TextAsset>(""), nullptr);
    EXPECT_EQ(rm.cachedCount(), 0u);
    EXPECT_EQ(rm.Load<Engine::TextAsset>("missing/x"), nullptr);
    EXPECT_EQ(rm.Load<Engine::TextAsset>("missing/x"), nullptr);
    EXPECT_EQ(loads["missing/x"], 2) << "nothing is cached for a missing asset";
    ASSERT_NE(rm.Load<Engine::TextAsset>("Data/t"), nullptr);
    EXPECT_EQ(rm.Load<Engine::Template>("Data/t"), nullptr) << "cached under another type";
    EXPECT_EQ(loads["Data/t"], 1) << "and no second load";
}

TEST_F(ResourceManagerTest, DestroyedCachedAssetIsLoadedAgain) {
    auto a = rm.Load<Engine::TextAsset>("Data/a");
    // The path was cached by the load above, but a destroyed asset does not count as a hit.
    a->Destroy();
    auto b = rm.Load<Engine::TextAsset>("Data/a");
    EXPECT_NE(a, b);
    EXPECT_TRUE(b->IsAlive());
    EXPECT_EQ(loads["Data/a"], 2);
}

TEST_F(ResourceManagerTest, AtlasWithAnEmptyNameIsNothing) {
    EXPECT_EQ(rm.GetUIAtlas(""), nullptr);
}

TEST_F(ResourceManagerTest, AsyncLoadsOfOnePathJoinAndShareTheAsset) {
    std::shared_ptr<Engine::TextAsset> first, second;
    std::vector<float> progress;
    rm.LoadAsync<Engine::TextAsset>(
        "Data/a", [&](auto asset) { first = asset; }, [&](float p) { progress.push_back(p); });
    // Joins the load started just above: both callbacks get the one asset, and the source is asked
    // once.
    rm.LoadAsync<Engine::TextAsset>("Data/a", [&](auto asset) { second = asset; });
    EXPECT_EQ(first, nullptr) << "never inside the call";
    Frame(2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(loads["Data/a"], 1);
    EXPECT_EQ(progress, (std::vector<float>{1.f}));
    EXPECT_EQ(rm.Load<Engine::TextAsset>("Data/a"), first) << "entered in the cache";
}

TEST_F(ResourceManagerTest, ClearAbortsLoadsInFlight) {
    int finished = 0;
    int allFinished = 0;
    rm.LoadAsync<Engine::TextAsset>("Data/a", [&](auto) { ++finished; });
    rm.LoadMultiAsync({{"Data/b", [&](ResourceManager::AssetPtr) { ++finished; }}}, [&] { ++allFinished; });
    // Cleared before a frame has run, so neither the single load nor the multi-load has reported
    // yet. Five frames later no callback has run, the overall one included.
    rm.Clear();
    Frame(5);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(allFinished, 0);
}

TEST_F(ResourceManagerTest, MultiLoadReportsEachAssetThenTheWhole) {
    // The order of a and b is left open; the checks ask for three reports, with the whole coming
    // last.
    std::vector<std::string> done;
    std::vector<float> total;
    rm.LoadMultiAsync(
        {{"Data/a", [&](ResourceManager::AssetPtr a) { done.push_back(a ? "a" : "-"); }},
         {"Data/b", [&](ResourceManager::AssetPtr a) { done.push_back(a ? "b" : "-"); }}},
        [&] { done.push_back("all"); }, [&](float p) { total.push_back(p); });
    Frame(4);
    ASSERT_EQ(done.size(), 3u);
    EXPECT_EQ(done.back(), "all");
    ASSERT_FALSE(total.empty());
    EXPECT_FLOAT_EQ(total.back(), 1.f);
    int calls = 0;
    rm.LoadMultiAsync(
        {}, [&] { ++calls; }, [&](float) { ++calls; });
    Frame(2);
    EXPECT_EQ(calls, 0) << "an empty map calls nothing";
}

TEST_F(ResourceManagerTest, SurvivesSceneLoads) {
    engine().RegisterScene("Next", [](Engine::Engine&) {});
    engine().LoadSceneNow("Next");
    // Comparing addresses shows that the same manager, and not a new one, serves the next scene.
    EXPECT_EQ(ResourceManager::Instance(), &rm);
}

}  // namespace
