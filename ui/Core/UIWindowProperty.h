#pragma once
// What a window declares once, in OnInitProperty, when it is created: its layer, its mask and whether
// it survives scene switches. Owned by its window.
#include "ui/Core/UIWindowType.h"

namespace Game::UI {

struct UIWindowProperty {
    UIWindowType windowType = UIWindowType::Normal;
    UIWindowBgMaskMode bgMaskMode = UIWindowBgMaskMode::None;
    float bgMaskAlpha = 0.6f;  ///< alpha of a Black mask, 0..1
    bool dontDestroy = false;  ///< survives DestroyAllWindow (every scene start)
};

}  // namespace Game::UI
