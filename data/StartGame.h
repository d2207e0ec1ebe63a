#pragma once
// A component that brings the profile up when its scene object starts, for a scene entered without the
// start-up scene.
#include "engine/core/Component.h"

class StartGame final : public Engine::Component {
public:
    /// Once, before its first frame: the profile's start-up.
    void Start() override;
};
