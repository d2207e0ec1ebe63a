#pragma once
// MonoDispatcher: the relay component that BaseMono::Bind adds to a scene object. It passes the engine's
// events to the bound plain object: enable -> OnActivated, first frame -> OnFirstFrame, each frame ->
// OnFrame, late frame -> OnLateFrame, disable -> OnDeactivated, destroy -> OnDestroyed (then the target
// is dropped), application focus/pause/quit. The engine's own wake-up of the relay is not passed on:
// the plain object's OnWakeUp is driven by binding alone. Physics steps and contacts are never relayed.
//
// The link to the target is weak: a target that has been destroyed receives nothing, and a target owned
// through std::shared_ptr is kept alive for the length of each hook (a hook may drop its last owner).
#include <memory>

#include "engine/core/Component.h"

namespace Game {
class BaseMono;
}

namespace Game::Mono {

class MonoDispatcher final : public Engine::Component {
public:
    /// Adds a relay to `go`; nullptr for a missing object.
    static MonoDispatcher* Attach(Engine::SceneObject* go);

    /// Sets the target, runs its OnWakeUp, then its OnActivated when `callEnable`.
    void BindTarget(BaseMono& target, bool callEnable);
    /// Drops the target without running a hook and destroys this relay unless the engine already is.
    void RemoveBindingTarget();
    /// The bound plain object, or nullptr (none, or gone).
    BaseMono* bindingTarget() const;
    bool isDestroyed() const { return m_IsDestroyed; }

    /// Calls by name reach the bound plain object's method table.
    Engine::MethodHost& MethodTarget() override;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    template <class F>
    void Relay(F&& hook);
    void ClearTarget();

    BaseMono* m_Target = nullptr;
    std::shared_ptr<Engine::LifeToken> m_TargetLife;  ///< the target's liveness
    std::weak_ptr<BaseMono> m_TargetOwner;            ///< set when the target is shared-owned
    bool m_IsDestroyed = false;
};

}  // namespace Game::Mono
