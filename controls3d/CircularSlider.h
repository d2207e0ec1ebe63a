#pragma once
// CircularSlider: a two-axis pad. While it is held its marker follows the pointer inside `radius` (on
// the rim when the pointer leaves it) and every hold frame reports the marker's offset along the pad's
// right and forward axes as displacements in -1..1. Holding it takes the cue's permission to turn
// (canRotateCue); every release gives it back.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/gfx/Camera.h"
#include "engine/physics/RaycastHit.h"
#include "framework/Core/Event.h"

namespace Game {

class Menu;

class CircularSlider : public Engine::Component {
public:
    using OnCircularSlider = Game::Event<CircularSlider&>;
    /// Every hold frame the dispatcher passes to the held pad, after the displacements are updated.
    OnCircularSlider CircularSliderPress;

    Engine::Ref<Menu> menu;                  ///< not read
    Engine::Ref<Engine::SceneObject> touch;  ///< the marker
    float radius = 1.f;                      ///< marker travel, world units
    float displacementX = 0.f, displacementZ = 0.f;
    Engine::Ref<Engine::Camera> cueCamera;  ///< its view direction is removed when the marker goes to the rim
    glm::vec3 strPosition{0.f};             ///< the marker's rest position, world, taken at start
    bool isSelected = false;

    /// A press on the pad's own collider selects it; true when it took the press.
    bool OnButtonDown(const Engine::RaycastHit& hit);
    /// Every release: gives the cue back its turn; a selected pad resets. True when it was selected.
    bool OnButtonUp();
    /// A hold frame: moves the marker and reports. True when the pad is selected.
    bool OnButton(const Engine::RaycastHit& hit);

    void Awake() override;
    void Start() override;

private:
    void ShowMarker(bool shown);
};

}  // namespace Game
