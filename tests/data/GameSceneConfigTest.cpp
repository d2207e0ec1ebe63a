// The per-stage scene look: the list operations and what ApplySettings hands the renderer.
#include <gtest/gtest.h>

#include "data/GameSceneConfig.h"
#include "engine/gfx/Material.h"

namespace {

using Game::Config::GameSceneConfig;

TEST(GameSceneConfigTest, StagesAreCreatedOncePerIdFoundInOrderAndRemovedWhole) {
    GameSceneConfig config;
    // A negative id is refused with a null pointer and adds no entry, as the list checked below
    // confirms.
    EXPECT_EQ(config.CreateScene(-1), nullptr);
    auto three = config.CreateScene(3);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->stageId, 3);
    // Null tells the caller that the id is taken; the existing entry is not returned, and
    // GetSceneData is the way to reach it.
    EXPECT_EQ(config.CreateScene(3), nullptr);  // already there
    config.CreateScene(1);
    config.CreateScene(0);
    // The ids come in the order the stages were created, not sorted.
    EXPECT_EQ(config.GetAllStageId(), (std::vector<int>{3, 1, 0}));
    EXPECT_EQ(config.GetStageCount(), 3);
    // Comparing shared pointers compares addresses, so this requires the very object CreateScene
    // returned. Changes made through either pointer are seen through the other.
    EXPECT_EQ(config.GetSceneData(3), three);
    EXPECT_EQ(config.GetSceneData(7), nullptr);
    EXPECT_TRUE(config.ContainsStage(0));

    // An entry added by hand with a repeated id is removed with the first; lookups find the first.
    auto again = std::make_shared<Game::Config::GameSceneInfo>();
    again->stageId = 1;
    // Pushing straight into the list bypasses the duplicate check of CreateScene. The ids are now
    // 3, 1, 0, 1.
    config.sceneSettingDatas.push_back(again);
    EXPECT_NE(config.GetSceneData(1), again);
    // One call has to take out both entries with id 1, leaving 3 and 0 in their old order; the
    // second call then finds nothing and returns false.
    EXPECT_TRUE(config.RemoveScene(1));
    EXPECT_FALSE(config.ContainsStage(1));
    EXPECT_FALSE(config.RemoveScene(1));
    EXPECT_EQ(config.GetAllStageId(), (std::vector<int>{3, 0}));
}

TEST(GameSceneConfigTest, ApplySettingsCopiesSkyAmbientAndFogIntoTheRenderSettings) {
    Game::Config::GameSceneInfo info;
    info.stageIdName = "stage 2";
    info.stageId = 2;
    info.scenePrefab = "Scenes/Stage2";
    info.skybox = std::make_shared<Engine::Material>();
    // The colours all differ from one another, so an assignment that mixes up two of them fails
    // below.
    info.ambientSkyColor = {0.1f, 0.2f, 0.3f, 1.f};
    info.ambientEquatorColor = {0.4f, 0.5f, 0.6f, 1.f};
    info.ambientGroundColor = {0.7f, 0.8f, 0.9f, 1.f};
    info.ambientIntensity = 1.5f;
    info.ambientLight = {0.25f, 0.5f, 0.75f, 1.f};
    info.ambientMode = Engine::AmbientMode::Trilight;
    info.fogEnable = true;
    info.fogColor = {1.f, 0.5f, 0.f, 1.f};
    info.fogDensity = 0.2f;
    info.fogStartDistance = 4.f;
    info.fogEndDistance = 40.f;
    info.fogMode = Engine::FogMode::Linear;

    Engine::RenderSettings settings;
    info.ApplySettings(settings);
    EXPECT_EQ(settings.skybox, info.skybox);
    // The scene colours have four components and the render settings three, so alpha is dropped.
    // Exact comparison works because the values are copied, not computed.
    EXPECT_EQ(settings.ambientSkyColor, glm::vec3(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(settings.ambientEquatorColor, glm::vec3(0.4f, 0.5f, 0.6f));
    EXPECT_EQ(settings.ambientGroundColor, glm::vec3(0.7f, 0.8f, 0.9f));
    EXPECT_EQ(settings.ambientIntensity, 1.5f);
    EXPECT_EQ(settings.ambientLight, glm::vec3(0.25f, 0.5f, 0.75f));
    EXPECT_EQ(settings.ambientMode, Engine::AmbientMode::Trilight);
    EXPECT_TRUE(settings.fog);
    EXPECT_EQ(settings.fogColor, glm::vec3(1.f, 0.5f, 0.f));
    EXPECT_EQ(settings.fogDensity, 0.2f);
    EXPECT_EQ(settings.fogStartDistance, 4.f);
    EXPECT_EQ(settings.fogEndDistance, 40.f);
    EXPECT_EQ(settings.fogMode, Engine::FogMode::Linear);
    // The light the renderer falls back to without a light is not the scene look's.
    EXPECT_EQ(settings.defaultLightColor, Engine::RenderSettings{}.defaultLightColor);
}

}  // namespace
