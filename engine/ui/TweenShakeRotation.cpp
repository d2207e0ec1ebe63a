/*
 * Begin works out the whole shake in advance as a table of offsets, and OnUpdate replays it by
 * adding the interpolated offset to the rotation saved at the start. The random part is drawn only
 * in Begin, so Offset gives the same result for the same progress until the table is rebuilt.
 */
#include "engine/ui/TweenShakeRotation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Engine::UI {

TweenShakeRotation& TweenShakeRotation::Begin(SceneObject& object, float duration, const glm::vec3& strength,
                                              int vibrato, float randomness) {
    TweenShakeRotation& t = object.AddComponent<TweenShakeRotation>();
    t.Restart(duration, 0.f);
    t.autoDestroy = true;
    t.m_Start = object.transform().localEulerAngles();
    // One swing per 1/vibrato seconds, at least one.
    const int swings = std::max(1, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    static std::minstd_rand random(std::random_device{}());
    std::uniform_real_distribution<float> stray(-std::clamp(randomness, 0.f, 180.f),
                                                std::clamp(randomness, 0.f, 180.f));
    t.m_Swings.assign(1, glm::vec3(0.f));
    float angle = 0.f;  // direction of the swing, degrees; each swing reverses the last one
    for (int i = 0; i < swings; ++i) {
        // For duration 0.5 and vibrato 10 there are 5 swings, with fades 1, 0.8, 0.6, 0.4 and 0.2.
        // The zero entries around them make a table of 7.
        const float fade = 1.f - static_cast<float>(i) / static_cast<float>(swings);
        // Without stray the cosine alternates between 1 and -1. A stray of up to 90 degrees only
        // weakens a swing, while a larger one can flip its sign.
        const float side = std::cos((angle + stray(random)) * std::numbers::pi_v<float> / 180.f);
        t.m_Swings.push_back(strength * (fade * side));
        angle += 180.f;
    }
    t.m_Swings.push_back(glm::vec3(0.f));
    t.Play(true);
    return t;
}

glm::vec3 TweenShakeRotation::Offset(float t) const {
    if (m_Swings.size() < 2) return glm::vec3(0.f);
    const float u = std::clamp(t, 0.f, 1.f) * static_cast<float>(m_Swings.size() - 1);
    // The cap keeps i + 1 inside the table: with 7 entries, t = 1 gives u = 6, i = 5 and f = 1,
    // which lands exactly on the final zero.
    const size_t i = std::min(static_cast<size_t>(u), m_Swings.size() - 2);
    const float f = u - static_cast<float>(i);
    return m_Swings[i] + (m_Swings[i + 1] - m_Swings[i]) * f;
}

void TweenShakeRotation::OnUpdate(float eased) {
    transform().SetLocalEulerAngles(m_Start + Offset(eased));
}

}  // namespace Engine::UI
