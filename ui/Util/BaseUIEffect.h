#pragma once
// BaseUIEffect: a particle effect shown inside the interface. It plays, stops, pauses and scales the
// particle effects under its object and, while `checkDisable` is set, stops itself (deactivating its
// object) when its fixed life time is over or, without one, once no particle is left. Main thread;
// the life timer runs on scaled game time.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class ParticleEffect;
}

namespace Game::UI {

class BaseUIEffect : public Engine::Component {
public:
    struct RenderInfo {
        int renderQueue = 10001;
        int sortingOrder = 0;
    };

    /// Apply `renderInfo` to the mesh renderers under the effect.
    bool useRenderInfo = false;
    RenderInfo renderInfo;
    /// Watch the effect every frame and stop it when it is over.
    bool checkDisable = true;
    /// Face the UI camera every late frame.
    bool m_IsBillboard = false;

    /// Once: the "UI" render layer on the whole effect, its particle effects collected with their start
    /// size and speed, and the render info applied when asked. Runs on wake.
    virtual void Init();
    /// Activates the object, restarts the life timer and plays every particle effect not running yet.
    void Play();
    /// Stops and clears every particle effect, deactivates the object and restarts the life timer.
    void Stop();
    /// Freezes every particle effect until the next Play.
    void Pause();
    /// Start sizes and speeds become the ones recorded at Init times `scale`.
    void SetEffScale(float scale);
    /// A fixed life time in seconds; -1 (the default) stops the effect when its particles are gone.
    void SetLifeTimeMax(float time) { m_LifeTimeMax = time; }
    float lifeTimer() const { return m_LifeTimer; }

    void Awake() override { Init(); }
    void Update() override;
    void LateUpdate() override;

protected:
    virtual void CheckDisable(float deltaTime);

private:
    float m_LifeTimeMax = -1.f;
    float m_LifeTimer = 0.f;
    std::vector<Engine::Ref<Engine::ParticleEffect>> m_ParticleSystems;
    std::vector<float> m_PSInitStartSizes, m_PSInitStartSpeeds;
    bool m_IsInit = false;
};

}  // namespace Game::UI
