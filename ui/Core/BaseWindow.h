#pragma once
// BaseWindow: base of every window. The window manager creates one per window class, binds it to an
// instance of the class's template and drives it through the hooks below:
//   creation:  OnAwake (while binding), OnInitProperty, OnInit, OnInitEnd
//   each show: OnBeforeShow(data), object activated, OnShow(data), [enter animation], OnAfterShow(data)
//   first active frame: colliders registered, OnStart
//   each hide: OnBeforeHide, [exit animation], OnHide, object deactivated, OnAfterHide
//   clicks:    OnClickCollider(object), OnClickBgMask (ignored while locked)
//   top window each frame: OnAndroidBackDown (when the back key went down), OnInputKeyUpdate (not gated
//              by the lock)
//   destroy:   OnDestroyWindow, then the item pools are cleared
// The window is locked from the start of a show or hide until its animation reports its end. An
// animation always reports its end: killed (KillAnimation) or deactivated, the waiting completion runs
// at once, so no window stays locked.
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "ui/Core/BaseUITween.h"
#include "ui/Core/UIWindowContextData.h"
#include "ui/Core/UIWindowProperty.h"

namespace Game::UI {

namespace Core {
class UIPoolSet;
}

using ShowData = std::shared_ptr<UIWindowContextData>;

class BaseWindow : public Core::BaseUITween {
public:
    BaseWindow();
    ~BaseWindow() override;

    int MinPanelDepth() const { return m_MinPanelDepth; }
    void SetMinPanelDepth(int depth) { m_MinPanelDepth = depth; }
    const UIWindowProperty& WindowProperty() const { return m_WindowProperty; }
    bool IsShown() const { return m_IsShown; }
    bool IsLock() const { return m_IsLock; }
    bool HasColliderBg() const { return static_cast<bool>(m_BgMaskObj); }
    Engine::SceneObject* BgMaskObject() const { return m_BgMaskObj.Get(); }

    // ---- steps run by the window manager, in the order they run ----
    void Init();
    void InitEnd();
    void BeforeShow(const ShowData& showData);
    void _Internal_OnShow(const ShowData& showData);
    void AfterShow(const ShowData& showData);
    void BeforeHide();
    void _Internal_OnHide();
    void AfterHide();
    /// Adopts a newly built mask: its clicks go to OnClickBgMask alone.
    void AfterAddBgMask(Engine::SceneObject* bgMaskGo);
    void ResetWindow();
    void InputKeyUpdate();

    // ---- for windows and their callers ----
    /// Asks the manager to hide this window; nothing without a manager.
    void Hide(bool animate = true);
    /// Removes this window for good. Without animation it is destroyed at once; with animation it is
    /// hidden first (exit animation) and then destroyed. A hidden window is destroyed at once; a locked
    /// one as soon as it unlocks.
    void Close(bool animate = true);
    void Lock() { m_IsLock = true; }
    void UnLock();
    Core::UIPoolSet& PoolSet();

    /// Wraps an animation's completion so that it runs exactly once, also when the animation is killed
    /// or the window's object is deactivated first. The manager passes its completions through it.
    std::function<void()> GuardAnimationEnd(std::function<void()> onEnd);
    /// Runs the completion of a running enter or exit animation now (the animation is abandoned).
    void KillAnimation();
    bool IsAnimating() const { return static_cast<bool>(m_PendingAnimationEnd); }

    // ---- relayed scene-object events ----
    void OnWakeUp() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

    /// Click entry points of the registered colliders and of the mask.
    void _OnBoxColliderClick(Engine::SceneObject& go);
    void _OnClickBgMask();

protected:
    virtual void OnInitProperty(UIWindowProperty& property) = 0;
    virtual void OnInit() {}
    virtual void OnInitEnd() {}
    virtual void OnBeforeShow(const ShowData&) {}
    virtual void OnShow(const ShowData&) {}
    virtual void OnAfterShow(const ShowData&) {}
    virtual void OnBeforeHide() {}
    virtual void OnHide() {}
    virtual void OnAfterHide() {}
    virtual void OnClickCollider(Engine::SceneObject&) {}
    virtual void OnClickBgMask() {}
    virtual void OnResetWindow() {}
    virtual void OnInputKeyUpdate() {}
    virtual void OnAndroidBackDown() {}
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDestroyWindow() {}

    /// Destroys the mask and forgets it.
    void _RemoveColliderBg();

private:
    void RegisterColliders();
    void CloseIfAsked();

    int m_MinPanelDepth = 1;
    UIWindowProperty m_WindowProperty;
    bool m_IsShown = false;
    bool m_IsLock = false;
    bool m_CloseWhenUnlocked = false;
    Engine::Ref<Engine::SceneObject> m_BgMaskObj;
    std::unique_ptr<Core::UIPoolSet> _poolSet;
    std::shared_ptr<std::function<void()>> m_PendingAnimationEnd;
};

}  // namespace Game::UI
