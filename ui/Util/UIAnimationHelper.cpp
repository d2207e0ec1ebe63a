/*
 * Projects the sides of a widget's rectangle onto the screen, extends each one to the border and
 * converts the meeting point back to interface space. CalculateTweenLines picks the two candidate
 * edges per side, CalculateNearestIntersection chooses between them and GetEdgePointType labels
 * the result. Widening the end point is a separate step on LineInfo, not run here, that needs the
 * finished points, width and edge type.
 */
#include "ui/Util/UIAnimationHelper.h"

#include <cmath>
#include <limits>

#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "ui/Util/UIMath.h"

namespace Game::UI::Core {

namespace {
glm::vec2 ScreenSize() {
    return glm::vec2(Engine::UI::UIRoot::screenSize());
}
}  // namespace

int UIAnimationHelper::GetEdgePointType(glm::vec2 screenEdgePoint) {
    return UIMath::GetEdgePointType(screenEdgePoint, ScreenSize());
}

bool UIAnimationHelper::CalculateNearestIntersection(glm::vec2 srcPoint1, glm::vec2 srcPoint2,
                                                     glm::vec2 checkLine1Point1, glm::vec2 checkLine1Point2,
                                                     glm::vec2 checkLine2Point1, glm::vec2 checkLine2Point2,
                                                     glm::vec2& intersectResult, glm::vec2 checkDistPoint) {
    constexpr float kFar = std::numeric_limits<float>::infinity();
    glm::vec2 p1(0.f), p2(0.f);
    const bool hit1 =
        UIMath::CalculateIntersection(srcPoint1, srcPoint2, checkLine1Point1, checkLine1Point2, p1);
    const bool hit2 =
        UIMath::CalculateIntersection(srcPoint1, srcPoint2, checkLine2Point1, checkLine2Point2, p2);
    // Cleared before the early return, so a miss leaves (0, 0) instead of the caller's old value.
    intersectResult = glm::vec2(0.f);
    if (!hit1 && !hit2) return false;
    auto squared = [&](glm::vec2 p) {
        const glm::vec2 d = p - checkDistPoint;
        return glm::dot(d, d);
    };
    // A missed edge counts as infinitely far, so the edge that was hit wins. Squared distances
    // order the same way as real ones, without the root.
    const float d1 = hit1 ? squared(p1) : kFar;
    const float d2 = hit2 ? squared(p2) : kFar;
    intersectResult = d1 < d2 ? p1 : p2;
    return true;
}

std::optional<std::array<UIAnimationHelper::LineInfo, 4>> UIAnimationHelper::CalculateTweenLines(
    const Engine::UI::UICamera* uiCurrentCamera, glm::vec3 bottomLeftWorld, glm::vec3 topLeftWorld,
    glm::vec3 topRightWorld, glm::vec3 bottomRightWorld, float lineWidth) {
    if (!uiCurrentCamera) return std::nullopt;
    const glm::vec2 screen = ScreenSize();
    const glm::vec2 bottomLeft(0.f), topLeft(0.f, screen.y), topRight(screen), bottomRight(screen.x, 0.f);
    // The screen edges a line leaving past each corner can meet, in the order of the lines.
    struct Side {
        glm::vec3 start, through;
        glm::vec2 edge1a, edge1b, edge2a, edge2b;
    };
    const std::array<Side, 4> sides{{
        {bottomLeftWorld, topLeftWorld, topLeft, topRight, bottomLeft, topLeft},            // top or left
        {topLeftWorld, topRightWorld, topLeft, topRight, topRight, bottomRight},            // top or right
        {topRightWorld, bottomRightWorld, topRight, bottomRight, bottomLeft, bottomRight},  // right or bottom
        {bottomRightWorld, bottomLeftWorld, bottomLeft, bottomRight, bottomLeft, topLeft},  // bottom or left
    }};
    std::array<LineInfo, 4> lines{};
    for (size_t i = 0; i < sides.size(); ++i) {
        const Side& s = sides[i];
        const glm::vec2 from = uiCurrentCamera->UIToScreen(s.start);
        const glm::vec2 through = uiCurrentCamera->UIToScreen(s.through);
        glm::vec2 edge(0.f);
        LineInfo& line = lines[i];
        // Distance is measured from the second corner, so the edge closer to it wins. On 1920 x
        // 1080 a first side going up from (500, 200) through (500, 700) meets the top at (500,
        // 1080), 380 pixels past the corner, while the left edge is parallel to it.
        line.isValid = CalculateNearestIntersection(from, through, s.edge1a, s.edge1b, s.edge2a, s.edge2b,
                                                    edge, through);
        line.point1_widget_world = s.start;
        // After a miss `edge` is (0, 0), so the end point and edge type still get filled in, for
        // the bottom-left screen corner; check isValid before using them.
        line.point2_edge_world = uiCurrentCamera->ScreenToUI(edge);
        line.width = lineWidth;
        line.edgeType = GetEdgePointType(edge);
    }
    return lines;
}

void UIAnimationHelper::LineInfo::CalculateBetterEdgePoint_world() {
    const glm::vec3 v = point2_edge_world - point1_widget_world;
    float extra = 0.f;
    // For a left or right edge with v = (400, 300, 0) and width 20, extra is 10 x 0.75 = 7.5,
    // which moves the end by (6, 4.5). Top and bottom edges use the inverse slope. Each call adds
    // the extra again, so call it once per line.
    if (edgeType == 3 || edgeType == 4)
        extra = v.x == 0.f ? 0.f : width * 0.5f * std::abs(v.y / v.x);
    else if (edgeType == 1 || edgeType == 2)
        extra = v.y == 0.f ? 0.f : width * 0.5f * std::abs(v.x / v.y);
    const float length = glm::length(v);
    // Covers edge type 0 and lines square to the edge, which need no extension, and a zero length,
    // which would divide by zero below.
    if (extra == 0.f || length == 0.f) return;
    point2_edge_world += v / length * extra;
}

}  // namespace Game::UI::Core
