/*
 * Runs the toast as a small state machine: a shown line goes through FadeIn, Show and FadeOut and
 * ends in Hide, where the window is hidden too. ShowTips lays out the text, puts the background
 * under the holder for the style and restarts the clocks; OnUpdate then feeds unscaled time to
 * UpdateTips, which moves the alpha and the state. A line given as a word keeps its number in
 * m_Word, so a language change can rewrite it in place. SetTipText reads m_Corner, so the style
 * has to be stored before the text is laid out.
 */
#include "ui/Generic/GenericMessageTipsWindow.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/Localization/LocalizationManager.h"
#include "framework/MsgEvent/MessageCenter.h"
#include "framework/MsgEvent/MessageType.h"

namespace Game::UI::Generic {

void GenericMessageTipsWindow::OnInitProperty(UIWindowProperty& property) {
    property.windowType = UIWindowType::Top;
    property.bgMaskMode = UIWindowBgMaskMode::None;
    property.dontDestroy = true;
}

void GenericMessageTipsWindow::OnInit() {
    Engine::SceneObject* go = gameObject();
    // The background is found under the corner holder, but ShowTips later moves it between the two
    // holders. These paths therefore hold for the prefab as loaded, while the references keep
    // following the objects.
    m_TipsBg = Engine::Ref<Engine::SceneObject>(go->FindChild("Anchor_BottomRight/pos_tip/bg_tip"));
    m_TipsLabel =
        Engine::Ref<Engine::SceneObject>(go->FindChild("Anchor_BottomRight/pos_tip/bg_tip/label_tip"));
    m_Pos_Middle = Engine::Ref<Engine::SceneObject>(go->FindChild("Anchor_TopCenter/pos_tip"));
    m_Pos_BottomRight = Engine::Ref<Engine::SceneObject>(go->FindChild("Anchor_BottomRight/pos_tip"));
    HideBackground();
    MsgEvent::MessageCenter::Instance()->AddListener(
        MsgEvent::MessageType::OnLanguageChanged,
        MsgEvent::MessageHandler::Bind(this, &GenericMessageTipsWindow::OnLanguageChanged), -1);
}

// The listener is bound to this window, so it is removed before the window goes. The accessor that
// does not create the message centre keeps teardown from bringing up a new one.
void GenericMessageTipsWindow::OnDestroyWindow() {
    if (auto* bus = MsgEvent::MessageCenter::InstanceNotAutoCreate())
        bus->RemoveListener(
            MsgEvent::MessageType::OnLanguageChanged,
            MsgEvent::MessageHandler::Bind(this, &GenericMessageTipsWindow::OnLanguageChanged));
}

void GenericMessageTipsWindow::OnLanguageChanged(MsgEvent::MessageEvent&) {
    // m_Word outlives its line, so the state is checked as well. Text, size and offset change
    // here, while the clocks and the alpha carry on.
    if (m_Word >= 0 && m_ShowState != ShowState::Hide) SetTipText(WordText());
}

// A word without a text gives an empty line; absent or empty arguments leave the text unformatted.
std::string GenericMessageTipsWindow::WordText() const {
    std::string text = LocalizationManager::GetWordMsgByID(m_Word).value_or("");
    return m_WordArgs && !m_WordArgs->empty() ? Engine::FormatList(text, *m_WordArgs) : text;
}

// Hides the background object and resets the state, but not the window itself. Since OnAfterHide
// also comes here, a window hidden in the middle of a line starts its next line with a fade-in.
void GenericMessageTipsWindow::HideBackground() {
    if (Engine::SceneObject* bg = m_TipsBg.Get()) bg->SetActive(false);
    m_ShowState = ShowState::Hide;
}

void GenericMessageTipsWindow::OnAfterHide() {
    HideBackground();
}

float GenericMessageTipsWindow::tipAlpha() const {
    Engine::SceneObject* bg = m_TipsBg.Get();
    auto* w = bg ? bg->GetComponent<Engine::UI::UIWidget>() : nullptr;
    return w ? w->alpha() : 0.f;
}

void GenericMessageTipsWindow::SetAlpha(float alpha) {
    Engine::SceneObject* bg = m_TipsBg.Get();
    if (auto* w = bg ? bg->GetComponent<Engine::UI::UIWidget>() : nullptr) w->SetAlpha(alpha);
}

void GenericMessageTipsWindow::SetTipText(const std::string& tips) {
    Engine::SceneObject* bg = m_TipsBg.Get();
    Engine::SceneObject* labelObject = m_TipsLabel.Get();
    auto* label = labelObject ? labelObject->GetComponent<Engine::UI::UILabel>() : nullptr;
    if (!label) return;
    // One line while it fits, else wrapped lines of the widest text that keeps the tip on screen.
    const int maxText = m_Corner ? kMaxCornerTextWidth : kMaxMiddleTextWidth;
    // An earlier long line may have left the label at a fixed width, so it returns to free size
    // before the new text is measured.
    label->SetOverflow(Engine::UI::UILabel::Overflow::ResizeFreely);
    label->SetText(tips);
    if (label->printedSize().x > static_cast<float>(maxText)) {
        label->SetOverflow(Engine::UI::UILabel::Overflow::ResizeHeight);
        label->SetAlignment(Engine::UI::UILabel::Alignment::Center);
        label->SetWidth(maxText);
    }
    // The background grows with its lines; the corner tip's holder lies kCornerInset from the right
    // edge, so a wider tip moves left.
    if (auto* sprite = bg ? bg->GetComponent<Engine::UI::UISprite>() : nullptr) {
        // Measured again, because wrapping has changed both width and height.
        const glm::vec2 size = label->printedSize();
        const int width = std::max(kMinWidth, static_cast<int>(size.x) + kPadding.x);
        sprite->SetDimensions(width, std::max(kMinHeight, static_cast<int>(size.y) + kPadding.y));
        // The top tip hangs from its holder below the HUD's top bar and grows downwards.
        const int height = std::max(kMinHeight, static_cast<int>(size.y) + kPadding.y);
        // In the corner, text 900 wide gives a background of 996 and a shift of 330 - 24 - 498 =
        // -192, which leaves 24 to the screen's edge; up to a width of 612 the shift stays 0.
        m_Shift = m_Corner ? glm::vec2(std::min(0.f, kCornerInset - kEdgeMargin - width * 0.5f), 0.f)
                           : glm::vec2(0.f, -height * 0.5f);
        // ShowTips gets here before it has moved the background to the new holder and sets the
        // position itself afterwards; a language change relies on this line.
        if (bg->parent() == (m_Corner ? m_Pos_BottomRight.Get() : m_Pos_Middle.Get()))
            bg->transform().SetLocalPosition(glm::vec3(m_Shift, 0.f));
    }
}

void GenericMessageTipsWindow::ShowWordTips(int word, std::optional<std::vector<std::string>> args,
                                            MessageTipStyle style, float duration, float fadeInTime,
                                            float fadeOutTime) {
    m_Word = word;
    m_WordArgs = std::move(args);
    ShowTips(WordText(), style, duration, fadeInTime, fadeOutTime);
    m_Word = word;  // ShowTips forgets the word of the line before
}

void GenericMessageTipsWindow::ShowTips(const std::string& tips, MessageTipStyle style, float duration,
                                        float fadeInTime, float fadeOutTime) {
    m_Word = -1;
    Engine::SceneObject* bg = m_TipsBg.Get();
    m_Corner = style == MessageTipStyle::BottomRight;
    SetTipText(tips);
    // All three clocks restart, so a line that replaces a fading one still gets its full duration.
    m_ShowTime = m_FadeInPercent = m_FadeOutPercent = 0.f;
    if (bg) {
        bg->SetActive(true);
        Engine::SceneObject* anchor =
            style == MessageTipStyle::BottomRight ? m_Pos_BottomRight.Get() : m_Pos_Middle.Get();
        if (anchor) {
            bg->SetParent(anchor, false);
            bg->transform().SetLocalPosition(glm::vec3(m_Shift, 0.f));
        }
    }
    m_LifeTime = duration;
    m_FadeInTime = fadeInTime;
    m_FadeOutTime = fadeOutTime;
    // During Show or FadeOut the new line appears at full alpha; from Hide, or when a fade-in is
    // still running, it fades in from zero.
    if (m_ShowState == ShowState::Show || m_ShowState == ShowState::FadeOut) {
        m_ShowState = ShowState::Show;
        SetAlpha(1.f);
    } else {
        m_ShowState = ShowState::FadeIn;
        SetAlpha(0.f);
    }
}

void GenericMessageTipsWindow::OnUpdate() {
    UpdateTips(Engine::Time::unscaledDeltaTime());
}

void GenericMessageTipsWindow::UpdateTips(float step) {
    switch (m_ShowState) {
        case ShowState::FadeIn:
            // The lower bound avoids a division by zero: with a fade time of 0, a step of 0.016
            // adds 160 and the fade ends in one update. Time left over is not carried into the
            // next state.
            m_FadeInPercent += step / std::max(0.0001f, m_FadeInTime);
            SetAlpha(std::min(1.f, m_FadeInPercent));
            if (m_FadeInPercent >= 1.f) {
                m_FadeInPercent = 0.f;
                m_ShowState = ShowState::Show;
            }
            break;
        case ShowState::Show:
            m_ShowTime += step;
            if (m_ShowTime >= m_LifeTime) {
                m_ShowTime = 0.f;
                m_ShowState = ShowState::FadeOut;
            }
            break;
        case ShowState::FadeOut:
            m_FadeOutPercent += step / std::max(0.0001f, m_FadeOutTime);
            SetAlpha(std::max(0.f, 1.f - m_FadeOutPercent));
            if (m_FadeOutPercent >= 1.f) {
                m_FadeOutPercent = 0.f;
                // The state is Hide before the window starts to hide, so further updates change
                // nothing.
                HideBackground();
                Hide(true);
            }
            break;
        case ShowState::Hide:
            break;
    }
}

}  // namespace Game::UI::Generic
