#pragma once
// CueFSMController: the table's per-frame driver on the cue-rig object: the rest test, then, with every
// ball at rest, the cue's spin, elevation and pull-back. Disabled at the end of a game. Main thread.
#include "engine/core/Component.h"

namespace Game {

class CueController;

class CueFSMController : public Engine::Component {
public:
    CueController* cueController = nullptr;
    bool moveInTable = false, moveBall = false, inMove = false;

    void setInMove() {
        inMove = true;
        moveInTable = false;
        moveBall = false;
    }

    void Update() override;
};

}  // namespace Game
