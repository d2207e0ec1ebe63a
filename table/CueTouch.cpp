/*
 * Keeps one finger's current and previous screen positions and a moving flag between calls. With
 * no finger down, or several, a call leaves all three as they were.
 */
#include "table/CueTouch.h"

#include "engine/core/SceneObject.h"
#include "engine/gfx/Input.h"
#include "table/CueController.h"

namespace Game {

void CueTouch::Awake() {
    cueController = sceneObject().GetComponent<CueController>();
}

void CueTouch::MyControleCueThenDraw() {
    const auto& touches = Engine::Input::touches();
    if (touches.size() != 1) return;
    const Engine::Touch& t = touches.front();
    const glm::vec3 position(t.position, 0.f);
    switch (t.phase) {
        case Engine::TouchPhase::Began:
            curTouchPos = position;
            break;
        case Engine::TouchPhase::Moved:
        case Engine::TouchPhase::Stationary:
            // Began sets just the current position, so the first move or hold after it pairs with
            // the touch-down point and not with a point of an earlier drag.
            lastTouchPos = curTouchPos;
            curTouchPos = position;
            // More than half a pixel in this frame counts as moving.
            fingerInMove =
                t.phase == Engine::TouchPhase::Moved && glm::dot(t.deltaPosition, t.deltaPosition) > 0.25f;
            break;
        case Engine::TouchPhase::Ended:
        case Engine::TouchPhase::Canceled:
            fingerInMove = false;
            break;
    }
}

}  // namespace Game
