#pragma once
// UIButton: a clickable control with normal, pressed and disabled looks (colour, and optionally a
// sprite per state) on a target widget. Its click subscribers can be counted and replaced.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIMath.h"

namespace Engine::UI {

class UIWidget;

class UIButton : public Component, public UIEventHandler {
public:
    enum class State { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

    /// The object whose widget shows the state; this object when unset.
    Ref<SceneObject> tweenTarget;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    Color disabledColor{0.55f, 0.55f, 0.55f, 1.f};
    /// Sprite names per state on a UISprite target; empty keeps the sprite.
    std::string normalSprite, pressedSprite, disabledSprite;
    /// Scale of the target while pressed (1 = none).
    float pressedScale = 0.95f;

    UIEvent<> onClick;
    /// The button whose onClick is running.
    static UIButton* current;

    bool isEnabled() const;
    /// Enables or disables the button and its collider, showing the normal or disabled state.
    void SetIsEnabled(bool enabled);
    State state() const { return m_State; }
    void SetState(State s);

    void Start() override;
    /// A button hidden while held never hears its release: it comes back in its normal look.
    void OnDisable() override;
    void OnPress(bool pressed) override;
    void OnClick() override;

private:
    UIWidget* Target() const;
    void Capture();

    State m_State = State::Normal;
    bool m_Captured = false;
    Color m_DefaultColor{1.f};
    std::string m_DefaultSprite;
    glm::vec3 m_DefaultScale{1.f};
};

}  // namespace Engine::UI
