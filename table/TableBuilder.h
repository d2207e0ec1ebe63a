#pragma once
// TableBuilder: the play table from its description: the look (TableLook) with the cushion and rail
// colliders on "Wall", the six pocket triggers on "Graund" with their drop paths, the rescue zones along
// the cushions, the cue rig with the controller's record and driver, the ghost ball and the aim
// picture, the in-table controls (spin pad and marker, elevation slider), the ball-in-hand boxes, the centre
// and the cue ball's spot, the pocket aim points, the ball template, and the table start (CueInit). The rig
// and the table's physical parts start inactive until a game starts. Main thread.
#include <string>

#include "table/TableControls.h"
#include "table/TableDescription.h"
#include "table/TableLook.h"

namespace Game {

class CueControllerData;
class CueInit;

struct PlayTable {
    TableObjects look;
    Engine::SceneObject* cueRoot = nullptr;  ///< the cue-rig object (controller, record, driver)
    CueControllerData* data = nullptr;
    CueInit* init = nullptr;
    TableControlObjects controls;
};

class TableBuilder {
public:
    /// Builds the play table; nothing (and `error`, also logged) when the description cannot be
    /// played (see TableDescription::ValidateForPlay).
    static std::optional<PlayTable> Build(Engine::Engine& engine, const TableDescription& description,
                                          std::string* error = nullptr);
    /// The shipped table, built (nothing when it is missing or refused).
    static std::optional<PlayTable> BuildShipped(Engine::Engine& engine);
};

}  // namespace Game
