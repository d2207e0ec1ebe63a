#pragma once
// SceneContextData: the bag a scene switch leaves for the next scene's start (Game::SceneLoader).
#include "framework/MsgEvent/BaseContextData.h"

namespace Game::Scene {

class SceneContextData : public BaseContextData {
public:
    SceneContextData() = default;
    explicit SceneContextData(std::string dataName) : BaseContextData(std::move(dataName)) {}
    SceneContextData(std::string dataName, std::any payload)
        : BaseContextData(std::move(dataName), std::move(payload)) {}
    SceneContextData(std::string dataName, std::any payload, const DataMap* dataDic)
        : BaseContextData(std::move(dataName), std::move(payload), dataDic) {}
};

}  // namespace Game::Scene
