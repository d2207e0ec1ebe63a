/*
 * Computes easing curves in closed form: Evaluate clamps the progress, then picks a formula by
 * curve. The bounce curves share one helper, the In version being the Out version mirrored in time
 * and value.
 */
#include "engine/ui/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::UI {
namespace {
constexpr float kBack = 1.70158f;  // the customary overshoot: about 10% past the end

// Four parabolas of equal steepness, each shifted and lifted so that neighbours meet at 1. At t =
// 0.5 the second applies: t becomes about -0.0455, and 7.5625 * 0.00207 + 0.75 gives about 0.766.
float OutBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    const float pi = std::numbers::pi_v<float>;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.f - std::cos(t * pi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * pi * 0.5f);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1.f) * 0.5f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.f - (1.f - t) * (1.f - t);
        case Ease::InOutQuad:
            // The halves meet at 0.5. At t = 0.75 the second gives 1 - 0.5 * 0.5 * 0.5 = 0.875.
            return t < 0.5f ? 2.f * t * t : 1.f - std::pow(-2.f * t + 2.f, 2.f) * 0.5f;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.f - std::pow(1.f - t, 3.f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.f * t * t * t : 1.f - std::pow(-2.f * t + 2.f, 3.f) * 0.5f;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1.f - std::pow(1.f - t, 4.f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8.f * t * t * t * t : 1.f - std::pow(-2.f * t + 2.f, 4.f) * 0.5f;
        case Ease::InBack:
            // The square term outweighs the cube early on, so the value dips below 0: about -0.088
            // at t = 0.5.
            return (kBack + 1.f) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1.f;
            return 1.f + (kBack + 1.f) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            const float c = kBack * 1.525f;
            return t < 0.5f ? (std::pow(2.f * t, 2.f) * ((c + 1.f) * 2.f * t - c)) * 0.5f
                            : (std::pow(2.f * t - 2.f, 2.f) * ((c + 1.f) * (t * 2.f - 2.f) + c) + 2.f) * 0.5f;
        }
        case Ease::InElastic:
            // The ends are returned exactly, since the power of two does not reach 0: at t = 0 the
            // formula would give about -0.0005.
            if (t == 0.f || t == 1.f) return t;
            return -std::pow(2.f, 10.f * t - 10.f) * std::sin((t * 10.f - 10.75f) * (2.f * pi / 3.f));
        case Ease::OutElastic:
            if (t == 0.f || t == 1.f) return t;
            return std::pow(2.f, -10.f * t) * std::sin((t * 10.f - 0.75f) * (2.f * pi / 3.f)) + 1.f;
        case Ease::InBounce:
            return 1.f - OutBounce(1.f - t);
        case Ease::OutBounce:
            return OutBounce(t);
    }
    // Reached only by a number cast to Ease that matches no enumerator; it eases linearly.
    return t;
}

}  // namespace Engine::UI
