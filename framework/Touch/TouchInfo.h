#pragma once
// One report of a followed touch: where the finger is, where it was the frame before, and where it is
// relative to the centre of the detector's range.
#include <glm/glm.hpp>

namespace Game {

struct TouchInfo {
    TouchInfo() = default;
    TouchInfo(const glm::vec2& current, const glm::vec2& previous, bool firstPoint,
              const glm::vec2& offsetNormalized)
        : currentPoint(current),
          previousPoint(previous),
          isFirstPoint(firstPoint),
          offset_Normalized(offsetNormalized),
          isMoved(!firstPoint && glm::dot(current - previous, current - previous) > 0.001f) {}

    /// Screen pixels, origin at the bottom left.
    glm::vec2 currentPoint{0.f};
    /// The position of the frame before; equal to currentPoint in the first frame.
    glm::vec2 previousPoint{0.f};
    /// True in the frame in which the touch began.
    bool isFirstPoint = false;
    /// Position relative to the centre of the range, each axis in -1..1.
    glm::vec2 offset_Normalized{0.f};
    /// Not the first point and moved more than 0.001 square pixels since the frame before.
    bool isMoved = false;
};

}  // namespace Game
