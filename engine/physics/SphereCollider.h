#pragma once
// A sphere collider. The world radius is the radius times the largest axis of the object's world scale.
#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
public:
    Kind kind() const override { return Kind::Sphere; }
    float radius() const { return m_Radius; }
    void SetRadius(float radius);
    /// The radius in world units.
    float worldRadius() const;

private:
    float m_Radius = 0.5f;
};

}  // namespace Engine
