#pragma once
// The table's vector geometry (also the circular pad's local coordinates): projections on the cloth plane
// (the world x-z plane, y up), the velocity split at a ball contact, box and cylinder tests for boxes given
// by scene transforms (a unit box scaled by the transform), and placing a ball in a box. Pure functions of
// their arguments and of the transforms they read, except the two that move a transform or write through a
// reference.
#include <glm/glm.hpp>

#include "engine/physics/RaycastHit.h"

namespace Engine {
class Transform;
}

namespace Game {

class VectorOperator {
public:
    /// The projection of v on n; zero when n is zero.
    static glm::vec3 Project(const glm::vec3& v, const glm::vec3& n);
    /// The unit vector of v; zero for zero.
    static glm::vec3 Normalized(const glm::vec3& v);

    /// The perpendicular from the ray's line to p.
    static glm::vec3 getRayNormal(const Engine::Ray& ray, const glm::vec3& p);
    static float getRayDistance(const Engine::Ray& ray, const glm::vec3& p);
    /// The foot of the perpendicular from p on the ray's line.
    static glm::vec3 getRayPoint(const Engine::Ray& ray, const glm::vec3& p);
    /// The part of `origin` perpendicular to `direction`.
    static glm::vec3 getPerpendicularToVector(const glm::vec3& direction, const glm::vec3& origin);
    /// (-n.z, 0, n.x): the cloth-plane perpendicular.
    static glm::vec3 getPerpendicularXZ(const glm::vec3& normal);
    /// v flattened onto the cloth; with saveLength it keeps the length of v.
    static glm::vec3 getProjectXZ(const glm::vec3& v, bool saveLength);
    /// v without its component along the contact normal n.
    static glm::vec3 getBallVelocity(const glm::vec3& v, const glm::vec3& n);

    /// Coordinates of w in T's axes, ignoring scale; getWordPosition is its inverse.
    static glm::vec3 getLocalPosition(const Engine::Transform& t, const glm::vec3& w);
    static glm::vec3 getWordPosition(const Engine::Transform& t, const glm::vec3& l);
    /// The sphere lies in the box (inclusive bound); a negative radius turns it into an overlap test.
    static bool sphereInCube(const glm::vec3& p, float r, const Engine::Transform& cube);
    /// Moves `sphere` back inside the box by the least along each of the box's x and z axes.
    static void KeepInCube(const Engine::Transform& cube, float r, Engine::Transform& sphere);
    /// Where a ball of radius r goes for touch point h while it is placed in the box (ball in hand):
    /// h when the ball fits there; slid along a side the touch is beyond; unchanged beyond a corner.
    /// The height never changes. Assumes a box aligned with the world axes.
    static void MoveBallInQuad(const Engine::Transform& cube, float r, const glm::vec3& h,
                               glm::vec3& position);
    /// Degrees between T's forward and the direction to p, negative below T's horizontal plane.
    static float localCylindricalAngle(const Engine::Transform& t, const glm::vec3& p);
    /// (distance from T's up axis, localCylindricalAngle, height along up).
    static glm::vec3 localCylindricalPosition(const Engine::Transform& t, const glm::vec3& p);
    static bool pointInAngle(const glm::vec3& p, const Engine::Transform& cylinder, float minAngle,
                             float maxAngle);
    static bool sphereInCylindr(const glm::vec3& p, float r, const Engine::Transform& cylinder,
                                float minAngle, float maxAngle);
    /// The two boxes share a corner of one inside the other.
    static bool cubeInCube(const Engine::Transform& a, const Engine::Transform& b);
    /// v with every component below 0.001 in magnitude set to 0.
    static glm::vec3 ApproxiateZero(const glm::vec3& v);
};

}  // namespace Game
