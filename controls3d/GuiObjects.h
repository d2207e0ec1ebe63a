#pragma once
// GuiObjects: at wake, spreads its direct children horizontally with the screen's aspect against the
// aspect they were laid out for, and puts its whole subtree on the "GUI" layer. Needs the controller.
#include "engine/core/Component.h"

namespace Game {

class GuiObjects : public Engine::Component {
public:
    float editorScreenWidth = 960.f, editorScreenHeight = 640.f;

    /// The factor children's x is multiplied by on a screen of that size: 1 on the layout's aspect.
    float SpreadFactor(int screenWidth, int screenHeight) const;

    void Awake() override;
};

}  // namespace Game
