/*
 * Maps eased progress to a position along a list of points and writes it to the object's transform
 * whenever the base tween samples. Begin reuses a component the object already has, restarts it
 * before filling in the path, and plays it last. Progress is clamped, so an easing that overshoots
 * stops at the ends of the path.
 */
#include "engine/ui/TweenPath.h"

#include <cmath>

namespace Engine::UI {

TweenPath& TweenPath::Begin(SceneObject& object, float duration, std::vector<glm::vec3> pts, PathType type,
                            bool world) {
    TweenPath& t = object.GetOrAddComponent<TweenPath>();
    t.Restart(duration, 0.f);
    t.points = std::move(pts);
    t.pathType = type;
    t.worldSpace = world;
    t.Play(true);
    return t;
}

glm::vec3 TweenPath::Evaluate(float t) const {
    const size_t n = points.size();
    if (n == 0) return worldSpace ? transform().position() : transform().localPosition();
    if (n == 1) return points[0];
    if (pathType == PathType::Linear) {
        float total = 0.f;
        for (size_t i = 1; i < n; ++i) total += glm::length(points[i] - points[i - 1]);
        if (total <= 0.f) return points[0];
        // Progress is measured by length: for segments of 3 and 1, t = 0.875 gives 3.5, which is
        // halfway along the second.
        float want = std::clamp(t, 0.f, 1.f) * total;
        for (size_t i = 1; i < n; ++i) {
            float seg = glm::length(points[i] - points[i - 1]);
            // The last segment also takes what rounding leaves over.
            if (want <= seg || i == n - 1) {
                float f = seg > 0.f ? std::min(want / seg, 1.f) : 1.f;
                return points[i - 1] + (points[i] - points[i - 1]) * f;
            }
            want -= seg;
        }
        return points.back();
    }
    // Catmull-Rom, one segment per pair of points, uniform in t.
    const bool closed = n > 2 && points.front() == points.back();
    const size_t segments = n - 1;
    float u = std::clamp(t, 0.f, 1.f) * static_cast<float>(segments);
    // With five points, t = 0.6 gives u = 2.4, so segment 2 at f = 0.4. The cap keeps t = 1 in
    // segment 3 with f = 1.
    size_t i = std::min(static_cast<size_t>(u), segments - 1);
    float f = u - static_cast<float>(i);
    // Only -1 and last + 1 are asked for outside the list. With last = 4, a closed path maps them
    // to 3 and 1; an open one mirrors the neighbouring point through the end point.
    auto at = [&](long k) -> glm::vec3 {
        const long last = static_cast<long>(n) - 1;
        if (k >= 0 && k <= last) return points[static_cast<size_t>(k)];
        if (closed) {
            // The first and last points coincide: step over the duplicate.
            return k < 0 ? points[static_cast<size_t>(last + k)] : points[static_cast<size_t>(k - last)];
        }
        return k < 0 ? points[0] * 2.f - points[1]
                     : points[static_cast<size_t>(last)] * 2.f - points[static_cast<size_t>(last - 1)];
    };
    const long k = static_cast<long>(i);
    glm::vec3 p0 = at(k - 1), p1 = at(k), p2 = at(k + 1), p3 = at(k + 2);
    float f2 = f * f, f3 = f2 * f;
    return 0.5f * ((2.f * p1) + (-p0 + p2) * f + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * f2 +
                   (-p0 + 3.f * p1 - 3.f * p2 + p3) * f3);
}

void TweenPath::OnUpdate(float e) {
    glm::vec3 p = Evaluate(e);
    if (worldSpace) {
        transform().SetPosition(p);
    } else {
        transform().SetLocalPosition(p);
    }
}

}  // namespace Engine::UI
