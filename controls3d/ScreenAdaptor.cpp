/*
 * Compares the design width with what the camera shows on the given screen and enlarges the camera
 * if that is too little.
 */
#include "controls3d/ScreenAdaptor.h"

#include "engine/gfx/Screen.h"

namespace Game {

void ScreenAdaptor::Awake() {
    Adapt(Engine::Screen::width(), Engine::Screen::height());
}

void ScreenAdaptor::Adapt(int screenWidth, int screenHeight) {
    Engine::Camera* camera = Camera2D.Get();
    if (!camera || screenWidth <= 0 || screenHeight <= 0 || Design_height <= 0) return;
    Screen_width = screenWidth;
    Screen_height = screenHeight;
    Design_CameraHeight = 2.f * camera->orthographicSize();
    Design_CameraWidth =
        Design_CameraHeight * static_cast<float>(Design_width) / static_cast<float>(Design_height);
    const float sw = static_cast<float>(Screen_width), sh = static_cast<float>(Screen_height);
    // Size 5 at 1920x1080 needs a width of 17.78; a 1024x768 screen shows 13.33, so the size
    // becomes 17.78 * 0.75 / 2 = 6.67.
    if (Design_CameraWidth > Design_CameraHeight * sw / sh)
        camera->SetOrthographicSize(Design_CameraWidth * (sh / sw) * 0.5f);
}

}  // namespace Game
