/*
 * Turns the engine's list of touches into begin, stay and end callbacks for a single finger. Each
 * frame the followed finger is looked up again by its id and its positions are moved on; when none
 * is followed, touches that begin this frame are tested against the UI and the range. Begin and
 * stay are reported after that update, while the end is reported from within it, so an old touch's
 * end comes before a new touch's begin in the same frame. The range applies to picking up only: a
 * followed finger may leave it.
 */
#include "framework/Touch/TouchDetector.h"

#include <algorithm>
#include <limits>
#include <span>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gfx/Screen.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIWidget.h"

namespace Game {

Engine::UI::UICamera* TouchDetector::CurrentUICamera() {
    return Engine::UI::UICamera::main();
}

void TouchDetector::Update() {
    UpdateTouch(Engine::Time::deltaTime());
    CallTouchBegin_or_Stay();
}

void TouchDetector::OnDisable() {
    ResetData();
    m_HasTouched = false;
}

void TouchDetector::OnDestroy() {
    onTouchBegin = nullptr;
    onTouchStay = nullptr;
    onTouchEnd = nullptr;
}

void TouchDetector::UpdateTouch(float /*deltaTime*/) {
    if (m_HasTouched) {
        // This call also refreshes m_currentTouch, which is where the new position in the else
        // branch comes from.
        if (HasCurrentTouchEnd(m_currentTouch)) {
            // The end report carries the positions of the last frame in which the finger was down.
            CallTouchEnd();
            // Has to come after CallTouchEnd, which reads the positions and needs m_HasTouched
            // still true. The code then goes on to look for a new touch, so one can begin in the
            // frame in which the old one ended.
            ResetData();
            m_HasTouched = false;
            // The end callback may have switched the detector off; a new touch then waits.
            if (!IsAlive() || !isActiveAndEnabled()) return;
        } else {
            m_IsFirstPos = false;
            m_PreviousPos = m_CurrentPos;
            m_CurrentPos = m_currentTouch.position;
            CalculateOffset();
            return;
        }
    }
    Engine::Touch touch;
    if (HasTouchBeginInRange(touch)) {
        m_currentTouch = touch;
        m_HasTouched = true;
        m_IsFirstPos = true;
        m_CurrentPos = touch.position;
        m_PreviousPos = touch.position;
        CalculateOffset();
    } else {
        m_HasTouched = false;
    }
}

void TouchDetector::CallTouchBegin_or_Stay() {
    if ((!onTouchBegin && !onTouchStay) || !m_HasTouched) return;
    TouchInfo info(m_CurrentPos, m_PreviousPos, m_IsFirstPos, m_Offset_Normalized);
    if (m_IsFirstPos) {
        if (onTouchBegin) onTouchBegin(info);
    } else if (onTouchStay) {
        onTouchStay(info);
    }
}

void TouchDetector::CallTouchEnd() {
    if (!onTouchEnd || !m_HasTouched) return;
    // A finger lifted on the frame after its begin had no update in between, so its end report
    // still carries the first-position flag as true.
    onTouchEnd(TouchInfo(m_CurrentPos, m_PreviousPos, m_IsFirstPos, m_Offset_Normalized));
}

bool TouchDetector::GetTouchInfo(TouchInfo& info) const {
    if (!m_HasTouched) {
        info = TouchInfo();
        return false;
    }
    info = TouchInfo(m_CurrentPos, m_PreviousPos, m_IsFirstPos, m_Offset_Normalized);
    return true;
}

bool TouchDetector::HasTouchBeginInRange(Engine::Touch& touch) {
    for (const Engine::Touch& candidate : Engine::Input::touches()) {
        if (candidate.phase == Engine::TouchPhase::Began && IsScreenPointInTouchRange(candidate.position)) {
            touch = candidate;
            return true;
        }
    }
    return false;
}

bool TouchDetector::HasCurrentTouchEnd(Engine::Touch& touch) const {
    const auto& touches = Engine::Input::touches();
    if (touches.empty()) return true;
    bool down = false;
    for (const Engine::Touch& current : touches) {
        // If an id appears more than once in a frame, one entry that is down keeps the finger
        // followed, and touch ends up holding the last match. A finger missing from the list
        // counts as lifted.
        if (current.fingerId != touch.fingerId) continue;
        touch = current;
        if (IsTouchAvailable(current)) down = true;
    }
    return !down;
}

bool TouchDetector::IsTouchAvailable(const Engine::Touch& touch) {
    return touch.phase == Engine::TouchPhase::Began || touch.phase == Engine::TouchPhase::Moved ||
           touch.phase == Engine::TouchPhase::Stationary;
}

bool TouchDetector::IsScreenPointInTouchRange(const glm::vec2& screenPoint) {
    if (ignoredOnUI && IsScreenPointInUI(screenPoint)) return false;
    Engine::UI::UIWidget* widget = touchRangeWidget.Get();
    if (widget == nullptr) return true;
    Engine::SceneObject* parent = widget->sceneObject().parent();
    if (parent == nullptr) return true;
    // The widget's rectangle and the point, both in the parent's space.
    const Engine::Transform& space = parent->transform();
    // Start values that the first corner replaces. The box is axis-aligned in the parent's space,
    // so a widget rotated against its parent can get a larger box around it. Edges count as
    // inside: with corners at -100 and 100 on x, 100 is in and 101 is out.
    glm::vec2 lo(std::numeric_limits<float>::max());
    glm::vec2 hi(std::numeric_limits<float>::lowest());
    for (const glm::vec3& corner : widget->worldCorners()) {
        glm::vec3 local = space.InverseTransformPoint(corner);
        lo = glm::min(lo, glm::vec2(local));
        hi = glm::max(hi, glm::vec2(local));
    }
    glm::vec2 point(space.InverseTransformPoint(ScreenToUIWorldPoint(screenPoint)));
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y;
}

bool TouchDetector::IsScreenPointInUI(const glm::vec2& screenPoint) {
    Engine::UI::UICamera* camera = CurrentUICamera();
    if (camera == nullptr) return false;
    const std::vector<Engine::UI::UIHit> hits = camera->Raycast(screenPoint, Engine::UI::UICamera::kMaxHits);
    if (hits.empty()) return false;
    // One hit that is not excluded is enough to count as UI; the point is free only when all hits
    // are excluded. A list that is set but empty excludes nothing.
    if (excludeColliders) {
        for (const Engine::UI::UIHit& hit : hits) {
            Engine::UI::UIBoxCollider* collider = hit.collider;
            bool excluded = std::any_of(excludeColliders->begin(), excludeColliders->end(),
                                        [collider](const auto& c) { return c.Get() == collider; });
            if (excluded) continue;
            std::string list = "[";
            for (const auto& c : *excludeColliders) {
                if (list.size() > 1) list += ", ";
                list += c ? c->name() : "null";
            }
            list += "]";
            Engine::Log::Info("excludeColliders2 :" + list + "this.m_uiRaycastResults[i].collider:" +
                              (collider ? collider->name() : std::string("null")));
            return true;
        }
        return false;
    }
    Engine::Log::Info("excludeColliders :");
    return true;
}

void TouchDetector::CalculateOffset() {
    glm::vec2 offset(0.f);
    if (Engine::UI::UIWidget* widget = touchRangeWidget.Get()) {
        glm::vec2 centre(UIWorldToScreenPoint(widget->transform().position()));
        glm::vec2 half(widget->width() * 0.5f, widget->height() * 0.5f);
        if (half.x > 0.f) offset.x = (m_CurrentPos.x - centre.x) / half.x;
        if (half.y > 0.f) offset.y = (m_CurrentPos.y - centre.y) / half.y;
    } else {
        glm::vec2 half(Engine::Screen::width() * 0.5f, Engine::Screen::height() * 0.5f);
        // On a 1920 by 1080 screen half is (960, 540), so a finger at (1440, 540) gives the offset
        // (0.5, 0).
        if (half.x > 0.f) offset.x = (m_CurrentPos.x - half.x) / half.x;
        if (half.y > 0.f) offset.y = (m_CurrentPos.y - half.y) / half.y;
    }
    // A followed finger can move outside the widget, where the ratio passes 1 or -1, hence the
    // clamp.
    m_Offset_Normalized = glm::clamp(offset, glm::vec2(-1.f), glm::vec2(1.f));
}

// m_PreviousPos and m_IsFirstPos are left as they are; picking up the next touch sets both before
// a report reads them.
void TouchDetector::ResetData() {
    m_CurrentPos = glm::vec2(0.f);
    m_Offset_Normalized = glm::vec2(0.f);
}

glm::vec3 TouchDetector::UIWorldToScreenPoint(const glm::vec3& uiWorldPos) const {
    Engine::UI::UICamera* camera = CurrentUICamera();
    return camera ? glm::vec3(camera->UIToScreen(uiWorldPos), 0.f) : glm::vec3(0.f);
}

glm::vec3 TouchDetector::ScreenToUIWorldPoint(const glm::vec2& screenPoint) const {
    Engine::UI::UICamera* camera = CurrentUICamera();
    if (camera == nullptr) return glm::vec3(0.f);
    glm::vec3 world = camera->ScreenToUI(screenPoint);
    world.z = 0.f;
    return world;
}

// Changes only the positions and the offset; m_HasTouched stays as it was, so with no finger
// followed nothing is reported.
void TouchDetector::SetBeginData(const glm::vec2& position) {
    m_CurrentPos = position;
    m_PreviousPos = position;
    CalculateOffset();
}

void TouchDetector::SetMoveData(const glm::vec2& position, float /*deltaTime*/) {
    m_PreviousPos = m_CurrentPos;
    m_CurrentPos = position;
    CalculateOffset();
}

}  // namespace Game
