/*
 * Finds, adds and removes per-stage look records by scanning one unsorted list, and copies a
 * record's sky, light and fog into the renderer's settings. The list may hold null entries, so
 * every scan tests the pointer before reading an id. Records are shared: a caller that changes a
 * returned one changes the list's entry, and a record still held outlives its removal.
 */
#include "data/GameSceneConfig.h"

#include <algorithm>

namespace Game::Config {

void GameSceneInfo::ApplySettings(Engine::RenderSettings& settings) const {
    settings.skybox = skybox;
    settings.ambientSkyColor = glm::vec3(ambientSkyColor);
    settings.ambientEquatorColor = glm::vec3(ambientEquatorColor);
    settings.ambientGroundColor = glm::vec3(ambientGroundColor);
    settings.ambientIntensity = ambientIntensity;
    settings.ambientLight = glm::vec3(ambientLight);
    settings.ambientMode = ambientMode;
    settings.fog = fogEnable;
    settings.fogColor = glm::vec3(fogColor);
    settings.fogDensity = fogDensity;
    settings.fogStartDistance = fogStartDistance;
    settings.fogEndDistance = fogEndDistance;
    settings.fogMode = fogMode;
}

void GameSceneInfo::ApplySettings() const {
    if (Engine::GfxModule* gfx = Engine::GfxModule::Current()) ApplySettings(gfx->renderSettings());
}

std::shared_ptr<GameSceneInfo> GameSceneConfig::GetSceneData(int stageId) const {
    for (const auto& info : sceneSettingDatas)
        if (info && info->stageId == stageId) return info;
    return nullptr;
}

// Null entries are left out, so the result can be shorter than GetStageCount, which counts them.
std::vector<int> GameSceneConfig::GetAllStageId() const {
    std::vector<int> ids;
    for (const auto& info : sceneSettingDatas)
        if (info) ids.push_back(info->stageId);
    return ids;
}

std::shared_ptr<GameSceneInfo> GameSceneConfig::CreateScene(int stageId) {
    // Keeps ids unique among entries made here; entries put straight into the public list are not
    // checked.
    if (stageId < 0 || ContainsStage(stageId)) return nullptr;
    auto info = std::make_shared<GameSceneInfo>();
    info->stageId = stageId;
    sceneSettingDatas.push_back(info);
    return info;
}

bool GameSceneConfig::RemoveScene(int stageId) {
    return std::erase_if(sceneSettingDatas,
                         [&](const auto& info) { return info && info->stageId == stageId; }) > 0;
}

}  // namespace Game::Config
