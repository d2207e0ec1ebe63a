#pragma once
// The aim picture: the aim line from the cue ball to the ghost ball, the cue ball's path after the
// contact, the struck ball's path and the ghost ball. World positions. Lines whose flag is false keep
// their old coordinates; the flags decide what is drawn.
#include <glm/glm.hpp>

namespace Game {

enum class BallAimStyle { Normal = 0, Warning = 1 };

struct IBallAimData {
    bool HasLine_SrcArm = false;
    glm::vec3 LineStart_SrcArm{0.f}, LineEnd_SrcArm{0.f};
    bool HasLine_SrcBall = false;
    glm::vec3 LineStart_SrcBall{0.f}, LineEnd_SrcBall{0.f};
    bool HasLine_CollideBall = false;
    glm::vec3 LineStart_CollideBall{0.f}, LineEnd_CollideBall{0.f};
    bool HasCircle = false;
    glm::vec3 CirclePos{0.f};
    float CircleRadius = 0.f;
    BallAimStyle style = BallAimStyle::Normal;
};

}  // namespace Game
