/*
 * Stateless geometry helpers for rays, boxes and cylinders. Most build on Project and on
 * getLocalPosition, which measures along a transform's axes in world units; box tests then compare
 * those lengths with the scale, taking a box as a unit cube scaled up. KeepInCube and
 * MoveBallInQuad write their result into the sphere or position passed in.
 */
#include "controls3d/VectorOperator.h"

#include <array>
#include <cmath>

#include "engine/core/Transform.h"

namespace Game {

// The direction needs no unit length, as dividing by its square cancels it: (3,4,0) on (2,0,0)
// gives 2 * 6 / 4 = 3 along x. A near-zero direction yields zero instead of a division by zero.
glm::vec3 VectorOperator::Project(const glm::vec3& v, const glm::vec3& n) {
    const float nn = glm::dot(n, n);
    if (nn < 1e-30f) return glm::vec3(0.f);
    return n * (glm::dot(v, n) / nn);
}

glm::vec3 VectorOperator::Normalized(const glm::vec3& v) {
    const float len = glm::length(v);
    return len > 1e-30f ? v / len : glm::vec3(0.f);
}

// The offset from the nearest point of the ray's line to p. The line extends behind the origin as
// well, so points there are measured the same way.
glm::vec3 VectorOperator::getRayNormal(const Engine::Ray& ray, const glm::vec3& p) {
    const glm::vec3 d = p - ray.origin;
    return d - Project(d, ray.direction);
}

float VectorOperator::getRayDistance(const Engine::Ray& ray, const glm::vec3& p) {
    return glm::length(getRayNormal(ray, p));
}

glm::vec3 VectorOperator::getRayPoint(const Engine::Ray& ray, const glm::vec3& p) {
    return ray.origin + Project(p - ray.origin, ray.direction);
}

glm::vec3 VectorOperator::getPerpendicularToVector(const glm::vec3& direction, const glm::vec3& origin) {
    return origin - Project(origin, direction);
}

// A quarter turn in the horizontal plane with y dropped: (1,0,0) becomes (0,0,1).
glm::vec3 VectorOperator::getPerpendicularXZ(const glm::vec3& n) {
    return {-n.z, 0.f, n.x};
}

// With saveLength the flattened vector is stretched back to the full length: (3,4,0) gives
// (5,0,0). A vertical vector has no horizontal direction and gives zero.
glm::vec3 VectorOperator::getProjectXZ(const glm::vec3& v, bool saveLength) {
    const glm::vec3 q{v.x, 0.f, v.z};
    return saveLength ? Normalized(q) * glm::length(v) : q;
}

// Leaves the part of v along the surface with normal n: (3,-4,0) on (0,1,0) gives (3,0,0). A
// head-on v gives zero through Project's guard.
glm::vec3 VectorOperator::getBallVelocity(const glm::vec3& v, const glm::vec3& n) {
    return Project(v, getPerpendicularToVector(n, v));
}

// Scale is not divided out, so the result is in world lengths; getWordPosition is the inverse.
glm::vec3 VectorOperator::getLocalPosition(const Engine::Transform& t, const glm::vec3& w) {
    const glm::vec3 d = w - t.position();
    return {glm::dot(d, t.right()), glm::dot(d, t.up()), glm::dot(d, t.forward())};
}

glm::vec3 VectorOperator::getWordPosition(const Engine::Transform& t, const glm::vec3& l) {
    return t.position() + t.right() * l.x + t.up() * l.y + t.forward() * l.z;
}

// The whole sphere has to fit: with side 2 and r = 0.25 the centre may be up to 0.75 from the
// middle on each axis.
bool VectorOperator::sphereInCube(const glm::vec3& p, float r, const Engine::Transform& cube) {
    const glm::vec3 l = getLocalPosition(cube, p);
    const glm::vec3 s = cube.lossyScale();
    return std::abs(l.x) + r <= s.x / 2.f && std::abs(l.y) + r <= s.y / 2.f && std::abs(l.z) + r <= s.z / 2.f;
}

void VectorOperator::KeepInCube(const Engine::Transform& cube, float r, Engine::Transform& sphere) {
    if (sphereInCube(sphere.position(), r, cube)) return;
    const glm::vec3 l = getLocalPosition(cube, sphere.position());
    const glm::vec3 s = cube.localScale();
    auto axis = [&](float coord, float size, const glm::vec3& dir) {
        // How far the sphere sticks out on the positive side: coordinate 0.9, radius 0.25 and size
        // 2 give 0.15. The second test does the same for the negative side, where e is below zero.
        float e = coord + r - size / 2.f;
        if (e > 0.f) {
            sphere.Translate(-dir * e);
            return;
        }
        e = coord - r + size / 2.f;
        if (e < 0.f) sphere.Translate(-dir * e);
    };
    // The up axis is left alone. Both coordinates were measured beforehand, which works because
    // the two axes are perpendicular.
    axis(l.x, s.x, cube.right());
    axis(l.z, s.z, cube.forward());
}

void VectorOperator::MoveBallInQuad(const Engine::Transform& cube, float r, const glm::vec3& h,
                                    glm::vec3& position) {
    if (sphereInCube(h, r, cube)) {
        position = h;
        return;
    }
    const glm::vec3 l = getLocalPosition(cube, h);
    const glm::vec3 s = cube.localScale();
    // Limits for the centre, not the surface: side 4 and r = 0.5 allow 1.5 either way.
    const float hx = s.x / 2.f - r, hz = s.z / 2.f - r;
    const bool outX = std::abs(l.x) > hx, outZ = std::abs(l.z) > hz;
    // Past a corner, position keeps the value the caller passed in.
    if (outX && outZ) return;
    // Pins x to the wall but lets z follow h, so the ball slides along the edge; its height is
    // kept.
    if (outX) {
        const glm::vec3 w = getWordPosition(cube, {l.x > 0.f ? hx : -hx, 0.f, 0.f});
        position = {w.x, position.y, h.z};
    } else {
        const glm::vec3 w = getWordPosition(cube, {0.f, 0.f, l.z > 0.f ? hz : -hz});
        position = {h.x, position.y, w.z};
    }
}

// Degrees from the forward axis, in -180..180, negative below the transform's up side. The clamp
// matters because rounding can push the dot product past 1, where acos gives NaN. A point at the
// centre yields 90.
float VectorOperator::localCylindricalAngle(const Engine::Transform& t, const glm::vec3& p) {
    const glm::vec3 d = Normalized(p - t.position());
    const float angle = std::acos(glm::clamp(glm::dot(d, t.forward()), -1.f, 1.f)) * 57.2957763671875f;
    return glm::dot(d, t.up()) < 0.f ? -angle : angle;
}

// Packs radius, angle in degrees and height into x, y and z.
glm::vec3 VectorOperator::localCylindricalPosition(const Engine::Transform& t, const glm::vec3& p) {
    const glm::vec3 d = p - t.position();
    const float x = glm::dot(d, t.right()), z = glm::dot(d, t.forward());
    return {std::sqrt(x * x + z * z), localCylindricalAngle(t, p), glm::dot(d, t.up())};
}

// Both bounds are inclusive. A range with minAngle above maxAngle matches nothing, so it cannot
// wrap across 180.
bool VectorOperator::pointInAngle(const glm::vec3& p, const Engine::Transform& cylinder, float minAngle,
                                  float maxAngle) {
    const float a = localCylindricalAngle(cylinder, p);
    return minAngle <= a && a <= maxAngle;
}

// Subtracting r means a touching sphere counts, unlike in sphereInCube; the angle is tested for
// the centre only. Height is compared with s.y rather than its half, so the cylinder spans 2 *
// s.y.
bool VectorOperator::sphereInCylindr(const glm::vec3& p, float r, const Engine::Transform& cylinder,
                                     float minAngle, float maxAngle) {
    const glm::vec3 c = localCylindricalPosition(cylinder, p);
    const glm::vec3 s = cylinder.lossyScale();
    return c.y >= minAngle && c.y <= maxAngle && std::abs(c.x) - r <= s.x / 2.f && std::abs(c.z) - r <= s.y;
}

bool VectorOperator::cubeInCube(const Engine::Transform& a, const Engine::Transform& b) {
    auto halfAxes = [](const Engine::Transform& t) {
        const glm::vec3 s = t.lossyScale();
        return std::array<glm::vec3, 3>{t.right() * s.x / 2.f, t.up() * s.y / 2.f, t.forward() * s.z / 2.f};
    };
    const auto ha = halfAxes(a), hb = halfAxes(b);
    // Each summed half-axis vector is half a box diagonal, so boxes further apart than both
    // together cannot meet and the corner tests are skipped.
    const float reach = glm::length(ha[0] + ha[1] + ha[2]) + glm::length(hb[0] + hb[1] + hb[2]);
    if (glm::distance(a.position(), b.position()) > reach) return false;
    auto cornerIn = [](const Engine::Transform& from, const std::array<glm::vec3, 3>& h,
                       const Engine::Transform& to) {
        // The bits of i choose the signs: i = 5 is +right, -up, +forward.
        for (int i = 0; i < 8; ++i) {
            const glm::vec3 c = from.position() + h[0] * ((i & 1) ? 1.f : -1.f) +
                                h[1] * ((i & 2) ? 1.f : -1.f) + h[2] * ((i & 4) ? 1.f : -1.f);
            if (sphereInCube(c, 0.f, to)) return true;
        }
        return false;
    };
    // Both directions are needed, since a small box inside a large one contains none of the large
    // one's corners.
    return cornerIn(a, ha, b) || cornerIn(b, hb, a);
}

// Works per component: (0.0004, -0.5, 0.002) becomes (0, -0.5, 0.002).
glm::vec3 VectorOperator::ApproxiateZero(const glm::vec3& v) {
    glm::vec3 out = v;
    for (int i = 0; i < 3; ++i)
        if (std::abs(out[i]) < 0.001f) out[i] = 0.f;
    return out;
}

}  // namespace Game
