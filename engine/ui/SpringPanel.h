#pragma once
// SpringPanel: springs a clipping panel to a local position, moving its clip offset back by the same
// amount so that the clipped area stays put on screen while the content moves. Real time.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace Engine::UI {

class SpringPanel : public Component {
public:
    glm::vec3 target{0.f};
    float strength = 10.f;
    /// Called once when the panel arrives; the spring then disables itself.
    std::function<void()> onFinished;

    /// Starts (or retargets) the spring on the panel's object.
    static SpringPanel& Begin(SceneObject& panelObject, const glm::vec3& localPosition, float strength);
    /// Stops the spring on the object, if any, where it is (no arrival callback).
    static void Stop(SceneObject& panelObject);

    void Update() override;
};

}  // namespace Engine::UI
