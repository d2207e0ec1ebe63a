#include "table/CueForce.h"

#include "controls3d/MenuControllerGenerator.h"
#include "engine/core/SceneObject.h"
#include "table/CueController.h"
#include "table/CueControllerData.h"

namespace Game {

void CueForce::Awake() {
    MenuController* c = MenuControllerGenerator::controller();
    if (!c) return;
    if (disableIfNotTouchScreen && !c->isTouchScreen && sceneObject().parent())
        sceneObject().parent()->SetActive(false);
}

void CueForce::MoveForceSlider(float value) {
    CueControllerData* data = cueController ? cueController->cueControllerData : nullptr;
    if (!data || !data->allIsSleeping) return;
    if (disableIfNotTouchScreen) {
        if (MenuController* c = MenuControllerGenerator::controller()) c->canRotateCue = false;
        data->inTouchForceSlider = true;
        data->cueForceisActive = true;
        data->cueDisplacement = data->cueMaxDisplacement * value;
    }
    cueForceValue = value;
}

}  // namespace Game
