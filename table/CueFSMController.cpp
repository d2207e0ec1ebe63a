/*
 * Runs InMove each frame before reading allIsSleeping, which gates OnControlCue; games against the
 * AI or in hotseat have no remote table to wait for, so networkAllIsSleeping is forced true.
 */
#include "table/CueFSMController.h"

#include "controls3d/MenuControllerGenerator.h"
#include "table/CueController.h"
#include "table/CueControllerData.h"

namespace Game {

void CueFSMController::Update() {
    MenuController* menu = MenuControllerGenerator::controller();
    if (!menu || !cueController || !cueController->cueControllerData) return;
    CueControllerData* d = cueController->cueControllerData;
    if (menu->playWithAI || menu->hotseat) d->networkAllIsSleeping = true;
    cueController->InMove();
    if (d->allIsSleeping) cueController->OnControlCue();
}

}  // namespace Game
