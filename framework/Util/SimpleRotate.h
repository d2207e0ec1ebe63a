#pragma once
// Turns its object about its own axes at a constant rate. Scene authors place it; no code creates it.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game::Misc {

class SimpleRotate : public Engine::Component {
public:
    /// Degrees per second of game time about the object's own x, y and z axes.
    glm::vec3 rotateSpeed{0.f};

    /// Every frame.
    void Update() override { transform().Rotate(rotateSpeed * Engine::Time::deltaTime()); }
};

}  // namespace Game::Misc
