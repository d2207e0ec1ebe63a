#pragma once
// GuiCamera: registers the camera on its object as the controller's GUI camera at wake.
#include "engine/core/Component.h"

namespace Game {

class GuiCamera : public Engine::Component {
public:
    void Awake() override;
};

}  // namespace Game
