/*
 * Drives a handle along one axis and turns its local coordinate into a value. Awake wires the
 * button so that a press reaches OnDown, which sets canMove; Update then calls Move while the
 * pointer moves, until a release clears canMove. Move is the one place where the handle is clamped
 * and listeners hear of the value. CheckOrient has to run before Move relies on moveTo and
 * localMoveOrient.
 */
#include "controls3d/MySlider.h"

#include "controls3d/Button.h"
#include "controls3d/ControlText.h"
#include "controls3d/Menu.h"
#include "controls3d/MenuControllerLink.h"
#include "engine/platform/Preferences.h"

namespace Game {

const Engine::MethodTable& MySlider::Methods() const {
    // The button's messenger names its target by string, so this entry must match the "OnDown"
    // given in Awake.
    static const Engine::MethodTable table = Engine::MethodTableBuilder<MySlider>(Component::Methods())
                                                 .Method("OnDown", &MySlider::OnDown)
                                                 .Build();
    return table;
}

Engine::Transform* MySlider::Handle() const {
    Engine::SceneObject* handle = slideObject.Get();
    return handle ? &handle->transform() : nullptr;
}

void MySlider::Awake() {
    // The key is taken once, here; the restore below and the save in Update both build on it.
    PlayerPrefsId = ControlText::PrefsKey(transform().position());
    if (Engine::Transform* handle = Handle()) startPosition = handle->localPosition();
    if (moveClip) {
        moveSound = &sceneObject().AddComponent<Engine::AudioSource>();
        moveSound->SetClip(moveClip);
    }
    if (Button* btn = button.Get()) {
        btn->SendTime = 0.1f;
        btn->isFlipFlop = false;
        btn->Messengers = {Button::MessengerObjects(this, "OnDown", ButtonOption::Down, false)};
    }
    if (moveSound) {
        moveSound->SetPlayOnAwake(false);
        moveSound->Stop();
        moveSound->SetLoop(false);
    }
    CalculateAB();
    Value = a * ValueMove + b;
    const MenuControllerFields* controller = MenuControllerLink::controller();
    // Without a controller, or on a first start, the handle keeps its scene position: nothing is
    // restored and no MoveSlider is raised.
    if (!controller || controller->IsFirstTimeStarted) return;
    CheckOrient();
    if (sendOnStart) {
        if (Engine::Transform* handle = Handle())
            handle->SetLocalPosition({Engine::Preferences::GetFloat(PlayerPrefsId + "_X", 0.f),
                                      Engine::Preferences::GetFloat(PlayerPrefsId + "_Y", 0.f),
                                      Engine::Preferences::GetFloat(PlayerPrefsId + "_Z", 0.f)});
    }
    // Brings the restored position into bounds, derives Value from it and tells listeners.
    Move();
}

// Solves the line through (minMove, minValue) and (maxMove, maxValue). Values 0..10 over moves
// -1..1 give a = 10 / 2 = 5 and b = (1 * 0 + 1 * 10) / 2 = 5, so move -1 yields 0 and move 1
// yields 10. Equal move bounds would divide by zero, hence the zero line.
void MySlider::CalculateAB() {
    if (minMove != maxMove) {
        a = (maxValue - minValue) / (maxMove - minMove);
        b = (maxMove * minValue - minMove * maxValue) / (maxMove - minMove);
    } else {
        a = b = 0.f;
    }
}

void MySlider::CheckOrient() {
    switch (orient) {
        case Orient::right:
            moveTo = transform().right();
            localMoveOrient = {1.f, 0.f, 0.f};
            break;
        case Orient::up:
            moveTo = transform().up();
            localMoveOrient = {0.f, 1.f, 0.f};
            break;
        case Orient::forward:
            moveTo = transform().forward();
            localMoveOrient = {0.f, 0.f, 1.f};
            break;
    }
}

void MySlider::OnDown(Button* btn) {
    CheckSlider.Invoke(*this);
    // The slider may have turned since the last press, so the world axis is refreshed before the
    // jump uses it.
    CheckOrient();
    canMove = true;
    if (Button* own = button.Get()) own->SendTime = 0.f;
    Engine::Transform* handle = Handle();
    if (!handle || !btn) return;
    const glm::vec3 d = btn->hit.point - handle->position();
    const float length = glm::length(d);
    handle->SetPosition(handle->position() + moveTo * (glm::dot(d, moveTo) >= 0.f ? length : -length));
}

void MySlider::Move() {
    Engine::Transform* handle = Handle();
    if (!handle) return;
    if (Menu* m = menu.Get())
        handle->SetPosition(handle->position() + m->GetMouseLocalSpeed(handle->position(), moveTo));
    CalculateAB();
    // The dot product with a unit axis picks out one local coordinate.
    ValueMove = glm::dot(handle->localPosition(), localMoveOrient);
    Value = a * ValueMove + b;
    // Writing bound times axis also zeroes the handle's other two local coordinates. Value is set
    // to the exact limit, free of rounding from a and b.
    if (ValueMove < minMove) {
        handle->SetLocalPosition(minMove * localMoveOrient);
        ValueMove = minMove;
        Value = minValue;
    } else if (ValueMove > maxMove) {
        handle->SetLocalPosition(maxMove * localMoveOrient);
        ValueMove = maxMove;
        Value = maxValue;
    }
    // The sound starts only on a changed value and is not restarted while it plays. Its volume is
    // the share of the range: 5 in 0..10 gives 0.5.
    if (moveSound && Value != curentValue) {
        curentValue = Value;
        if (keepWithAudio)
            moveSound->SetVolume(maxValue != minValue ? (Value - minValue) / (maxValue - minValue) : 0.f);
        if (!moveSound->isPlaying()) moveSound->Play();
    }
    // Raised even if clamping left Value as it was.
    MoveSlider.Invoke(*this);
}

void MySlider::Update() {
    Menu* m = menu.Get();
    if (!m) return;
    // Moving comes before the release check, so the last movement of a drag is part of what gets
    // saved.
    if (canMove && m->mouseIsMove) Move();
    if (m->GetButtonUp()) {
        canMove = false;
        if (sendOnStart) {
            Engine::Preferences::SetFloat(PlayerPrefsId, ValueMove);
            if (Engine::Transform* handle = Handle()) {
                const glm::vec3 p = handle->localPosition();
                Engine::Preferences::SetFloat(PlayerPrefsId + "_X", p.x);
                Engine::Preferences::SetFloat(PlayerPrefsId + "_Y", p.y);
                Engine::Preferences::SetFloat(PlayerPrefsId + "_Z", p.z);
            }
        }
    }
}

// Moves the handle alone; Value and ValueMove keep their numbers until the next Move.
void MySlider::Resset() {
    if (Engine::Transform* handle = Handle()) handle->SetLocalPosition(startPosition);
}

void MySlider::OnMoveSliderEvent() {
    MoveSlider.Invoke(*this);
}

}  // namespace Game
