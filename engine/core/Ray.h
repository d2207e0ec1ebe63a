#pragma once
// A ray: an origin and a unit direction. Cameras make them from screen points; the physics world casts them.
#include <glm/glm.hpp>

namespace Engine {

struct Ray {
    glm::vec3 origin{0.f};
    glm::vec3 direction{0.f, 0.f, 1.f};
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
