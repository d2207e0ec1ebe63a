#pragma once
// LayerManager: at wake, restricts the camera on its object to the layer `layerName` (isGUICamera) or
// to every layer but that one; an object without a camera is moved to that layer. Needs the controller.
#include <string>

#include "engine/core/Component.h"

namespace Game {

class LayerManager : public Engine::Component {
public:
    std::string layerName = "GUI";
    bool isGUICamera = false;
    unsigned cullingMask = 0;

    void Awake() override;
};

}  // namespace Game
