/*
 * Applies a named layer at wake, either to a camera's culling mask or to the object itself; an
 * unknown name changes nothing and logs a warning.
 */
#include "controls3d/LayerManager.h"

#include "controls3d/MenuControllerLink.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gfx/Camera.h"

namespace Game {

void LayerManager::Awake() {
    if (!MenuControllerLink::controller()) return;
    const int layer = Engine::Layers::NameToLayer(layerName);
    if (layer < 0) {
        Engine::Log::Warning("LayerManager : Awake() : no layer named " + layerName);
        return;
    }
    if (auto* camera = sceneObject().GetComponent<Engine::Camera>()) {
        cullingMask = 1u << layer;
        // Layer 5 gives mask 32: a GUI camera keeps only that bit, another camera keeps the rest.
        camera->SetCullingMask(isGUICamera ? cullingMask : ~cullingMask);
    } else {
        sceneObject().SetLayer(layer);
    }
}

}  // namespace Game
