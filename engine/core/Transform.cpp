/*
 * Stores each transform's local values and derives the world pose from them on demand. Setters
 * write local values and call Changed, which invalidates the cached pose down the subtree; the
 * next world getter rebuilds it through UpdateWorld. World setters convert into the parent's space
 * first, so the local values remain the single source. The matrix functions work from the local
 * values directly and bypass the cache.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"

namespace Engine {

namespace {

/// A world point in the local space of `t`: its ancestors' translate, rotate and scale undone from the
/// root down (the inverse of the chain's matrix, without building it).
glm::vec3 WorldToLocal(const Transform* t, const glm::vec3& world) {
    if (!t) return world;
    // Recursing first undoes the outermost ancestor first. With one unrotated parent at x 10 and
    // scale 2, world x 14 becomes (14 - 10) / 2 = 2.
    const glm::vec3 v = WorldToLocal(t->parent(), world);
    return (glm::inverse(t->localRotation()) * (v - t->localPosition())) / t->localScale();
}

}  // namespace

Transform* Transform::parent() const {
    SceneObject* p = m_Owner.parent();
    return p ? &p->transform() : nullptr;
}

glm::quat Transform::EulerToQuat(const glm::vec3& d) {
    glm::vec3 r = glm::radians(d);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts first. QuatToEuler relies on this exact order, so the two must
    // change together.
    return qy * qx * qz;
}

glm::vec3 Transform::QuatToEuler(const glm::quat& q) {
    // Inverse of qy * qx * qz, angles in 0..360.
    glm::mat3 m = glm::mat3_cast(q);
    float sx = -m[2][1];
    // Rounding can push the value just past 1, where asin returns NaN.
    sx = std::fmax(-1.f, std::fmin(1.f, sx));
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Within about a degree of straight up or down, y and z turn about the same axis and
        // cannot be told apart, so z is fixed at 0 and y takes the whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        deg[i] = std::fmod(deg[i], 360.f);
        // An angle of -30 comes back as 330.
        if (deg[i] < 0) deg[i] += 360.f;
    }
    return deg;
}

glm::quat Transform::LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    glm::vec3 f = glm::normalize(forward);
    glm::vec3 r = glm::cross(up, f);
    // The cross product vanishes when up is parallel to forward. The x axis then stands in for up,
    // or the z axis if forward lies along x.
    if (glm::dot(r, r) < 1e-12f) {
        r = glm::cross(glm::vec3(1, 0, 0), f);
        if (glm::dot(r, r) < 1e-12f) r = glm::cross(glm::vec3(0, 0, 1), f);
    }
    r = glm::normalize(r);
    glm::vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

glm::vec3 Transform::localEulerAngles() const {
    return QuatToEuler(m_LocalRotation);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    m_LocalRotation = EulerToQuat(degrees);
    Changed();
}

glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.f), m_LocalPosition);
    m *= glm::mat4_cast(m_LocalRotation);
    return glm::scale(m, m_LocalScale);
}

glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 m = localMatrix();
    for (Transform* p = parent(); p; p = p->parent()) m = p->localMatrix() * m;
    return m;
}

void Transform::UpdateWorld() const {
    Transform* parentTransform = parent();
    // Validating the parent first keeps the rule that a valid transform has a valid parent.
    // Otherwise a later change higher up would stop at the invalid parent and leave this pose
    // stale.
    if (parentTransform && !parentTransform->m_WorldValid) parentTransform->UpdateWorld();
    // Scale, rotate, translate up the chain: the parents' matrices applied without building them (the
    // physics step asks this of every collider each fixed step).
    glm::vec3 v = m_LocalPosition;
    glm::quat q = m_LocalRotation;
    glm::vec3 s = m_LocalScale;
    for (Transform* p = parentTransform; p; p = p->parent()) {
        // Local x 3 under an unrotated parent at x 10 with scale 2 gives 10 + 2 * 3 = 16.
        v = p->m_LocalPosition + p->m_LocalRotation * (p->m_LocalScale * v);
        q = p->m_LocalRotation * q;
        // Multiplied per axis without regard to rotation, so it is only approximate when a rotated
        // child sits under a non-uniform scale.
        s *= p->m_LocalScale;
    }
    m_WorldPosition = v;
    m_WorldRotation = q;
    m_WorldScale = s;
    m_WorldValid = true;
}

void Transform::Changed() {
    if (!m_WorldValid) return;  // its subtree holds nothing valid either
    m_WorldValid = false;
    for (SceneObject* child : m_Owner.children()) child->transform().Changed();
}

glm::vec3 Transform::eulerAngles() const {
    return QuatToEuler(rotation());
}

void Transform::SetPosition(const glm::vec3& world) {
    Transform* p = parent();
    m_LocalPosition = p ? WorldToLocal(p, world) : world;
    Changed();
}

void Transform::SetRotation(const glm::quat& world) {
    Transform* p = parent();
    // Takes the parent's turn out: world yaw 120 under a parent at yaw 90 leaves local yaw 30.
    m_LocalRotation = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
    Changed();
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(EulerToQuat(degrees));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.f));
}

void Transform::Rotate(const glm::vec3& degrees) {
    // Multiplying on the right turns about the local axes; normalizing stops rounding errors from
    // building up over repeated calls.
    m_LocalRotation = glm::normalize(m_LocalRotation * EulerToQuat(degrees));
    Changed();
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // Swings the offset from the point: 90 degrees about y around the origin takes (1, 0, 0) to
    // (0, 0, -1).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& up) {
    glm::vec3 dir = worldTarget - position();
    // A target at this position gives no direction to normalize, so the rotation is kept.
    if (glm::dot(dir, dir) < 1e-12f) return;
    SetRotation(LookRotation(dir, up));
}

}  // namespace Engine
