#pragma once
// The aim picture table play computes after every aim change and the aim-line window draws. One record
// belongs to the cue controller and is refilled in place, so a receiver draws it at once and keeps no
// copy it expects to stay unchanged. Positions are world coordinates of the table scene.
#include <glm/glm.hpp>

namespace Game::UI {

enum class BallAimStyle { Normal = 0, Warning = 1 };

class IBallAimData {
public:
    bool HasLine_SrcArm = false;
    glm::vec3 LineStart_SrcArm{0.f};
    glm::vec3 LineEnd_SrcArm{0.f};
    bool HasLine_SrcBall = false;
    glm::vec3 LineStart_SrcBall{0.f};
    glm::vec3 LineEnd_SrcBall{0.f};
    bool HasLine_CollideBall = false;
    glm::vec3 LineStart_CollideBall{0.f};
    glm::vec3 LineEnd_CollideBall{0.f};
    bool HasCircle = false;
    glm::vec3 CirclePos{0.f};
    float CircleRadius = 0.f;
    BallAimStyle style = BallAimStyle::Normal;
};

}  // namespace Game::UI
