#pragma once
// TweenPath: moves its object through a list of points, along straight segments at even speed or
// along a Catmull-Rom curve through them. A curve whose first and last points are equal is closed
// and wraps around; an open one extends its end segments.
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Tween.h"

namespace Engine::UI {

class TweenPath : public Tween {
public:
    enum class PathType { Linear, CatmullRom };

    std::vector<glm::vec3> points;
    PathType pathType = PathType::Linear;
    bool worldSpace = false;

    static TweenPath& Begin(SceneObject& object, float duration, std::vector<glm::vec3> points,
                            PathType type = PathType::Linear, bool worldSpace = false);

    /// The point at eased progress t (0 = first point, 1 = last).
    glm::vec3 Evaluate(float t) const;

protected:
    void OnUpdate(float e) override;
};

}  // namespace Engine::UI
