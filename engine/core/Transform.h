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
    void SetLocalPosition(const glm::vec3& p) { m_LocalPosition = p; }
    void SetLocalRotation(const glm::quat& r) { m_LocalRotation = glm::normalize(r); }
    void SetLocalScale(const glm::vec3& s) { m_LocalScale = s; }
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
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

private:
    SceneObject& m_Owner;
    glm::vec3 m_LocalPosition{0.f};
    glm::quat m_LocalRotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 m_LocalScale{1.f};
};

}  // namespace Engine
