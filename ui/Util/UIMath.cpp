#include "ui/Util/UIMath.h"

#include <cmath>

namespace Game::UI::Core {

bool UIMath::CalculateIntersection(glm::vec2 a0, glm::vec2 a1, glm::vec2 b0, glm::vec2 b1, glm::vec2& p) {
    p = glm::vec2(0.f);
    const bool aVertical = a0.x == a1.x;
    const bool bVertical = b0.x == b1.x;
    if (aVertical && bVertical) return false;
    const float k1 = aVertical ? 0.f : (a1.y - a0.y) / (a1.x - a0.x);
    const float k2 = bVertical ? 0.f : (b1.y - b0.y) / (b1.x - b0.x);
    if (aVertical) {
        p = {a0.x, b0.y - (b0.x - a0.x) * k2};
    } else if (bVertical) {
        p = {b0.x, a0.y - (a0.x - b0.x) * k1};
    } else {
        if (k1 == k2) return false;
        const float x = (k1 * a0.x - k2 * b0.x - a0.y + b0.y) / (k1 - k2);
        p = {x, a0.y + k1 * (x - a0.x)};
    }
    return true;
}

int UIMath::GetEdgePointType(glm::vec2 point, glm::vec2 screen) {
    const float x = std::round(point.x), y = std::round(point.y);
    if (x == 0.f) return 3;
    if (x == std::round(screen.x)) return 4;
    if (y == 0.f) return 2;
    if (y == std::round(screen.y)) return 1;
    return 0;
}

}  // namespace Game::UI::Core
