#pragma once
// UIRect: what panels and widgets share: an alpha that multiplies down the object tree.
#include "engine/core/Component.h"

namespace Engine::UI {

class UIRect : public Component {
public:
    virtual float localAlpha() const = 0;
    /// Own alpha times the final alpha of the nearest rect above this object (widget or panel).
    float finalAlpha() const;
    /// The nearest panel or widget on an ancestor object (not this object), or null.
    UIRect* parentRect() const;
};

}  // namespace Engine::UI
