/*
 * Derives turn, size and alpha from one clock, the time since the last enable, so every frame is
 * computed afresh and no rounding builds up in the transform.
 */
#include "table/EffectMotion.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/gfx/MeshRenderer.h"

namespace Game {

float EffectMotion::PulseAt(float seconds) const {
    if (settings.pulseSeconds <= 0.f) return 0.f;
    // With pulseSeconds 2, second 0 gives 0, second 0.5 gives 0.5, second 1 the peak 1, and second
    // 2 is back at 0.
    return 0.5f - 0.5f * std::cos(glm::two_pi<float>() * seconds / settings.pulseSeconds);
}

void EffectMotion::OnEnable() {
    m_Elapsed = 0.f;
    Apply();
}

void EffectMotion::Update() {
    m_Elapsed += sceneObject().engine().time().deltaTime;
    Apply();
}

void EffectMotion::Apply() {
    const Settings& s = settings;
    const float p = PulseAt(m_Elapsed);
    const float scale = s.scaleLow + (s.scaleHigh - s.scaleLow) * p;
    transform().SetLocalEulerAngles({0.f, std::fmod(s.spinDegreesPerSecond * m_Elapsed, 360.f), 0.f});
    transform().SetLocalScale(glm::vec3(scale, 1.f, scale));
    if (renderer) renderer->material().SetFloat("_Alpha", s.alphaLow + (s.alphaHigh - s.alphaLow) * p);
}

}  // namespace Game
