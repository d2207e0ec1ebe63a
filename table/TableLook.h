#pragma once
// Builds the visible table from its description, one function per part: cloth and table body,
// cushions, rails with their sights, pockets, balls with their blob shadows, the cue, the table camera
// and the light. Objects carry the game's layers (cloth "Graund", cushions "Wall", balls
// "Ball"/"MainBall"). The play table (TableBuilder) adds the colliders and the game's components to
// these objects; the sample scene shows them racked and still.
#include <vector>

#include "engine/core/Engine.h"
#include "table/TableDescription.h"

namespace Game {

struct TableObjects {
    Engine::SceneObject* table = nullptr;        ///< root of cloth, cushions, rails and pockets
    Engine::SceneObject* ballsParent = nullptr;  ///< identity at the origin
    Engine::SceneObject* shadowsParent = nullptr;
    std::vector<Engine::SceneObject*> cushions;  ///< in description order
    std::vector<Engine::SceneObject*> rails;     ///< in description order
    std::vector<Engine::SceneObject*> pockets;   ///< in description order
    std::vector<Engine::SceneObject*> balls;     ///< by ball id
    Engine::SceneObject* cueRig = nullptr;       ///< turning node about the cue ball (forward = aim)
    Engine::SceneObject* cuePitch = nullptr;     ///< elevation node under the rig
    Engine::SceneObject* cue = nullptr;          ///< the cue under the elevation node, slid along local z
    Engine::SceneObject* camera = nullptr;
    Engine::SceneObject* light = nullptr;
};

/// One ball's objects: the ball (renderer on its child "Look", so that the drawn rotation can follow
/// the roll while the body keeps its own) and its shadow.
struct BallLook {
    Engine::SceneObject* ball = nullptr;
    Engine::SceneObject* look = nullptr;
    Engine::SceneObject* shadow = nullptr;
};

class TableLook {
public:
    /// The whole table with the 16 balls racked (the sample scene).
    static TableObjects Build(Engine::Engine& engine, const TableDescription& description);
    /// Half the table's outer size on x and z (the bed and the rails round it), centred on the origin.
    static glm::vec2 OuterHalfSize(const TableDescription& d);
    /// The height of the rails' top, where the pocket mouths are drawn.
    static float RailTop(const TableDescription& d);

    /// Cloth, table body, cushions, rails and pockets under one root; fills table, cushions, rails
    /// and pockets.
    static void BuildTable(Engine::Engine& engine, const TableDescription& d, TableObjects& out);
    static void BuildCloth(Engine::Engine& engine, const TableDescription& d, Engine::SceneObject& table);
    static void BuildCushions(Engine::Engine& engine, const TableDescription& d, Engine::SceneObject& table,
                              TableObjects& out);
    static void BuildRails(Engine::Engine& engine, const TableDescription& d, Engine::SceneObject& table,
                           TableObjects& out);
    static void BuildPockets(Engine::Engine& engine, const TableDescription& d, Engine::SceneObject& table,
                             TableObjects& out);
    /// The parents of the balls and of their shadows (the shadows' parent is shifted away from the
    /// light, so a shadow at the ball's foot shows beside it from above).
    static void BuildBallParents(Engine::Engine& engine, const TableDescription& d, TableObjects& out);
    /// One ball of the description at a local position under the balls' parent.
    static BallLook BuildBall(Engine::Engine& engine, const TableDescription& d, const TableBall& ball,
                              const glm::vec3& localPosition, const TableObjects& parents);
    /// The cue rig at the cue ball's spot: rig (forward +x) -> elevation node -> cue.
    static void BuildCue(Engine::Engine& engine, const TableDescription& d, TableObjects& out);
    static Engine::SceneObject& BuildCamera(Engine::Engine& engine, const TableDescription& d);
    static Engine::SceneObject& BuildLight(Engine::Engine& engine, const TableDescription& d);

    /// Centres of the 15 object balls of an 8-ball rack, apex on the foot spot pointing at the head
    /// of the table (-x), the black in the middle of the third row; index = position in the rack.
    static std::vector<glm::vec3> RackPositions(const TableDescription& description);
    /// Ball ids in rack order (index = position in RackPositions).
    static const std::vector<int>& RackOrder();
};

}  // namespace Game
