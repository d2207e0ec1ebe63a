/*
 * Turns the pointer's state into press, release and hold notices for pads and buttons. A dispatch
 * casts a ray through the GUI camera, offers the hit to the pads first and then walks the
 * candidate buttons until one takes it. FindCollider leaves the hit in curentHit, from where it
 * reaches the receivers. The enabled menus are also listed together, so TakesPointer can tell
 * whether one of them claims the pointer.
 */
#include "controls3d/Menu.h"

#include <algorithm>
#include <cmath>

#include "controls3d/Button.h"
#include "controls3d/CircularSlider.h"
#include "controls3d/MenuControllerLink.h"
#include "controls3d/MenuEnum.h"
#include "controls3d/MySlider.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace Game {
namespace {

/// The enabled dispatchers of every scene, main thread only.
std::vector<Menu*>& LiveMenus() {
    static std::vector<Menu*> menus;
    return menus;
}

}  // namespace

void Menu::OnEnable() {
    LiveMenus().push_back(this);
}

void Menu::OnDisable() {
    std::erase(LiveMenus(), this);
    // A disabled menu may miss the release that would clear this, and TakesPointer should not find
    // an old claim when it is enabled again.
    m_PointerTaken = false;
}

bool Menu::TakesPointer(const glm::vec2& screenPoint) {
    for (Menu* m : LiveMenus()) {
        // A press that began on a control keeps the pointer claimed after it slides off, until the
        // release.
        if (m->m_PointerTaken) return true;
        const auto hit = m->RaycastAt({screenPoint, 0.f});
        if (hit && !m->wall.Is(hit->collider) && m->IsControl(hit->collider)) return true;
    }
    return false;
}

void Menu::Update() {
    if (const MenuControllerFields* controller = MenuControllerLink::controller();
        controller && controller->isPaused)
        return;
    if (GetButtonDown()) {
        PressDispatch();
        // Seeding the old positions here makes a hold in the same frame start from the press
        // point, not from where the last hold ended.
        mouseScreenOldPosition = GetScreenPoint();
        mouseOldPosition = GetPosition();
    }
    if (GetButtonUp()) {
        ReleaseDispatch();
        m_PointerTaken = false;
        mouseIsMove = false;
    }
    if (GetButton()) {
        HoldDispatch();
        mousePosition = GetPosition();
        mouseSpeed = mousePosition - mouseOldPosition;
        mouseOldPosition = mousePosition;
        const glm::vec3 screen = GetScreenPoint();
        mouseScreenSpeed = screen - mouseScreenOldPosition;
        mouseScreenOldPosition = screen;
        // The dot product is the squared movement, so the threshold is a length of 0.00001.
        mouseIsMove = glm::dot(mouseSpeed, mouseSpeed) >= 1e-10f;
    } else {
        mouseIsMove = false;
    }
}

std::optional<Engine::RaycastHit> Menu::RaycastAt(const glm::vec3& screen) {
    Engine::Camera* camera = guiCamera.Get();
    auto* world = sceneObject().engine().GetModule<Engine::PhysicsWorld>();
    if (!camera || !world) return std::nullopt;
    const Engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
    // The camera's own far plane and culling mask limit the ray, so colliders on layers it does
    // not draw are passed over.
    auto hit = world->Raycast(ray, camera->farClipPlane(), camera->cullingMask());
    if (!hit || !hit->collider) return std::nullopt;
    return hit;
}

// On a miss curentHit keeps the previous hit, so callers must test the returned collider first.
Engine::Collider* Menu::FindCollider() {
    const auto hit = RaycastAt(GetScreenPoint());
    if (!hit) return nullptr;
    curentHit = *hit;
    return hit->collider;
}

bool Menu::IsControl(const Engine::Collider* collider) {
    if (!collider) return false;
    for (const auto& pad : circularSliders)
        if (pad && collider == pad->sceneObject().GetComponent<Engine::Collider>()) return true;
    for (Button* b : Candidates())
        if (IsHit(*b, collider)) return true;
    return false;
}

// Returns the shared m_Candidates, which the next call refills; a loop over it must not trigger
// another call and then continue. The order is also the priority: plain buttons, slider buttons,
// then list heads and the items of open lists.
const std::vector<Button*>& Menu::Candidates() {
    std::vector<Button*>& out = m_Candidates;
    out.clear();
    for (const auto& b : buttons)
        if (b) out.push_back(b.Get());
    for (const auto& s : sliders)
        if (s && s->button) out.push_back(s->button.Get());
    for (const auto& e : enums) {
        if (!e) continue;
        if (e->enumButton) out.push_back(e->enumButton.Get());
        if (!e->isOpened) continue;
        for (const auto& item : e->buttons)
            if (item) out.push_back(item.Get());
    }
    return out;
}

