#pragma once
// CueForce: glues a linear control to a cue value. The instance the controller data holds as
// `cueVerticalControll` is the cue's elevation: its value is the pitch in degrees, within the
// control's range [minValue, maxValue]. Main thread.
#include "engine/core/Component.h"

namespace Game {

class CueController;

class CueForce : public Engine::Component {
public:
    float cueForceValue = 7.5f;
    float minValue = 7.5f;  ///< the control's range (its slider's)
    float maxValue = 25.f;
    float startValue = 1.f;
    CueController* cueController = nullptr;
    /// The touch-screen power control variant (removed on devices without a touch screen).
    bool disableIfNotTouchScreen = false;

    /// The control's slider value moved (or was pressed) to `value`: the pull-back follows for the
    /// power variant (the new value, not the one before the move), then the value itself.
    void MoveForceSlider(float value);
    /// The strike test's reset after a stroke too weak to play; the control keeps its value.
    void Resset() {}
    /// Back to the bottom of the range (the table came to rest).
    void ResetToMinimum() { cueForceValue = minValue; }

    void Awake() override;
};

}  // namespace Game
