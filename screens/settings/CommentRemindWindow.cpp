/*
 * Runs a dialogue of three panels in one window, where m_CurrentPanelState decides both which
 * buttons count and which panel the enter and exit animations scale. OnClickCollider either leaves
 * the question through GoTo, or closes the window and then calls a screen service. Panels are
 * switched by ShowOrHidePanel, which acts at once or hands the panel to TweenPanel. The finish
 * callback is carried along each of these paths, so that whoever waits for the animation hears of
 * its end.
 */
#include "screens/settings/CommentRemindWindow.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/TweenTypes.h"
#include "framework/Sound/SoundHelper.h"
#include "screens/common/PopupWindow.h"
#include "screens/common/ScreenServices.h"

namespace Game::Screens {

namespace {

const char* PanelPath(CommentRemindWindow::PanelState state) {
    switch (state) {
        case CommentRemindWindow::PanelState::Ask:
            return "panel_ask/bg";
        case CommentRemindWindow::PanelState::Email:
            return "panel_email/bg";
        case CommentRemindWindow::PanelState::Comment:
            return "panel_comment/bg";
    }
    // Reached only by a value outside the enumerators; ShowOrHidePanel treats the null like a
    // panel that was not found.
    return nullptr;
}

}  // namespace

void CommentRemindWindow::OnInitProperty(UI::UIWindowProperty& property) {
    property.windowType = UI::UIWindowType::Popup;
    property.bgMaskMode = UI::UIWindowBgMaskMode::Black;
}

void CommentRemindWindow::OnInit() {
    m_CurrentPanelState = PanelState::Ask;
}

// Back to the question, because EnterAnimation pops up whatever panel this state names.
void CommentRemindWindow::OnHide() {
    m_CurrentPanelState = PanelState::Ask;
}

// Hides only the question, since OnClickCollider calls this from Ask alone. The state has to
// follow the panel shown: otherwise ExitAnimation would shrink the hidden question, and clicks
// would be matched against the wrong buttons.
void CommentRemindWindow::GoTo(PanelState state) {
    ShowOrHidePanel(PanelState::Ask, false, false);
    ShowOrHidePanel(state, true, true);
    m_CurrentPanelState = state;
}

void CommentRemindWindow::OnClickCollider(Engine::SceneObject& go) {
    const std::string& name = go.name();
    const ScreenServices& services = ScreenServices::Get();
    switch (m_CurrentPanelState) {
        case PanelState::Ask:
            if (name == "btn_no") {
                SoundHelper::CancelButton();
                GoTo(PanelState::Email);
            } else if (name == "btn_yes") {
                SoundHelper::OkButton();
                GoTo(PanelState::Comment);
            }
            break;
        case PanelState::Email:
        case PanelState::Comment: {
            // The confirm button is btn_ok on the e-mail panel but btn_yes on the comment panel.
            // The question has a btn_yes too, so the name alone does not tell what a click means.
            const bool email = m_CurrentPanelState == PanelState::Email;
            if (name == "btn_close") {
                SoundHelper::CloseWindow();
                Close(true);
            } else if (name == (email ? "btn_ok" : "btn_yes")) {
                SoundHelper::OkButton();
                Close(true);
                // Chosen by the local flag rather than by m_CurrentPanelState, which OnHide sets
                // back to Ask. An unset service leaves just the close.
                const auto& go_to = email ? services.gotoEmailContactUs : services.gotoComment;
                if (go_to) go_to();
            }
            break;
        }
    }
}

void CommentRemindWindow::ShowOrHidePanel(PanelState state, bool isShow, bool animate,
                                          std::function<void()> onFinish) {
    const char* path = PanelPath(state);
    Engine::SceneObject* panel = path ? gameObject()->FindChild(path) : nullptr;
    // A missing panel counts as finished, so a caller waiting for onFinish is not left hanging.
    if (!panel) {
        if (onFinish) onFinish();
        return;
    }
    if (animate) {
        TweenPanel(panel, isShow, std::move(onFinish));
        return;
    }
    panel->SetActive(isShow);
    if (onFinish) onFinish();
}

void CommentRemindWindow::TweenPanel(Engine::SceneObject* panelRoot, bool isShow,
                                     std::function<void()> onFinish) {
    using Engine::UI::TweenScale;
    if (isShow) {
        panelRoot->SetActive(true);
        panelRoot->transform().SetLocalScale(glm::vec3(0.f));
    }
    auto& tween = TweenScale::Begin(*panelRoot, PopupWindow::kPopSeconds, glm::vec3(isShow ? 1.f : 0.f));
    tween.ease = isShow ? Engine::UI::Ease::OutBack : Engine::UI::Ease::InBack;
    // The tween ends later, when the panel may be gone, so the handler holds a Ref and tests it.
    // onFinish runs either way.
    Engine::Ref<Engine::SceneObject> ref(panelRoot);
    tween.onFinished = [ref, isShow, onFinish](Engine::UI::TweenResult) {
        if (!isShow && ref) {
            // Full scale is restored on the hidden panel, because a later show without animation
            // only activates it and would otherwise leave it at scale zero.
            ref->transform().SetLocalScale(glm::vec3(1.f));
            ref->SetActive(false);
        }
        if (onFinish) onFinish();
    };
}

void CommentRemindWindow::EnterAnimation(std::function<void()> onComplete) {
    ShowOrHidePanel(m_CurrentPanelState, true, true, std::move(onComplete));
}

void CommentRemindWindow::ExitAnimation(std::function<void()> onComplete) {
    ShowOrHidePanel(m_CurrentPanelState, false, true, std::move(onComplete));
}

}  // namespace Game::Screens
