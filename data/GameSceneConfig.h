#pragma once
// Per-stage look of the game scene: which scene template a stage uses and its sky, ambient light and
// fog, applied to the renderer's settings by ApplySettings. A data asset at the resource path
// "Config/GameSceneConfig"; nothing in the game loads it or calls these operations yet. Main thread.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/gfx/GfxModule.h"

namespace Game::Config {

struct GameSceneInfo {
    std::string stageIdName;
    int stageId = 0;
    std::string scenePrefab;  ///< template resource path of the stage's scene
    std::shared_ptr<Engine::Material> skybox;
    glm::vec4 ambientSkyColor{0.212f, 0.227f, 0.259f, 1.f};  ///< colours are RGBA; the alpha is not used
    glm::vec4 ambientEquatorColor{0.114f, 0.125f, 0.133f, 1.f};
    glm::vec4 ambientGroundColor{0.047f, 0.043f, 0.035f, 1.f};
    float ambientIntensity = 1.f;
    glm::vec4 ambientLight{0.212f, 0.227f, 0.259f, 1.f};
    Engine::AmbientMode ambientMode = Engine::AmbientMode::Skybox;
    bool fogEnable = false;
    glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.f};
    float fogDensity = 0.01f;
    float fogStartDistance = 0.f;
    float fogEndDistance = 300.f;
    Engine::FogMode fogMode = Engine::FogMode::ExponentialSquared;

    /// Copies everything but the name, the id and the template into `settings`.
    void ApplySettings(Engine::RenderSettings& settings) const;
    /// The same into the current engine's graphics module, when there is one.
    void ApplySettings() const;
};

class GameSceneConfig {
public:
    static constexpr const char* ResourcePath = "Config/GameSceneConfig";

    std::vector<std::shared_ptr<GameSceneInfo>> sceneSettingDatas;

    /// The first entry with that stage id, or none.
    std::shared_ptr<GameSceneInfo> GetSceneData(int stageId) const;
    /// The entries' stage ids in list order.
    std::vector<int> GetAllStageId() const;
    int GetStageCount() const { return static_cast<int>(sceneSettingDatas.size()); }
    /// None for a negative id or one already present; otherwise a new entry with that id, appended.
    std::shared_ptr<GameSceneInfo> CreateScene(int stageId);
    bool ContainsStage(int stageId) const { return GetSceneData(stageId) != nullptr; }
    /// Removes every entry with that id; true when any was removed.
    bool RemoveScene(int stageId);
};

}  // namespace Game::Config
