#pragma once
// EffectMotion: what makes a table effect read as an effect and not as a ball: its layer turns about
// the up axis and pulses in size and brightness while it is shown. Each showing starts from the same
// phase. Sits on one layer object of an effect; drives the renderer it is given (the layer's quad).
// Main thread, per frame.
#include "engine/core/Component.h"

namespace Engine {
class MeshRenderer;
}

namespace Game {

class EffectMotion : public Engine::Component {
public:
    struct Settings {
        float spinDegreesPerSecond = 0.f;  ///< positive turns anticlockwise seen from above
        float pulseSeconds = 1.f;          ///< one full pulse: up and back down
        float scaleLow = 1.f, scaleHigh = 1.f;
        float alphaLow = 1.f, alphaHigh = 1.f;
    };
    Settings settings;
    Engine::MeshRenderer* renderer = nullptr;

    /// 0 at the start of a pulse, 1 at its peak half a pulse later (a smooth wave).
    float PulseAt(float seconds) const;
    float elapsed() const { return m_Elapsed; }

    void OnEnable() override;
    void Update() override;

private:
    void Apply();
    float m_Elapsed = 0.f;
};

}  // namespace Game
