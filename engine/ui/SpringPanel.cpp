/*
 * Moves a panel towards its target a little each frame, shifts the clip offset to match, and
 * switches itself off on arrival.
 */
#include "engine/ui/SpringPanel.h"

#include "engine/core/Time.h"
#include "engine/ui/UIMath.h"
#include "engine/ui/UIPanel.h"

namespace Engine::UI {

SpringPanel& SpringPanel::Begin(SceneObject& panelObject, const glm::vec3& localPosition, float strength) {
    SpringPanel& sp = panelObject.GetOrAddComponent<SpringPanel>();
    sp.target = localPosition;
    sp.strength = strength;
    // A callback from an earlier run must not fire for the new target, so callers set theirs after
    // Begin.
    sp.onFinished = nullptr;
    sp.SetEnabled(true);
    return sp;
}

void SpringPanel::Stop(SceneObject& panelObject) {
    if (auto* sp = panelObject.GetComponent<SpringPanel>()) sp->SetEnabled(false);
}

void SpringPanel::Update() {
    Transform& t = transform();
    const glm::vec3 before = t.localPosition();
    glm::vec3 after = SpringLerp(before, target, strength, Time::unscaledDeltaTime());
    bool arrived = false;
    // A squared distance: within 0.1 units the panel snaps to the target.
    if (glm::dot(after - target, after - target) < 0.01f) {
        after = target;
        arrived = true;
    }
    t.SetLocalPosition(after);
    if (auto* panel = sceneObject().GetComponent<UIPanel>()) {
        glm::vec3 moved = after - before;
        panel->SetClipOffset(panel->clipOffset() - glm::vec2(moved));
    }
    if (arrived) {
        SetEnabled(false);
        if (onFinished) {
            // Moved out first, because the callback may call Begin and set a new onFinished that
            // clearing afterwards would erase.
            auto fn = std::move(onFinished);
            onFinished = nullptr;
            fn();
        }
    }
}

}  // namespace Engine::UI
