#pragma once
// ButtonSprite: a button whose look swaps the picture of one renderer (a textured quad).
#include <memory>

#include "controls3d/Button.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Texture.h"

namespace Game {

class ButtonSprite : public Button {
public:
    Engine::Ref<Engine::MeshRenderer> spriteRenderer;
    std::shared_ptr<Engine::Texture> spriteUp;    ///< shown while the state is off
    std::shared_ptr<Engine::Texture> spriteDown;  ///< shown while the state is on

    void SetState(bool state) override;
};

}  // namespace Game
