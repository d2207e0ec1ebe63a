#include "guide/StrokeGuides.h"

#include "screens/play/BallArm.h"
#include "screens/play/GamePlayWindowBase.h"

namespace Game::UI::Guide {

void StrokeGuide::StartGuide() {
    if (lesson().autoLookOffAtStart) Table().SetAutoLookAtBall(false);
    BeginDelayShow();
    FixedShotParam();
}

void StrokeGuide::FixedShotParam() {
    const Lesson l = lesson();
    if (!l.spinPoint) return;
    // Enter false: the spin point is set and touches may aim again.
    Table().ControllBallPivot(l.spinPoint->x, l.spinPoint->y, false);
    SetForceFullShot(true);
}

void StrokeGuide::SetForceFullShot(bool on) {
    // Looked up anew each time: the HUD may have been rebuilt meanwhile.
    Screens::GamePlayWindowBase* hud = Table().PlayHud(lesson().versusHud);
    if (Screens::BallArm* arm = hud ? hud->ballArm() : nullptr) arm->forceFullShot = on;
}

void StrokeGuide::OnNotify(GuideNotifyType type, const std::any&, const std::any&) {
    if (type != GuideNotifyType::BallArmRelease) return;
    const Lesson l = lesson();
    Finish();
    if (l.spinPoint) SetForceFullShot(false);
    if (l.autoLookOnAfter) Table().SetAutoLookAtBall(true);
    if (l.lockCueAfter) Table().SetCueControlEnabel(false);
}

}  // namespace Game::UI::Guide
