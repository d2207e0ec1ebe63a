/*
 * Runs the base slider first, then adjusts handle visibility and the snap back from the state the
 * base leaves.
 */
#include "controls3d/SliderSprite.h"

#include "controls3d/Menu.h"
#include "engine/gfx/MeshRenderer.h"

namespace Game {

void SliderSprite::ShowHandle(bool shown) {
    if (Engine::SceneObject* handle = slideObject.Get())
        if (auto* renderer = handle->GetComponent<Engine::MeshRenderer>()) renderer->SetEnabled(shown);
}

void SliderSprite::Awake() {
    MySlider::Awake();
    // Read after the base wake, so a restored position counts as the start.
    if (Engine::SceneObject* handle = slideObject.Get()) strPosition = handle->transform().localPosition();
    if (hideSliderObjectThenUp) ShowHandle(canMove);
}

void SliderSprite::Update() {
    MySlider::Update();
    if (hideSliderObjectThenUp) ShowHandle(canMove);
    Menu* m = menu.Get();
    // The base has already saved the dragged position; the snap back changes handle and Value
    // without raising MoveSlider.
    if (m && m->GetButtonUp() && ressetValue) {
        if (Engine::SceneObject* handle = slideObject.Get())
            handle->transform().SetLocalPosition(strPosition);
        Value = valueToResset;
    }
}

}  // namespace Game
