#pragma once
// SpringPosition: moves its object towards a target position, each millisecond by a fixed fraction
// of the remaining distance, until it is close enough; then it snaps, tells onFinished once and
// disables itself. "Close enough" is a tiny fraction of the squared starting distance.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace Engine::UI {

class SpringPosition : public Component {
public:
    glm::vec3 target{0.f};
    float strength = 10.f;
    bool worldSpace = false;
    bool ignoreTimeScale = false;
    std::function<void(SpringPosition&)> onFinished;
    /// The spring whose onFinished is running.
    static SpringPosition* current;

    static SpringPosition& Begin(SceneObject& object, const glm::vec3& position, float strength);

    void Update() override;

private:
    float m_Threshold = 0.f;
};

}  // namespace Engine::UI
