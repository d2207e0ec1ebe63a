/*
 * Tints a sprite by press state: Awake falls back to the sprite on the same object when none was
 * assigned, Start shows the released colour and OnPress swaps the two.
 */
#pragma once
// BtnColor: a sprite takes `down` while its object is pressed and `up` otherwise.
#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIMath.h"
#include "engine/ui/UISprite.h"

namespace Game::UI::Misc {

class BtnColor final : public Engine::Component, public Engine::UI::UIEventHandler {
public:
    Engine::Ref<Engine::UI::UISprite> target;
    Engine::UI::Color down{0.8f, 0.8f, 0.8f, 1.f};
    Engine::UI::Color up{1.f};

    void Awake() override {
        if (!target)
            target = Engine::Ref<Engine::UI::UISprite>(sceneObject().GetComponent<Engine::UI::UISprite>());
    }
    void Start() override {
        // Raises a released alpha of 0 to 1/255, about 0.004; `down` keeps its alpha as
        // configured.
        up.a = std::max(up.a, 1.f / 255.f);
        if (auto* t = target.Get()) t->SetColor(up);
    }
    void OnPress(bool pressed) override {
        if (auto* t = target.Get()) t->SetColor(pressed ? down : up);
    }
};

}  // namespace Game::UI::Misc
