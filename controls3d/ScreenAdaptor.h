#pragma once
// ScreenAdaptor: widens an orthographic camera at wake so that the design width stays visible on
// screens narrower than the design aspect; on wider screens the camera keeps its size.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Camera.h"

namespace Game {

class ScreenAdaptor : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> Camera2D;
    int Design_width = 1920, Design_height = 1080;
    int Screen_width = 0, Screen_height = 0;
    float Design_CameraWidth = 0.f, Design_CameraHeight = 0.f;

    /// Fits Camera2D to a screen of that size (the wake uses the current screen).
    void Adapt(int screenWidth, int screenHeight);

    void Awake() override;
};

}  // namespace Game
