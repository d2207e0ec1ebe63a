#pragma once
// Lines from a widget's corners to the screen edges, each side of the widget extended past its next
// corner, for effects that fly out of a widget to the border. Screen coordinates are pixels with
// (0, 0) at the bottom left. Main thread.
#include <array>
#include <optional>

#include <glm/glm.hpp>

namespace Engine::UI {
class UICamera;
}

namespace Game::UI::Core {

struct UIAnimationHelper {
    struct LineInfo {
        bool isValid = false;
        glm::vec3 point1_widget_world{0.f};  ///< the corner the line starts at
        glm::vec3 point2_edge_world{0.f};    ///< where the line meets the screen edge
        float width = 0.f;
        int edgeType = 0;  ///< 1 top, 2 bottom, 3 left, 4 right, 0 none

        /// Moves the edge point further along the line by half the width over the slope, so that a
        /// line of that width still covers the screen edge at its end.
        void CalculateBetterEdgePoint_world();
    };

    /// 3 left, 4 right, 2 bottom, 1 top, 0 none, for the current screen.
    static int GetEdgePointType(glm::vec2 screenEdgePoint);
    /// The line through the two source points met with both check lines: the meeting point nearer to
    /// `checkDistPoint` (on equal distances the second's); false and (0, 0) when it meets neither.
    static bool CalculateNearestIntersection(glm::vec2 srcPoint1, glm::vec2 srcPoint2,
                                             glm::vec2 checkLine1Point1, glm::vec2 checkLine1Point2,
                                             glm::vec2 checkLine2Point1, glm::vec2 checkLine2Point2,
                                             glm::vec2& intersectResult, glm::vec2 checkDistPoint);
    /// Four lines, going around from the bottom-left corner: each starts at a corner and runs through
    /// the next one to the nearer screen edge. Nothing without a camera.
    static std::optional<std::array<LineInfo, 4>> CalculateTweenLines(
        const Engine::UI::UICamera* uiCurrentCamera, glm::vec3 bottomLeftWorld, glm::vec3 topLeftWorld,
        glm::vec3 topRightWorld, glm::vec3 bottomRightWorld, float lineWidth);
};

}  // namespace Game::UI::Core
