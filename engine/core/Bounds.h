#pragma once
// An axis-aligned box in world space, as renderers report what they cover.
#include <glm/glm.hpp>

namespace Engine {

struct Bounds {
    glm::vec3 min{0.f};
    glm::vec3 max{0.f};

    /// A box of no size at `point`.
    static Bounds At(const glm::vec3& point) { return {point, point}; }
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
    /// Grows the box to enclose `other` as well.
    void Encapsulate(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    void Encapsulate(const glm::vec3& point) { Encapsulate(At(point)); }
};

}  // namespace Engine
