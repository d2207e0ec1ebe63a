#pragma once
// Menu: the dispatcher of one set of in-scene 3D controls. Once per frame it reads the primary pointer
// (through the pointer source its subclass implements), casts a ray from its GUI camera through the
// pointer and hands press, hold and release to the first control whose collider the ray hits: the
// circular pads first, then the buttons, the sliders' buttons, and each list's head followed by its
// items while it is open. A ray whose first hit is `wall` reaches no control. It also keeps the
// pointer's movement of the frame, which the sliders follow.
//
// The ray is cast into the scene's PhysicsWorld against the camera's culling mask: the controls' colliders
// are static and sit on layers (GUI) that collide with nothing, so the world only answers queries for
// them.
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

namespace Game {

class Button;
class CircularSlider;
class MenuEnum;
class MySlider;

class Menu : public Engine::Component {
public:
    // ---- set in the scene ----
    std::vector<Engine::Ref<Button>> buttons;
    std::vector<Engine::Ref<MySlider>> sliders;
    std::vector<Engine::Ref<MenuEnum>> enums;
    std::vector<Engine::Ref<CircularSlider>> circularSliders;
    Engine::Ref<Engine::Camera> guiCamera;
    Engine::Ref<Engine::Collider> wall;  ///< a ray that hits it first reaches no control

    // ---- kept by the dispatcher ----
    float keepDownTime = 0.f;                             ///< game time of the last press
    glm::vec3 mousePosition{0.f}, mouseOldPosition{0.f};  ///< pointer on the camera's near plane, world
    glm::vec3 mouseSpeed{0.f};                            ///< world movement of this frame
    glm::vec3 mouseScreenOldPosition{0.f}, mouseScreenSpeed{0.f};  ///< pixels
    bool mouseIsMove = false;                                      ///< held and moved in this frame
    Engine::Ref<Engine::Collider> curentCollider;
    Engine::RaycastHit curentHit;

    float KeepDownTime() const { return keepDownTime; }
    const glm::vec3& MouseWorldPosition() const { return mousePosition; }
    const glm::vec3& MouseWorldSpeed() const { return mouseSpeed; }
    const glm::vec3& MouseScreenSpeed() const { return mouseScreenSpeed; }
    bool MouseIsMove() const { return mouseIsMove; }

    // ---- pointer source ----
    virtual bool GetButton() = 0;
    /// True in the frame of a press; also stores the game time in keepDownTime.
    virtual bool GetButtonDown() = 0;
    virtual bool GetButtonUp() = 0;
    /// The point of the camera's near plane under the pointer (world).
    virtual glm::vec3 GetPosition() = 0;
    /// The pointer in screen pixels, z = 0.
    virtual glm::vec3 GetScreenPoint() = 0;
    virtual bool isQuickDownUp() = 0;

    /// The pointer's movement of this frame carried along `direction` at the depth of `position`.
    glm::vec3 GetMouseLocalSpeed(const glm::vec3& position, const glm::vec3& direction) const;
    /// The first button of `buttons` with that name; a warning and nullptr when none has it.
    Button* button(std::string_view name) const;

    /// The in-scene controls own the pointer at this screen point (pixels, origin at the bottom left):
    /// a live dispatcher gave the current press to one of its controls (until the release), or its ray
    /// there first hits one of its controls. Touch aiming on the table ignores such points.
    static bool TakesPointer(const glm::vec2& screenPoint);

    /// Every frame: press, release and hold dispatch, then the pointer record.
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The ray's collider, or nullptr; curentHit keeps its old value on a miss.
    Engine::Collider* FindCollider();
    /// The first hit of the camera's ray through a screen point, if any.
    std::optional<Engine::RaycastHit> RaycastAt(const glm::vec3& screen);
    /// The collider belongs to a pad or to a candidate button (not the wall or a backdrop).
    bool IsControl(const Engine::Collider* collider);
    /// Every button in dispatch order: buttons, slider buttons, list heads and open lists' items.
    const std::vector<Button*>& Candidates();
    static bool IsHit(const Button& button, const Engine::Collider* collider);
    void PressDispatch();
    void ReleaseDispatch();
    /// Press or release: the first candidate hit that (is enabled and has the handler, or has a click
    /// handler) gets the notice, then the click handling.
    void DeliverEdge(const Engine::Collider* collider, bool (Button::*has)() const, void (Button::*notice)());
    void HoldDispatch();
    Engine::Routine ResetAtEndOfFrame();

    std::vector<Button*> m_Candidates;  ///< scratch of Candidates(), kept to avoid allocating per frame
    bool m_PointerTaken = false;        ///< the current press went to a control
};

}  // namespace Game
