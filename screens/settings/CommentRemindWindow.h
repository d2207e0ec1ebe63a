#pragma once
// CommentRemindWindow: asks a player who got some way into the levels whether they enjoy the game, in
// three panels of one window: the question; on no, an invitation to write to us; on yes, one to rate
// the game in the store. It opens by popping up the question and closes (and is destroyed) by shrinking
// the panel shown. Popup layer over a black mask; animates on game time.
#include <functional>

#include "ui/Core/BaseWindow.h"
#include "ui/Core/IWindowAnimation.h"

namespace Game::Screens {

class CommentRemindWindow final : public UI::BaseWindow, public UI::IWindowAnimation {
public:
    static constexpr const char* kResPath = "UI/Prefabs/Panel_CommentRemind";
    enum class PanelState { Ask = 0, Email = 1, Comment = 2 };

    PanelState currentPanelState() const { return m_CurrentPanelState; }

    void EnterAnimation(std::function<void()> onComplete) override;
    void ExitAnimation(std::function<void()> onComplete) override;
    void ShowOrHidePanel(PanelState state, bool isShow, bool animate, std::function<void()> onFinish = {});

protected:
    void OnInitProperty(UI::UIWindowProperty& property) override;
    void OnInit() override;
    void OnHide() override;
    void OnClickCollider(Engine::SceneObject& go) override;

private:
    void GoTo(PanelState state);
    void TweenPanel(Engine::SceneObject* panelRoot, bool isShow, std::function<void()> onFinish);

    PanelState m_CurrentPanelState = PanelState::Ask;
};

}  // namespace Game::Screens
