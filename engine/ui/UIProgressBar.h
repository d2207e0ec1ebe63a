#pragma once
// UIProgressBar: shows a value 0..1 on a foreground widget: a filled sprite shows that share of
// itself, any other widget is resized to that share of its full width (or height), keeping its pivot
// side in place.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIEvent.h"

namespace Engine::UI {

class UIProgressBar : public Component {
public:
    enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<SceneObject> foreground;
    FillDirection fillDirection = FillDirection::LeftToRight;
    UIEvent<float> onChange;

    float value() const { return m_Value; }
    /// Stores the value clamped to 0..1 and shows it; tells onChange when it changed.
    void SetValue(float v);
    /// Shows the current value again (after the foreground changed).
    void ForceUpdate();

    void Start() override { ForceUpdate(); }

private:
    float m_Value = 1.f;
    int m_FullSize = -1;
};

}  // namespace Engine::UI