// A collider on a descendant object counts as the button's own while that object is active.
bool Menu::IsHit(const Button& button, const Engine::Collider* collider) {
    if (!collider) return false;
    const Engine::SceneObject& owner = collider->sceneObject();
    return &owner == &button.sceneObject() ||
           (owner.IsChildOf(button.sceneObject()) && owner.activeInHierarchy());
}

void Menu::PressDispatch() {
    Engine::Collider* collider = FindCollider();
    curentCollider = collider;
    if (!collider || wall.Is(collider)) return;
    // Claimed for a control even if no handler then takes the press.
    m_PointerTaken = IsControl(collider);
    for (const auto& pad : circularSliders)
        if (pad && pad->OnButtonDown(curentHit)) return;
    DeliverEdge(collider, &Button::HasButtonDown, &Button::OnButtonDown);
}

void Menu::ReleaseDispatch() {
    Engine::Collider* collider = FindCollider();
    curentCollider = collider;
    // Started before the early returns, so a release over nothing still resets the buttons.
    StartCoroutine(ResetAtEndOfFrame());
    // A held pad is released by every release, also one that reaches no control: otherwise it would
    // stay selected and keep taking every later hold (and with it the cue's aim).
    for (const auto& pad : circularSliders)
        if (pad && pad->OnButtonUp()) return;
    if (!collider || wall.Is(collider)) return;
    DeliverEdge(collider, &Button::HasButtonUp, &Button::OnButtonUp);
}

void Menu::DeliverEdge(const Engine::Collider* collider, bool (Button::*has)() const,
                       void (Button::*notice)()) {
    // A click handler makes a button a candidate even while its component is disabled.
    for (Button* b : Candidates()) {
        const bool handles = (b->*has)();
        if (!((b->enabled() && handles) || b->HasButtonClick()) || !IsHit(*b, collider)) continue;
        b->hit = curentHit;
        if (handles) (b->*notice)();
        // Runs on both edges: the press marks the button down and the release completes the click.
        if (b->HasButtonClick()) b->OnButtonClick();
        return;
    }
}

void Menu::HoldDispatch() {
    Engine::Collider* collider = FindCollider();
    curentCollider = collider;
    if (!collider || wall.Is(collider)) return;
    for (const auto& pad : circularSliders)
        if (pad && pad->OnButton(curentHit)) return;
    Button* chosen = nullptr;
    for (Button* b : Candidates()) {
        if (b->enabled() && IsHit(*b, collider)) {
            chosen = b;
            break;
        }
        if (!b->isFlipFlop) b->state = false;
    }
    if (!chosen) return;
    chosen->hit = curentHit;
    if (chosen->HasButtonPressed()) chosen->OnButtonPressed();
    // A flip-flop is left out here and in the loop above because its state is the lasting on/off
    // value, not a pressed look.
    if (!chosen->isFlipFlop) chosen->state = true;
}

Engine::Routine Menu::ResetAtEndOfFrame() {
    // Resset clears isDown, so it has to wait until this frame's release has been dispatched.
    co_await Engine::WaitForEndOfFrame{};
    for (const auto& b : buttons)
        if (b) b->Resset();
    for (const auto& s : sliders)
        if (s && s->button) s->button->Resset();
    for (const auto& e : enums) {
        if (!e) continue;
        if (e->enumButton) e->enumButton->Resset();
        if (!e->isOpened) continue;
        for (const auto& item : e->buttons)
            if (item) item->Resset();
    }
}

glm::vec3 Menu::GetMouseLocalSpeed(const glm::vec3& position, const glm::vec3& direction) const {
    const Engine::Camera* camera = guiCamera.Get();
    if (!camera) return glm::vec3(0.f);
    glm::vec3 s = mouseSpeed;
    if (!camera->orthographic())
        s *= glm::length(camera->transform().position() - position) / camera->nearClipPlane();
    auto normalised = [](const glm::vec3& v) {
        const float length = glm::length(v);
        return length > 1e-5f ? v / length : glm::vec3(0.f);
    };
    const glm::vec3 dir = normalised(direction);
    const float c = glm::dot(normalised(s), dir);
    // Dividing by the cosine restores the full length along dir: s = (3, 4, 0) on the x axis gives
    // 3 / 0.6 = 5. The floor of 0.01 lets movement at nearly right angles fade to zero instead of
    // dividing by zero.
    return dir * glm::dot(s, dir) / std::max(std::abs(c), 0.01f);
}

// The first match wins when names repeat; no match logs a warning and returns null.
Button* Menu::button(std::string_view name) const {
    for (const auto& b : buttons)
        if (b && b->ButtonName == name) return b.Get();
    Engine::Log::Warning("there is no button named " + std::string(name));
    return nullptr;
}

}  // namespace Game
