/*
 * Switches splash and loader camera as a pair, with isDone kept opposite; a missing one is
 * skipped.
 */
#include "controls3d/Preloader.h"

#include "controls3d/MenuControllerLink.h"

namespace Game {

void Preloader::SetState(bool state) {
    isDone = !state;
    if (splash) splash->SetEnabled(state);
    if (controller && controller->loaderCamera) controller->loaderCamera->SetEnabled(state);
}

void Preloader::UpdateLoader(float) {}

}  // namespace Game
