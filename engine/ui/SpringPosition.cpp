/*
 * Eases an object towards a target in world or local space, on scaled or unscaled time. The first
 * Update after Begin measures the arrival threshold that later ones compare against.
 */
#include "engine/ui/SpringPosition.h"

#include "engine/core/Time.h"
#include "engine/ui/UIMath.h"

namespace Engine::UI {

SpringPosition* SpringPosition::current = nullptr;

SpringPosition& SpringPosition::Begin(SceneObject& object, const glm::vec3& position, float strength) {
    SpringPosition& sp = object.GetOrAddComponent<SpringPosition>();
    sp.target = position;
    sp.strength = strength;
    sp.onFinished = nullptr;
    // Zero means not yet measured.
    sp.m_Threshold = 0.f;
    sp.SetEnabled(true);
    return sp;
}

void SpringPosition::Update() {
    const float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    Transform& t = transform();
    glm::vec3 pos = worldSpace ? t.position() : t.localPosition();
    if (m_Threshold == 0.f) {
        glm::vec3 d = target - pos;
        // A local move of 100 units gives 10000 * 0.00001 = 0.1, so it snaps within about 0.32
        // units.
        m_Threshold = glm::dot(d, d) * (worldSpace ? 0.001f : 0.00001f);
    }
    pos = SpringLerp(pos, target, strength, dt);
    glm::vec3 d = target - pos;
    bool arrived = m_Threshold >= glm::dot(d, d);
    if (arrived) pos = target;
    if (worldSpace) {
        t.SetPosition(pos);
    } else {
        t.SetLocalPosition(pos);
    }
    if (arrived) {
        // Disabled before the callback, so that a Begin made inside it stays in force.
        SetEnabled(false);
        SpringPosition* previous = current;
        current = this;
        if (onFinished) onFinished(*this);
        current = previous;
    }
}

}  // namespace Engine::UI
