#pragma once
// Geometry of lines on the screen: intersections and which screen edge a point lies on.
#include <glm/glm.hpp>

namespace Game::UI::Core {

struct UIMath {
    /// Intersects the two infinite lines through the point pairs; false for parallel lines.
    static bool CalculateIntersection(glm::vec2 lineFirstStart, glm::vec2 lineFirstEnd,
                                      glm::vec2 lineSecondStart, glm::vec2 lineSecondEnd,
                                      glm::vec2& intersectPoint);
    /// 3 left, 4 right, 2 bottom, 1 top, 0 none (the point rounded to whole pixels; left and right win).
    static int GetEdgePointType(glm::vec2 screenEdgePoint, glm::vec2 screenSize);
};

}  // namespace Game::UI::Core
