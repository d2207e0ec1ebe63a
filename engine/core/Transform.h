#pragma once
// Position, rotation and scale of a scene object relative to its parent.
// Conventions: y is up, forward is +z, right is +x (the table's cloth is the x-z plane).
// Euler angles are degrees, applied z, then x, then y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : m_Owner(owner) {}

    SceneObject& sceneObject() const { return m_Owner; }
    Transform* parent() const;

    const glm::vec3& localPosition() const { return m_LocalPosition; }
    const glm::quat& localRotation() const { return m_LocalRotation; }
    const glm::vec3& localScale() const { return m_LocalScale; }
    void SetLocalPosition(const glm::vec3& p) {
        m_LocalPosition = p;
        Changed();
    }
    void SetLocalRotation(const glm::quat& r) {
        m_LocalRotation = glm::normalize(r);
        Changed();
    }
    void SetLocalScale(const glm::vec3& s) {
        m_LocalScale = s;
        Changed();
    }
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    /// World pose, kept from the last ask until this transform or an ancestor changes.
    glm::vec3 position() const {
        if (!m_WorldValid) UpdateWorld();
        return m_WorldPosition;
    }
    glm::quat rotation() const {
        if (!m_WorldValid) UpdateWorld();
        return m_WorldRotation;
    }
    glm::vec3 lossyScale() const {
        if (!m_WorldValid) UpdateWorld();
        return m_WorldScale;
    }
    glm::vec3 eulerAngles() const;
    void SetPosition(const glm::vec3& world);
    void SetRotation(const glm::quat& world);
    void SetEulerAngles(const glm::vec3& degrees);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 localMatrix() const;
    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const {
        return glm::inverse(rotation()) * world;
    }

    void Translate(const glm::vec3& worldDelta) { SetPosition(position() + worldDelta); }
    /// Rotates by Euler degrees about the local axes.
    void Rotate(const glm::vec3& degrees);
    /// Rotates about a world axis through a world point by `degrees`.
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    /// Turns forward towards the world point, keeping `up` as close to up as possible.
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& up = glm::vec3(0, 1, 0));

    static glm::quat EulerToQuat(const glm::vec3& degrees);
    static glm::vec3 QuatToEuler(const glm::quat& q);
    static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));

    /// The world pose of this transform and its subtree is to be computed again (a local value or the
    /// parent changed).
    void Changed();

private:
    void UpdateWorld() const;

    SceneObject& m_Owner;
    glm::vec3 m_LocalPosition{0.f};
    glm::quat m_LocalRotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 m_LocalScale{1.f};
    // The world pose as last computed. A valid transform always has a valid parent, so a change
    // stops at a subtree that is already invalid.
    mutable glm::vec3 m_WorldPosition{0.f};
    mutable glm::quat m_WorldRotation{1.f, 0.f, 0.f, 0.f};
    mutable glm::vec3 m_WorldScale{1.f};
    mutable bool m_WorldValid = false;
};

}  // namespace Engine
