/*
 * Answers the menu's pointer queries from the current frame's touch list, looking at finger 0
 * alone. Each query finds the touch afresh; what links a press to its release is keepDownTime,
 * written by GetButtonDown and read by isQuickDownUp. GetButtonDown therefore has to be called in
 * the frame of the press, or the quick test measures from an older one.
 */
#include "controls3d/MenuTouch.h"

#include "engine/core/Time.h"
#include "engine/gfx/Input.h"

namespace Game {
namespace {

/// The primary pointer of this frame: finger 0 (the mouse is finger 0), or nothing.
const Engine::Touch* Primary() {
    for (const Engine::Touch& t : Engine::Input::touches())
        if (t.fingerId == 0) return &t;
    return nullptr;
}

bool Released(const Engine::Touch* t) {
    return t && (t->phase == Engine::TouchPhase::Ended || t->phase == Engine::TouchPhase::Canceled);
}

}  // namespace

bool MenuTouch::GetButton() {
    const Engine::Touch* t = Primary();
    return t && !Released(t);
}

bool MenuTouch::GetButtonDown() {
    const Engine::Touch* t = Primary();
    if (!t || t->phase != Engine::TouchPhase::Began) return false;
    keepDownTime = static_cast<float>(Engine::Time::time());
    return true;
}

bool MenuTouch::GetButtonUp() {
    return Released(Primary());
}

glm::vec3 MenuTouch::GetScreenPoint() {
    const Engine::Touch* t = Primary();
    // Without a touch the inherited mouseScreenOldPosition is returned, so callers still get a
    // point.
    return t ? glm::vec3(t->position, 0.f) : mouseScreenOldPosition;
}

glm::vec3 MenuTouch::GetPosition() {
    const Engine::Camera* camera = guiCamera.Get();
    if (!camera) return glm::vec3(0.f);
    const glm::vec3 screen = GetScreenPoint();
    return camera->ScreenPointToRay({screen.x, screen.y}).origin;
}

bool MenuTouch::isQuickDownUp() {
    return GetButtonUp() && static_cast<float>(Engine::Time::time()) - keepDownTime < 0.3f;
}

}  // namespace Game
