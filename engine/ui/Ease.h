#pragma once
// Easing curves: map the linear progress t in 0..1 to the eased progress (0 at 0, 1 at 1; back and
// elastic curves overshoot in between).
namespace Engine::UI {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InBounce,
    OutBounce,
};

float Evaluate(Ease ease, float t);

}  // namespace Engine::UI
