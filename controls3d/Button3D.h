#pragma once
// Button3D: a button whose look switches between two renderers and that shows its name in a 3D text.
#include "controls3d/Button.h"
#include "controls3d/TextMesh3D.h"
#include "engine/gfx/MeshRenderer.h"

namespace Game {

class Button3D : public Button {
public:
    Engine::Ref<TextMesh3D> text;
    Engine::Ref<Engine::MeshRenderer> ClickedObject;  ///< shown while the state is on
    Engine::Ref<Engine::MeshRenderer> DefaultObject;  ///< shown while the state is off

    /// The button's wake, then ButtonName in the text.
    void Awake() override;
    void SetState(bool state) override;
};

}  // namespace Game
