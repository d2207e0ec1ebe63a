#pragma once
// MenuTouch: the dispatcher over the engine's primary pointer (the mouse, or the first finger).
#include "controls3d/Menu.h"

namespace Game {

class MenuTouch : public Menu {
public:
    bool GetButton() override;
    bool GetButtonDown() override;
    bool GetButtonUp() override;
    glm::vec3 GetPosition() override;
    glm::vec3 GetScreenPoint() override;
    /// Released in this frame less than 0.3 s after the last press.
    bool isQuickDownUp() override;
};

}  // namespace Game
