#pragma once
// Preloader: the loading splash of the controller's level loader; while it is shown the loader camera
// draws instead of the GUI camera.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/gfx/MeshRenderer.h"

namespace Game {

class MenuControllerFields;

class Preloader : public Engine::Component {
public:
    bool isDone = false;
    Engine::Ref<Engine::MeshRenderer> splash;
    MenuControllerFields* controller = nullptr;  ///< set by the controller's loader when it wakes; not owned

    /// true: splash and loader camera on; false: both off and the preloader done.
    void SetState(bool state);
    /// Progress of a load, 0..1. The splash shows no progress; a subclass may.
    virtual void UpdateLoader(float progress);
};

}  // namespace Game
