/*
 * Shows the button's state on a target widget by deriving each look from defaults captured once,
 * and turns presses and clicks into state changes and onClick calls. SetState does all the
 * drawing; Start, SetIsEnabled, OnPress and OnDisable only choose the state.
 */
#include "engine/ui/UIButton.h"

#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UISprite.h"

namespace Engine::UI {

UIButton* UIButton::current = nullptr;

UIWidget* UIButton::Target() const {
    SceneObject* t = tweenTarget ? tweenTarget.Get() : &sceneObject();
    return t ? t->GetComponent<UIWidget>() : nullptr;
}

void UIButton::Capture() {
    // The defaults must be read before the first state is applied, or a tinted, shrunken look
    // would become the normal one. Without a target widget the flag stays false, so a later call
    // tries again.
    if (m_Captured) return;
    if (UIWidget* w = Target()) {
        m_Captured = true;
        m_DefaultColor = w->color();
        m_DefaultScale = w->transform().localScale();
        if (auto* s = dynamic_cast<UISprite*>(w)) m_DefaultSprite = s->spriteName();
    }
}

void UIButton::Start() {
    Capture();
    if (!isEnabled()) SetState(State::Disabled);
}

bool UIButton::isEnabled() const {
    if (!enabled()) return false;
    auto* c = sceneObject().GetComponent<UIBoxCollider>();
    return !c || c->enabled();
}

void UIButton::SetIsEnabled(bool on) {
    if (auto* c = sceneObject().GetComponent<UIBoxCollider>()) c->SetEnabled(on);
    SetState(on ? State::Normal : State::Disabled);
}

void UIButton::SetState(State s) {
    Capture();
    m_State = s;
    UIWidget* w = Target();
    if (!w) return;
    Color c = m_DefaultColor;
    std::string sprite = m_DefaultSprite;
    glm::vec3 scale = m_DefaultScale;
    if (s == State::Pressed) {
        // Working from the defaults keeps repeated presses from adding up: the scale stays at 0.95
        // of the default instead of falling to 0.9025.
        c = m_DefaultColor * pressedColor;
        if (!pressedSprite.empty()) sprite = pressedSprite;
        scale *= pressedScale;
    } else if (s == State::Disabled) {
        c = m_DefaultColor * disabledColor;
        if (!disabledSprite.empty()) sprite = disabledSprite;
    } else if (!normalSprite.empty()) {
        sprite = normalSprite;
    }
    c.a = w->color().a;  // alpha belongs to fades, not to the button state
    w->SetColor(c);
    w->transform().SetLocalScale(scale);
    if (auto* sp = dynamic_cast<UISprite*>(w); sp && !sprite.empty()) sp->SetSpriteName(sprite);
}

void UIButton::OnDisable() {
    if (m_State == State::Pressed) SetState(State::Normal);
}

void UIButton::OnPress(bool pressed) {
    // A release that arrives after the button was disabled in mid-press is ignored, so the
    // disabled look stays.
    if (!isEnabled()) return;
    SetState(pressed ? State::Pressed : State::Normal);
}

void UIButton::OnClick() {
    // The test on current stops a handler from clicking its own button again. A handler may click
    // another button; previous then restores the outer one afterwards.
    if (!isEnabled() || current == this) return;
    UIButton* previous = current;
    current = this;
    onClick.Invoke();
    current = previous;
}

}  // namespace Engine::UI
