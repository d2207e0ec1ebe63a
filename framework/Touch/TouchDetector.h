#pragma once
// Follows one finger at a time. A touch is picked up only when it begins inside the detector's range
// (the whole screen, or the rectangle of a UI widget) and, with ignoredOnUI, not over the UI; from then
// on that finger is followed until it lifts. Reports: begin (its first frame), stay (every later frame
// while it is down, moved or not) and end. Reads touches only; the engine's mouse-as-touch is a touch.
// Main thread only.
#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Input.h"
#include "framework/Touch/TouchInfo.h"

namespace Engine::UI {
class UIBoxCollider;
class UICamera;
class UIWidget;
}  // namespace Engine::UI

namespace Game {

class TouchDetector : public Engine::Component {
public:
    using TouchDelegate = std::function<void(const TouchInfo&)>;

    /// The range; none means the whole screen.
    Engine::Ref<Engine::UI::UIWidget> touchRangeWidget;
    /// Touches that begin over the UI are not picked up.
    bool ignoredOnUI = true;
    /// UI colliders that do not count as UI for ignoredOnUI; nullopt when not set.
    std::optional<std::vector<Engine::Ref<Engine::UI::UIBoxCollider>>> excludeColliders;

    /// Set by the user directly; cleared when the detector is destroyed.
    TouchDelegate onTouchBegin;
    TouchDelegate onTouchStay;
    TouchDelegate onTouchEnd;

    /// Every frame: UpdateTouch, then CallTouchBegin_or_Stay.
    void Update() override;
    /// Drops the followed touch without an end report.
    void OnDisable() override;
    void OnDestroy() override;

    /// Follows or picks up the finger; reports the end of the followed one.
    void UpdateTouch(float deltaTime);
    void CallTouchBegin_or_Stay();
    void CallTouchEnd();
    /// True and the info while a finger is followed; false and a zero record otherwise.
    bool GetTouchInfo(TouchInfo& info) const;
    /// True when a touch begins in range this frame (the first such in the engine's order).
    bool HasTouchBeginInRange(Engine::Touch& touch);
    /// Refreshes `touch` from this frame's touches; true when that finger is no longer down.
    bool HasCurrentTouchEnd(Engine::Touch& touch) const;
    /// Began, moved and stationary.
    static bool IsTouchAvailable(const Engine::Touch& touch);
    static bool IsTouchBegan(const Engine::Touch& touch) { return touch.phase == Engine::TouchPhase::Began; }
    bool IsScreenPointInTouchRange(const glm::vec2& screenPoint);
    /// True when the UI camera's ray cast at the point (at most 50 hits, topmost first) hits a UI
    /// collider that is not excluded.
    bool IsScreenPointInUI(const glm::vec2& screenPoint);
    void CalculateOffset();
    void ResetData();
    /// Screen point of a UI world position through the UI camera; zero without one.
    glm::vec3 UIWorldToScreenPoint(const glm::vec3& uiWorldPos) const;
    /// UI world position at depth 0 (z set to 0) of a screen point through the UI camera; zero without one.
    glm::vec3 ScreenToUIWorldPoint(const glm::vec2& screenPoint) const;

    // Kept for scene authors; nothing in the game calls them.
    void SetBeginData(const glm::vec2& position);
    void SetBeginData2(const glm::vec2& position) { SetBeginData(position); }
    void SetMoveData(const glm::vec2& position, float deltaTime);
    void SetMoveData2(const glm::vec2& position, float deltaTime) { SetMoveData(position, deltaTime); }
    bool HasTouchBeginInRange2(Engine::Touch&) { return false; }

    bool hasTouched() const { return m_HasTouched; }

private:
    static Engine::UI::UICamera* CurrentUICamera();

    bool m_HasTouched = false;
    Engine::Touch m_currentTouch;
    bool m_IsFirstPos = true;
    glm::vec2 m_PreviousPos{0.f};
    glm::vec2 m_CurrentPos{0.f};
    glm::vec2 m_Offset_Normalized{0.f};
};

}  // namespace Game
