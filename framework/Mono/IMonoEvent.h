#pragma once
// The ten life-cycle hooks a plain object receives from the scene object it is bound to.
// There is no physics-step hook and no contact hook: bound plain objects never receive them.

namespace Game::Mono {

class IMonoEvent {
public:
    virtual ~IMonoEvent() = default;
    /// Once per binding, inside Bind (never by the engine directly).
    virtual void OnWakeUp() = 0;
    /// Before the bound scene object's first frame (after its next activation when bound inactive).
    virtual void OnFirstFrame() = 0;
    /// Every frame while the bound object is active and the relay enabled.
    virtual void OnFrame() = 0;
    /// Every frame, after all per-frame work of the frame.
    virtual void OnLateFrame() = 0;
    /// When the bound object becomes active, and inside Bind when it already is.
    virtual void OnActivated() = 0;
    /// When the bound object becomes inactive, or is destroyed while active.
    virtual void OnDeactivated() = 0;
    /// When the bound object (or the relay) is destroyed; after OnDeactivated.
    virtual void OnDestroyed() = 0;
    virtual void OnAppFocus(bool focusStatus) = 0;
    virtual void OnAppPause(bool pauseStatus) = 0;
    virtual void OnAppQuit() = 0;
};

}  // namespace Game::Mono
