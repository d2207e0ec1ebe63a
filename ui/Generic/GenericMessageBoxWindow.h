#pragma once
// The generic modal message box: a title, a text and up to three buttons (OK, cancel, close), over a
// black mask on the top layer; it survives scene switches. Its body "bg" scales in and out on real time,
// so it also animates while the game is paused. Shown through the MessageBox facade.
#include "engine/core/Ref.h"
#include "ui/Core/BaseWindow.h"
#include "ui/Core/IWindowAnimation.h"
#include "ui/Generic/MessageBoxContent.h"

namespace Engine::UI {
class UILabel;
}

namespace Game::UI::Generic {

class GenericMessageBoxWindow final : public BaseWindow, public IWindowAnimation {
public:
    static constexpr const char* kResPath = "UI/Prefabs/_Generic/Panel_MessageBox";
    static constexpr float kAnimationSeconds = 0.25f;

    enum Style : int { None = 0, HasTitle = 1, HasOkBtn = 2, HasCancelBtn = 4, HasCloseBtn = 8 };
    enum class CloseType { None = 0, OK = 1, Cancel = 2, Close = 3 };

    void EnterAnimation(std::function<void()> onComplete) override;
    void ExitAnimation(std::function<void()> onComplete) override;

    int style() const { return m_Style; }
    CloseType closeType() const { return m_CloseType; }

protected:
    void OnInitProperty(UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const ShowData& showData) override;
    void OnClickCollider(Engine::SceneObject& go) override;
    void OnClickBgMask() override;
    void OnAfterHide() override;

private:
    void ResetData();
    void Layout();
    void Click(MessageBoxContent::Action& immediate, CloseType type, void (*sound)());
    static void Place(Engine::SceneObject* object, Engine::SceneObject* anchor);

    Engine::Ref<Engine::SceneObject> m_Root;
    Engine::Ref<Engine::SceneObject> m_LB_Title;
    Engine::Ref<Engine::SceneObject> m_Ribbon;
    Engine::Ref<Engine::SceneObject> m_ContentRoot;
    Engine::Ref<Engine::SceneObject> m_LB_Content;
    Engine::Ref<Engine::SceneObject> m_Btn_Ok, m_LB_OkBtn;
    Engine::Ref<Engine::SceneObject> m_Btn_Cancel, m_LB_CancelBtn;
    Engine::Ref<Engine::SceneObject> m_Btn_Close;
    MessageBoxContent::Action m_OnOkClick, m_OnCancelClick, m_OnCloseClick;
    MessageBoxContent::Action m_OnOkClick_later, m_OnCancelClick_later, m_OnCloseClick_later;
    CloseType m_CloseType = CloseType::None;
    bool m_AutoClose = true;
    bool m_CloseAnimate = true;
    bool m_HasContent = false;
    int m_Style = None;
    Engine::Ref<Engine::SceneObject> m_pos_btn_left, m_pos_btn_right, m_pos_btn_center;
    Engine::Ref<Engine::SceneObject> m_pos_content_has_title, m_pos_content_no_title;
};

}  // namespace Game::UI::Generic
