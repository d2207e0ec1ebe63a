#pragma once
// CueForce: glues a linear slider to a cue value. The instance the controller data holds as
// `cueVerticalControll` is the cue's elevation: its value is the pitch in degrees, within the
// control's range [minValue, maxValue] (its slider's, once it has one). The control's own object is
// its value bar: it is scaled along x to the value's share of maxValue. Main thread.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/gfx/MeshRenderer.h"

namespace Game {

class CueControllerData;
class MySlider;
class SliderSprite;

class CueForce : public Engine::Component {
public:
    Engine::Ref<SliderSprite> slider;              ///< the control's slider; subscribed at wake
    Engine::Ref<Engine::MeshRenderer> meshRender;  ///< the value bar's renderer
    float cueForceValue = 7.5f;
    float minValue = 7.5f;  ///< the control's range; taken from the slider at wake
    float maxValue = 25.f;
    float startValue = 1.f;
    /// The cue rig's record, which the controller (added when a game starts) works on.
    Engine::Ref<CueControllerData> cueControllerData;
    /// The touch-screen power control variant (removed on devices without a touch screen).
    bool disableIfNotTouchScreen = true;

    /// The slider moved (or was pressed) while the balls rest: the pull-back follows for the power
    /// variant (the new value, not the one before the move), then the value and the bar.
    void MoveForceSlider(MySlider& moved);
    /// The strike test's reset after a stroke too weak to play; the control keeps its value.
    void Resset() {}
    /// Back to the bottom of the range (the table came to rest): the value, the slider and its handle.
    void ResetToMinimum();
    /// At the end of the frame: the slider back at its start (value and handle) and the bar drawn for
    /// it; cueForceValue keeps its value. A routine ("WaitAndRessetValue") that no flow starts.
    Engine::Routine WaitAndRessetValue();

    void Awake() override;
    void Start() override;
    const Engine::MethodTable& Methods() const override;

private:
    /// The bar filled to `value`'s share of maxValue.
    void DrawBar(float value);
};

}  // namespace Game
