#pragma once
// WallChecker: a cushion's own impact sound, played when a ball hits it. Main thread.
#include <string>

#include "engine/core/Component.h"

namespace Game {

class WallChecker : public Engine::Component {
public:
    /// The cushion's clip.
    std::string clip;

    void onPlaySound();

    void OnCollisionEnter(const Engine::Collision& collision) override;
    bool WantsContacts() const override { return true; }
};

}  // namespace Game
