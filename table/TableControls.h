#pragma once
// TableControls: the in-table 3D controls over the play table. A GUI camera (its own layer, drawn over
// the table camera) and a touch dispatcher carry the spin pad, a cue-ball picture whose red marker is
// the spin marker, and the elevation slider with its value bar, the cue's pitch in degrees. The
// controls sit far below the table, where only the GUI camera sees them. Main thread.
#include "engine/core/Engine.h"

namespace Engine {
class Camera;
}

namespace Game {

class BallPivotController;
class CircularSlider;
class CueControllerData;
class CueForce;
class MenuTouch;
class SliderSprite;

struct TableControlObjects {
    Engine::Camera* guiCamera = nullptr;
    MenuTouch* menu = nullptr;
    CircularSlider* spinPad = nullptr;
    BallPivotController* spinMarker = nullptr;
    SliderSprite* elevationSlider = nullptr;
    CueForce* elevation = nullptr;
};

class TableControls {
public:
    /// Builds the controls, hands the spin marker and the elevation control to `data`, keeps
    /// `tableCamera` (when given) off the GUI layer and fits it to screens narrower than 16:9. Needs
    /// the global controller to exist.
    static TableControlObjects Build(Engine::Engine& engine, CueControllerData& data,
                                     Engine::Camera* tableCamera);
};

}  // namespace Game
