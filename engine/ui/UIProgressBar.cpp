/*
 * Shows a progress value on the foreground object, through the fill amount of a filled sprite or
 * by resizing another widget; SetValue and Start both go through ForceUpdate.
 */
#include "engine/ui/UIProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UISprite.h"

namespace Engine::UI {

void UIProgressBar::SetValue(float v) {
    v = std::clamp(v, 0.f, 1.f);
    // An unchanged value stops here, so setting the same value every frame neither resizes the
    // widget nor calls onChange.
    if (v == m_Value) return;
    m_Value = v;
    ForceUpdate();
    onChange.Invoke(m_Value);
}

void UIProgressBar::ForceUpdate() {
    SceneObject* fg = foreground.Get();
    if (!fg) return;
    const bool horizontal =
        fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
    const bool invert =
        fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
    if (auto* s = fg->GetComponent<UISprite>(); s && s->type() == UISprite::Type::Filled) {
        s->SetFillDirection(horizontal ? UISprite::FillDirection::Horizontal
                                       : UISprite::FillDirection::Vertical);
        s->SetInvert(invert);
        s->SetFillAmount(m_Value);
        return;
    }
    auto* w = fg->GetComponent<UIWidget>();
    if (!w) return;
    // Measured once, before the first resize; a later reading would take the already shortened
    // widget for the full one. With 200 units, 0.25 gives 50, while 0.005 rounds to 1 and hides
    // the widget.
    if (m_FullSize < 0) m_FullSize = horizontal ? w->width() : w->height();
    int size = static_cast<int>(std::lround(m_FullSize * m_Value));
    // A widget cannot be thinner than 2 units: hide it instead at (almost) zero.
    w->SetEnabled(size >= 2);
    if (horizontal) {
        w->SetWidth(size);
    } else {
        w->SetHeight(size);
    }
}

}  // namespace Engine::UI
