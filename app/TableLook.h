#pragma once
// Builds the visible table from its description: cloth, cushions, rails with their sights, six pockets,
// the 16 balls racked with their blob shadows, the cue behind the cue ball, the table camera and the
// light. Objects carry the game's layers (cloth "Graund", cushions "Wall", balls "Ball"/"MainBall").
#include <vector>

#include "app/TableDescription.h"
#include "engine/core/Engine.h"

namespace App {

struct TableObjects {
    Engine::SceneObject* table = nullptr;        ///< root of cloth, cushions, rails and pockets
    Engine::SceneObject* ballsParent = nullptr;  ///< identity at the origin
    Engine::SceneObject* shadowsParent = nullptr;
    std::vector<Engine::SceneObject*> balls;  ///< by ball id
    Engine::SceneObject* cue = nullptr;
    Engine::SceneObject* camera = nullptr;
    Engine::SceneObject* light = nullptr;
};

class TableLook {
public:
    static TableObjects Build(Engine::Engine& engine, const TableDescription& description);
    /// Centres of the 15 object balls of an 8-ball rack, apex on the foot spot pointing at the head
    /// of the table (-x), the black in the middle of the third row; index = position in the rack.
    static std::vector<glm::vec3> RackPositions(const TableDescription& description);
};

}  // namespace App
