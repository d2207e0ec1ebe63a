/*
 * Sends each cue command to its slot when one is set and otherwise to the live GameResponse; with
 * neither, the command is dropped and ShotCue returns false.
 */
#include "screens/play/CueCommands.h"

#include "table/GameResponse.h"

namespace Game::Screens {

CueCommands& CueCommands::Get() {
    static CueCommands commands;
    return commands;
}

void CueCommands::ResetForTests() {
    // Assigning a fresh object empties the slots in place, so references already taken from Get()
    // stay valid and see the defaults again.
    Get() = CueCommands{};
}

void CueCommands::MoveCue(float power) const {
    if (moveCue) {
        moveCue(power);
    } else if (GameResponse* r = GameResponse::InstanceIfAlive()) {
        r->MoveCue(power);
    }
}

bool CueCommands::ShotCue() const {
    if (shotCue) return shotCue();
    GameResponse* r = GameResponse::InstanceIfAlive();
    return r && r->ShotCue();
}

void CueCommands::BallPivot(glm::vec2 point, bool enter) const {
    if (ballPivot) {
        ballPivot(point, enter);
    } else if (GameResponse* r = GameResponse::InstanceIfAlive()) {
        r->ControllBallPivot(point.x, point.y, enter);
    }
}

void CueCommands::LookAtPrecise(glm::vec3 last, glm::vec3 cur, bool enter) const {
    if (lookAtPrecise) {
        lookAtPrecise(last, cur, enter);
    } else if (GameResponse* r = GameResponse::InstanceIfAlive()) {
        r->ControllCueLookAtPrecise(last, cur, enter);
    }
}

}  // namespace Game::Screens
