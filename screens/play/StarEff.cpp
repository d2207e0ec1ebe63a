/*
 * Moves one star along a three-point curve whose end is re-read from the target each frame. Fly
 * fixes the start, the bent middle point and the duration; Update advances the time, places the
 * star and, at the end, parks the object before it calls back. CatmullRom holds no state, so it
 * can be used without a star.
 */
#include "screens/play/StarEff.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Game::Screens {

namespace {
/// value ± range, drawn uniformly and kept at or above `floor`.
float Spread(std::mt19937& random, float value, float range, float floor) {
    // The distribution needs low <= high, so `range` must not be negative.
    std::uniform_real_distribution<float> d(value - range, value + range);
    return std::max(floor, d(random));
}
}  // namespace

glm::vec3 StarEff::CatmullRom(const std::vector<glm::vec3>& points, float t) {
    if (points.empty()) return glm::vec3(0.f);
    if (points.size() == 1) return points[0];
    // A closed path repeats its first point at the end, so neighbours wrap modulo the segment
    // count: with 4 points, k = -1 gives point 2.
    const bool closed = points.front() == points.back();
    const int segments = static_cast<int>(points.size()) - 1;
    t = std::clamp(t, 0.f, 1.f);
    const float scaled = t * static_cast<float>(segments);
    // With 3 points, t = 0.75 scales to 1.5: segment 1, u = 0.5. At t = 1 the min keeps the last
    // segment with u = 1, which lands exactly on the last point.
    const int i = std::min(segments - 1, static_cast<int>(scaled));
    const float u = scaled - static_cast<float>(i);
    auto at = [&](int k) {
        if (closed) return points[static_cast<size_t>(((k % segments) + segments) % segments)];
        if (k < 0) return points[0] + (points[0] - points[1]);
        if (k > segments) return points[segments] + (points[segments] - points[segments - 1]);
        return points[static_cast<size_t>(k)];
    };
    const glm::vec3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    const float u2 = u * u, u3 = u2 * u;
    return 0.5f * ((2.f * p1) + (-p0 + p2) * u + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * u2 +
                   (-p0 + 3.f * p1 - 3.f * p2 + p3) * u3);
}

void StarEff::Fly(glm::vec3 start, Engine::SceneObject* end, std::mt19937& random, float unitsPerSecond,
                  std::function<void()> onArrive) {
    // A call during a flight replaces it, and the earlier callback is dropped unrun.
    m_Start = start;
    m_End = end;
    m_LastEnd = end ? end->transform().position() : start;
    m_OnArrive = std::move(onArrive);
    const float speed = Spread(random, 1.f, 0.1f, 0.1f) * unitsPerSecond;
    const float between = std::clamp(Spread(random, 0.5f, 0.1f, 0.f), 0.f, 1.f);
    const float height = Spread(random, 0.1f, 0.1f, 0.f);
    const glm::vec3 d = m_LastEnd - start;
    const float distance = glm::length(d);
    // A quarter turn of the flight direction in the xy plane; zero distance would divide by zero,
    // so it gets no sideways bend.
    glm::vec3 side = distance > 0.f ? glm::vec3(-d.y, d.x, 0.f) / distance : glm::vec3(0.f);
    if (std::uniform_int_distribution<int>(0, 1)(random) == 0) side = -side;
    m_Mid = start + d * between + side * (height * distance);
    // The 0.05 s minimum also keeps Update's division by the duration valid.
    m_Duration = speed > 0.f ? std::max(0.05f, distance / speed) : 0.05f;
    m_Elapsed = 0.f;
    m_Flying = true;
    transform().SetPosition(start);
    sceneObject().SetActive(true);
}

void StarEff::Update() {
    if (!m_Flying) return;
    m_Elapsed += Engine::Time::deltaTime();
    // Once the target is gone, the star flies on to its last known position.
    if (m_End) m_LastEnd = m_End->transform().position();
    const float t = std::min(1.f, m_Elapsed / m_Duration);
    transform().SetPosition(CatmullRom({m_Start, m_Mid, m_LastEnd}, t));
    if (t < 1.f) return;
    // The flag, the object and the stored callback are all released before the call, so the
    // callback may start this same star again with Fly.
    m_Flying = false;
    sceneObject().SetActive(false);
    if (auto arrive = std::move(m_OnArrive)) arrive();
}

}  // namespace Game::Screens
