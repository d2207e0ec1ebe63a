#pragma once
// Profile: marks the player's panel of the in-scene GUI; it has no fields and no behaviour.
#include "engine/core/Component.h"

namespace Game {

class Profile : public Engine::Component {};

}  // namespace Game
