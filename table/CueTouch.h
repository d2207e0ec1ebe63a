#pragma once
// CueTouch: tracks one finger for the cue: its position in this frame and the one before (screen
// pixels) and whether it moved in the frame. Nothing in the game calls it. Main thread.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Game {

class CueController;

class CueTouch : public Engine::Component {
public:
    const glm::vec3& LastTouchPos() const { return lastTouchPos; }
    const glm::vec3& CurTouchPos() const { return curTouchPos; }
    bool FingerInMove() const { return fingerInMove; }
    void SetFingerInMove(bool moving) { fingerInMove = moving; }

    /// Reads this frame's touches; acts only while exactly one finger touches.
    void MyControleCueThenDraw();

    void Awake() override;

    CueController* cueController = nullptr;  ///< the one on this object, taken at wake; not owned

private:
    glm::vec3 lastTouchPos{0.f}, curTouchPos{0.f};
    bool fingerInMove = false;
};

}  // namespace Game
