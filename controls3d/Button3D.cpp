/*
 * Shows a button's state by enabling one of two renderers; any of the three references may be
 * unset.
 */
#include "controls3d/Button3D.h"

namespace Game {

void Button3D::Awake() {
    Button::Awake();
    if (text) text->SetText(ButtonName);
}

void Button3D::SetState(bool on) {
    if (DefaultObject) DefaultObject->SetEnabled(!on);
    if (ClickedObject) ClickedObject->SetEnabled(on);
}

}  // namespace Game
