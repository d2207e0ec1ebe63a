/*
 * Adapts a GUI subtree to the screen's aspect and layer once, at wake.
 */
#include "controls3d/GuiObjects.h"

#include "controls3d/MenuControllerLink.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/gfx/Screen.h"

namespace Game {

float GuiObjects::SpreadFactor(int screenWidth, int screenHeight) const {
    if (screenHeight <= 0 || editorScreenHeight <= 0.f || editorScreenWidth <= 0.f) return 1.f;
    // On 1920 x 1080 with the default 960 x 640 layout this is 1.778 / 1.5, about 1.185, so a
    // child at x = 2 moves to about 2.37.
    return (static_cast<float>(screenWidth) / static_cast<float>(screenHeight)) /
           (editorScreenWidth / editorScreenHeight);
}

void GuiObjects::Awake() {
    if (!MenuControllerLink::controller()) return;
    const float f = SpreadFactor(Engine::Screen::width(), Engine::Screen::height());
    for (Engine::SceneObject* child : sceneObject().children()) {
        glm::vec3 p = child->transform().localPosition();
        p.x *= f;
        child->transform().SetLocalPosition(p);
    }
    const int gui = Engine::Layers::NameToLayer("GUI");
    // An unknown layer name leaves the layers as they are.
    if (gui >= 0) sceneObject().SetLayerRecursively(gui);
}

}  // namespace Game
