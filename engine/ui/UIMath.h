#pragma once
// Small value types and helpers of the widget layer. UI space: units of the design resolution, y up,
// the origin at the centre of the UI root; screen space: pixels, origin at the bottom-left corner.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>

namespace Engine::UI {

using Color = glm::vec4;  ///< straight (not premultiplied) RGBA, 0..1

/// Axis-aligned rectangle by its corners.
struct Rect {
    glm::vec2 min{0.f};
    glm::vec2 max{0.f};

    static Rect FromCenterSize(glm::vec2 center, glm::vec2 size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }
    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersect(const Rect& o) const {
        Rect r{glm::max(min, o.min), glm::min(max, o.max)};
        r.max = glm::max(r.max, r.min);
        return r;
    }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
};

/// Colour from 0xRRGGBBAA.
inline Color ColorFromHex(std::uint32_t rgba) {
    return Color((rgba >> 24 & 0xff) / 255.f, (rgba >> 16 & 0xff) / 255.f, (rgba >> 8 & 0xff) / 255.f,
                 (rgba & 0xff) / 255.f);
}

/// Fraction of the way a spring covers in `deltaSeconds`: the step f += (1 - f) * strength * 0.001 is
/// applied once per whole millisecond, so the motion does not depend on the frame rate.
inline float SpringLerpFactor(float strength, float deltaSeconds) {
    deltaSeconds = std::min(deltaSeconds, 1.f);
    int ms = static_cast<int>(std::lround(deltaSeconds * 1000.f));
    float f = 0.f;
    const float step = strength * 0.001f;
    for (int i = 0; i < ms; ++i) f += (1.f - f) * step;
    return f;
}

template <class T>
T SpringLerp(const T& from, const T& to, float strength, float deltaSeconds) {
    return from + (to - from) * SpringLerpFactor(strength, deltaSeconds);
}

}  // namespace Engine::UI
