/*
 * Runs a message box that is reused from show to show. Before each show the old state is cleared,
 * texts and callbacks are taken from the context data, and m_Style collects which parts are
 * present; Layout then switches and places the widgets by those flags. A click runs the button's
 * immediate action, notes the button in m_CloseType and starts hiding, and OnAfterHide runs that
 * button's later action once the box is gone.
 */
#include "ui/Generic/GenericMessageBoxWindow.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/ui/TweenTypes.h"
#include "engine/ui/UILabel.h"
#include "framework/Localization/LocalizationAgent.h"
#include "framework/Sound/SoundHelper.h"

namespace Game::UI::Generic {

namespace {
/// The label shows word `word` (following the language) or, for -1, `text` as it is.
void SetText(Engine::SceneObject* labelObject, const std::string& text, int word = -1,
             std::optional<std::vector<std::string>> args = std::nullopt) {
    auto* label = labelObject ? labelObject->GetComponent<Engine::UI::UILabel>() : nullptr;
    if (!label) return;
    if (word >= 0) {
        LocalizationAgent& agent = LocalizationAgentOf(*label);
        if (agent.label()) {
            agent.SetText(word, std::move(args));
        } else {
            // The box before its first show sleeps: its agents show the word when they wake.
            agent.prefix.clear();
            agent.suffix.clear();
            agent.textId = word;
            agent.param = std::move(args);
        }
        return;
    }
    // An agent left from an earlier show may still hold a word; -1 releases it, so the literal
    // text below is not tied to that word.
    if (auto* agent = labelObject->GetComponent<LocalizationAgent>()) agent->textId = -1;
    label->SetText(text);
}
void SetActive(Engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void GenericMessageBoxWindow::OnInitProperty(UIWindowProperty& property) {
    property.windowType = UIWindowType::Top2;
    property.bgMaskMode = UIWindowBgMaskMode::Black;
    property.bgMaskAlpha = 0.6f;
    property.dontDestroy = true;
}

void GenericMessageBoxWindow::OnInit() {
    Engine::SceneObject* go = gameObject();
    // The helpers and animations that use these references skip a null object, so a template
    // lacking one part, such as the ribbon, still shows the others.
    auto find = [go](const char* path) { return Engine::Ref<Engine::SceneObject>(go->FindChild(path)); };
    m_Root = find("bg");
    m_LB_Title = find("bg/label_title");
    m_Ribbon = find("bg/ribbon");
    m_ContentRoot = find("bg/bg_content");
    m_LB_Content = find("bg/bg_content/label_content");
    m_Btn_Ok = find("bg/btn_ok");
    m_LB_OkBtn = find("bg/btn_ok/Label");
    m_Btn_Cancel = find("bg/btn_cancel");
    m_LB_CancelBtn = find("bg/btn_cancel/Label");
    m_Btn_Close = find("bg/sp_close");
    m_pos_btn_left = find("bg/pos/pos_btn_left");
    m_pos_btn_right = find("bg/pos/pos_btn_right");
    m_pos_btn_center = find("bg/pos/pos_btn_center");
    m_pos_content_has_title = find("bg/pos/pos_content_has_title");
    m_pos_content_no_title = find("bg/pos/pos_content_no_title");
}

// Runs both before a show and after a hide. The second run also releases the callbacks, and with
// them whatever they captured, while the box sits idle.
void GenericMessageBoxWindow::ResetData() {
    SetText(m_LB_Title.Get(), "");
    SetText(m_LB_Content.Get(), "");
    m_OnOkClick = m_OnCancelClick = m_OnCloseClick = nullptr;
    m_OnOkClick_later = m_OnCancelClick_later = m_OnCloseClick_later = nullptr;
    m_CloseType = CloseType::None;
    m_Style = None;
    m_AutoClose = true;
    m_HasContent = false;
}

void GenericMessageBoxWindow::OnBeforeShow(const ShowData& showData) {
    ResetData();
    // any_cast needs the exact type: the sender must store a std::shared_ptr<MessageBoxContent>,
    // as a pointer to const or a plain MessageBoxContent reads as missing. A null shared pointer
    // is treated as no content too.
    const std::shared_ptr<MessageBoxContent>* held =
        showData ? showData->GetAs<std::shared_ptr<MessageBoxContent>>("contentData") : nullptr;
    if (held && *held) {
        const MessageBoxContent& c = **held;
        m_HasContent = true;
        // Word 0 is a valid word, so the test is >= 0; a title counts as present with either a
        // text or a word.
        if (!c.title.empty() || c.titleWord >= 0) {
            SetText(m_LB_Title.Get(), c.title, c.titleWord);
            m_Style |= HasTitle;
        }
        if (!c.content.empty() || c.contentWord >= 0)
            SetText(m_LB_Content.Get(), c.content, c.contentWord, c.contentArgs);
        // Captions are written on every show because ResetData leaves them alone; skipping an
        // empty one would keep the caption of the previous box.
        SetText(m_LB_OkBtn.Get(), c.okText, c.okWord);
        SetText(m_LB_CancelBtn.Get(), c.cancelText, c.cancelWord);
        auto take = [this](const MessageBoxContent::Action& now, const MessageBoxContent::Action& later,
                           MessageBoxContent::Action& nowField, MessageBoxContent::Action& laterField,
                           int flag) {
            // A button exists only if it has an action. Content with just onOkClick_later set
            // still gets an OK button, whose click does nothing at once and runs the action after
            // the hide.
            if (!now && !later) return;
            nowField = now;
            laterField = later;
            m_Style |= flag;
        };
        take(c.onOkClick, c.onOkClick_later, m_OnOkClick, m_OnOkClick_later, HasOkBtn);
        take(c.onCancelClick, c.onCancelClick_later, m_OnCancelClick, m_OnCancelClick_later, HasCancelBtn);
        take(c.onCloseClick, c.onCloseClick_later, m_OnCloseClick, m_OnCloseClick_later, HasCloseBtn);
        m_AutoClose = c.autoCloseWhenClickButton;
        m_CloseAnimate = c.closeAnimate;
    } else {
        // A box without content must not trap the player: offer the close widget and the mask.
        Engine::Log::Warning(
            "GenericMessageBoxWindow : OnBeforeShow() : no contentData, the box can only be closed!");
        m_Style |= HasCloseBtn;
    }
    Layout();
}

// Moves an object by making it a child of the anchor at the anchor's origin; its local scale and
// rotation stay as they are.
void GenericMessageBoxWindow::Place(Engine::SceneObject* object, Engine::SceneObject* anchor) {
    if (!object || !anchor) return;
    object->SetParent(anchor, false);
    object->transform().SetLocalPosition(glm::vec3(0.f));
}

void GenericMessageBoxWindow::Layout() {
    const bool title = m_Style & HasTitle;
    SetActive(m_LB_Title.Get(), title);
    SetActive(m_Ribbon.Get(), title);  // the ribbon is the title's ground: no title, no ribbon
    Place(m_ContentRoot.Get(), title ? m_pos_content_has_title.Get() : m_pos_content_no_title.Get());
    SetActive(m_Btn_Close.Get(), m_Style & HasCloseBtn);
    const bool ok = m_Style & HasOkBtn;
    const bool cancel = m_Style & HasCancelBtn;
    SetActive(m_Btn_Ok.Get(), ok);
    SetActive(m_Btn_Cancel.Get(), cancel);
    // Two buttons take the right and left anchors, a single one the center. Placement is redone on
    // each show because a button may still hang on the anchor of the previous box; a hidden button
    // is left where it was.
    if (ok && cancel) {
        Place(m_Btn_Ok.Get(), m_pos_btn_right.Get());
        Place(m_Btn_Cancel.Get(), m_pos_btn_left.Get());
    } else if (ok) {
        Place(m_Btn_Ok.Get(), m_pos_btn_center.Get());
    } else if (cancel) {
        Place(m_Btn_Cancel.Get(), m_pos_btn_center.Get());
    }
}

void GenericMessageBoxWindow::Click(MessageBoxContent::Action& immediate, CloseType type, void (*sound)()) {
    if (immediate) {
        // If the action shows this box again, ResetData empties the very field that `immediate`
        // refers to. The copy keeps the callable alive until it returns.
        MessageBoxContent::Action run = immediate;  // the action may show another box
        run();
    }
    if (m_AutoClose) {
        // Set before Hide because OnAfterHide chooses the later action by it. With m_AutoClose
        // false neither happens: the box stays open and the click runs only the immediate action.
        m_CloseType = type;
        Hide(m_CloseAnimate);
    }
    sound();
}

// Buttons are told apart by the name of the clicked object; any other name is ignored.
void GenericMessageBoxWindow::OnClickCollider(Engine::SceneObject& go) {
    const std::string& name = go.name();
    if (name == "btn_close") {
        Click(m_OnCloseClick, CloseType::Close, &SoundHelper::CloseWindow);
    } else if (name == "btn_cancel") {
        Click(m_OnCancelClick, CloseType::Cancel, &SoundHelper::CancelButton);
    } else if (name == "btn_ok") {
        Click(m_OnOkClick, CloseType::OK, &SoundHelper::OkButton);
    }
}

void GenericMessageBoxWindow::OnClickBgMask() {
    // A box with content has to be answered through its buttons. Without content the mask closes
    // it, and m_CloseType stays None, so no later action follows.
    if (!m_HasContent) Hide(true);
}

void GenericMessageBoxWindow::OnAfterHide() {
    if (m_AutoClose) {
        // The chosen action is copied out first, since ResetData empties the fields, and it runs
        // last, since it may show this box again and a reset after it would wipe the new content.
        // When m_CloseType is None, `later` stays empty and nothing runs.
        MessageBoxContent::Action later;
        if (m_CloseType == CloseType::OK) later = m_OnOkClick_later;
        if (m_CloseType == CloseType::Cancel) later = m_OnCancelClick_later;
        if (m_CloseType == CloseType::Close) later = m_OnCloseClick_later;
        ResetData();
        if (later) later();
        return;
    }
    ResetData();
}

void GenericMessageBoxWindow::EnterAnimation(std::function<void()> onComplete) {
    Engine::SceneObject* root = m_Root.Get();
    // onComplete is called on this path too, so a template without "bg" does not leave the show
    // waiting for an animation.
    if (!root) {
        onComplete();
        return;
    }
    root->transform().SetLocalScale(glm::vec3(0.f));
    auto& tween = Engine::UI::TweenScale::Begin(*root, kAnimationSeconds, glm::vec3(1.f));
    tween.ease = Engine::UI::Ease::OutBack;
    // Unscaled time lets the box open even while the game is paused with a time scale of 0.
    tween.ignoreTimeScale = true;
    tween.onFinished = [onComplete](Engine::UI::TweenResult) { onComplete(); };
}

void GenericMessageBoxWindow::ExitAnimation(std::function<void()> onComplete) {
    Engine::SceneObject* root = m_Root.Get();
    if (!root) {
        onComplete();
        return;
    }
    auto& tween = Engine::UI::TweenScale::Begin(*root, kAnimationSeconds, glm::vec3(0.f));
    tween.ease = Engine::UI::Ease::InBack;
    tween.ignoreTimeScale = true;
    // The object may be destroyed before the tween ends, so the callback holds a Ref and checks it
    // rather than keeping a raw pointer.
    Engine::Ref<Engine::SceneObject> ref(root);
    tween.onFinished = [onComplete, ref](Engine::UI::TweenResult) {
        // The scale returns to 1 after shrinking, so that a later show without the enter animation
        // does not present a box of size 0.
        if (ref) ref->transform().SetLocalScale(glm::vec3(1.f));
        onComplete();
    };
}

}  // namespace Game::UI::Generic
