#pragma once
// BallCheckers: a rescue zone along a cushion (the component's transform: centre, axes, full size as
// its world scale; forward points into the table). Every 0.3 s a ball that overlaps the zone is put
// back 1.01 radii in front of the zone's forward face; its velocity is kept. Main thread.
#include "engine/core/Component.h"

namespace Game {

class CueController;

class BallCheckers : public Engine::Component {
public:
    CueController* cueController = nullptr;

    void CheckBalls();

    void Start() override;
    const Engine::MethodTable& Methods() const override;
};

}  // namespace Game
