/*
 * Turns slider movement into a cue value, a pull-back and a bar. Awake takes the range from the
 * slider and subscribes MoveForceSlider; Start then sends the start value through that same
 * handler, as later moves do. The slider, the data and the menu controller are each tested before
 * use, so a control lacking one does less instead of failing.
 */
#include "table/CueForce.h"

#include "controls3d/MenuControllerGenerator.h"
#include "controls3d/SliderSprite.h"
#include "engine/core/SceneObject.h"
#include "table/CueControllerData.h"

namespace Game {

void CueForce::Awake() {
    MenuController* c = MenuControllerGenerator::controller();
    if (!c) return;
    // Returns before subscribing, so without a touch screen this variant never hears its slider.
    if (disableIfNotTouchScreen && !c->isTouchScreen) {
        if (Engine::SceneObject* parent = sceneObject().parent()) parent->SetActive(false);
        return;
    }
    SliderSprite* s = slider.Get();
    if (!s) return;
    minValue = s->minValue;
    maxValue = s->maxValue;
    auto handler = Delegate<void(MySlider&)>::Bind(this, &CueForce::MoveForceSlider);
    s->MoveSlider += handler;
    s->CheckSlider += handler;
}

void CueForce::Start() {
    if (!MenuControllerGenerator::controller()) return;
    SliderSprite* s = slider.Get();
    if (!s) return;
    s->Value = startValue;
    MoveForceSlider(*s);
    // Must follow the call above, which raises both flags in the touch variant although nobody is
    // touching the slider yet.
    if (CueControllerData* data = cueControllerData.Get())
        data->inTouchForceSlider = data->cueForceisActive = false;
}

void CueForce::MoveForceSlider(MySlider& moved) {
    CueControllerData* data = cueControllerData.Get();
    // While balls roll a move changes neither the value, the bar nor the pull-back.
    if (!data || !data->allIsSleeping) return;
    const float value = moved.Value;
    if (disableIfNotTouchScreen) {
        if (MenuController* c = MenuControllerGenerator::controller()) c->canRotateCue = false;
        data->inTouchForceSlider = true;
        data->cueForceisActive = true;
        data->cueDisplacement = data->cueMaxDisplacement * value;
    }
    cueForceValue = value;
    DrawBar(value);
}

void CueForce::ResetToMinimum() {
    cueForceValue = minValue;
    if (SliderSprite* s = slider.Get()) {
        s->Resset();
        s->Value = minValue;
    }
    DrawBar(minValue);
}

const Engine::MethodTable& CueForce::Methods() const {
    static const Engine::MethodTable table = Engine::MethodTableBuilder<CueForce>(Component::Methods())
                                                 .Routine("WaitAndRessetValue", &CueForce::WaitAndRessetValue)
                                                 .Build();
    return table;
}

Engine::Routine CueForce::WaitAndRessetValue() {
    co_await Engine::WaitForEndOfFrame{};
    SliderSprite* s = slider.Get();
    if (!s) co_return;
    s->Value = startValue;
    s->Resset();
    DrawBar(s->Value);
}

void CueForce::DrawBar(float value) {
    // The share is of maxValue, not of the range: 7.5 of 25 draws 0.3, so the bar is not empty at
    // the minimum. A maxValue of 0 gives 0 instead of a division by zero.
    const float share = maxValue != 0.f ? value / maxValue : 0.f;
    transform().SetLocalScale({share, 1.f, 1.f});
    // The texture is tiled by the same share, so it is cut off with the bar and not squeezed. The
    // material is shared, so its other users change too.
    if (Engine::MeshRenderer* bar = meshRender.Get(); bar && bar->sharedMaterial())
        bar->sharedMaterial()->mainTextureScale = {1.f, share};
}

}  // namespace Game
