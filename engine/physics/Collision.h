#pragma once
// What a contact callback receives. Built after the physics step from the recorded contact;
// valid for the length of the callback only.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Layers.h"

namespace Engine {

class Collider;
class Rigidbody;
class SceneObject;

struct ContactPoint {
    glm::vec3 point{0.f};    ///< world position of the contact
    glm::vec3 normal{0.f};   ///< unit normal, pointing from the other collider towards this one
    float separation = 0.f;  ///< distance between the surfaces; negative while they overlap
};

struct Collision {
    Collider* collider = nullptr;        ///< the other collider
    SceneObject* sceneObject = nullptr;  ///< the other collider's scene object
    Rigidbody* rigidbody = nullptr;      ///< the other collider's body, or nullptr for a static collider
    int layer = 0;                       ///< the other scene object's layer
    /// This body's velocity minus the other's, taken just before the contact began (for a stay:
    /// at the end of the step). Its length is the impact speed.
    glm::vec3 relativeVelocity{0.f};
    std::vector<ContactPoint> contacts;

    const std::string& layerName() const { return Layers::LayerToName(layer); }
    int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace Engine
