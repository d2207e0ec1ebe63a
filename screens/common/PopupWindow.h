#pragma once
// PopupWindow: a window whose body "bg" pops in (scale 0 to 1, out-back, 0.25 s) and out (to 0, in-back,
// then back to 1). In-game menus pop on real time, so they animate while the game is paused; result
// windows pop on game time. Its buttons are told apart by object name.
#include "engine/core/Ref.h"
#include "ui/Core/BaseWindow.h"
#include "ui/Core/IWindowAnimation.h"

namespace Game::Screens {

class PopupWindow : public UI::BaseWindow, public UI::IWindowAnimation {
public:
    static constexpr float kPopSeconds = 0.25f;

    void EnterAnimation(std::function<void()> onComplete) override;
    void ExitAnimation(std::function<void()> onComplete) override;

protected:
    /// `okButton` and `noButton` name the buttons that run the show data's "ok" and "no" actions (after
    /// their sound; no action, no sound); none for a window without that choice. The actions are dropped
    /// once the window hides.
    explicit PopupWindow(bool realTime, const char* okButton = nullptr, const char* noButton = nullptr)
        : m_RealTime(realTime), m_OkButton(okButton), m_NoButton(noButton) {}
    void OnInit() override;
    void OnBeforeShow(const UI::ShowData& data) override { m_Choice = data; }
    void OnAfterHide() override { m_Choice.reset(); }
    void OnClickCollider(Engine::SceneObject& go) override;
    Engine::SceneObject* Bg() const { return m_Bg.Get(); }

private:
    bool m_RealTime;
    const char* m_OkButton;
    const char* m_NoButton;
    UI::ShowData m_Choice;
    Engine::Ref<Engine::SceneObject> m_Bg;
};

}  // namespace Game::Screens
