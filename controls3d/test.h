#pragma once
// test: a debug touch logger. After each frame's updates it logs where the first touch began and, when
// it ends, where it had begun. Without a touch the phase reads as began at the origin, so an idle
// screen logs a began touch every frame; no scene of the game carries it.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Game {

class test : public Engine::Component {
public:
    glm::vec2 m_PositionBegan{0.f};
    glm::vec2 m_PostionEnd{0.f};

    void LateUpdate() override;
};

}  // namespace Game
