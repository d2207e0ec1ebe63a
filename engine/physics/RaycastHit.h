#pragma once
// Results and options of the world's ray and sphere casts.
#include <glm/glm.hpp>

#include "engine/core/Ray.h"

namespace Engine {

class Collider;
class Rigidbody;

/// Whether a cast reports trigger colliders.
enum class QueryTriggerInteraction {
    UseGlobal,  ///< the world's queriesHitTriggers setting (true unless changed)
    Ignore,
    Collide,
};

struct RaycastHit {
    glm::vec3 point{0.f};   ///< where the ray (or the swept sphere's surface) meets the collider
    glm::vec3 normal{0.f};  ///< unit surface normal of the hit collider at the point, facing the cast
    glm::vec3 centre{
        0.f};  ///< the cast's centre at the hit: the point for a ray, the sphere's centre for a sphere cast
    float distance = 0.f;  ///< how far the origin travelled along the unit direction
    Collider* collider = nullptr;

    Rigidbody* rigidbody() const;
};

/// Every layer but "Ignore Raycast" (2): what casts see unless told otherwise.
inline constexpr unsigned kDefaultRaycastLayers = ~(1u << 2);
inline constexpr unsigned kAllLayers = ~0u;

}  // namespace Engine
