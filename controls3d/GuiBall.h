#pragma once
// GuiBall: marks a ball picture of the in-scene GUI with its ball id; it has no behaviour.
#include "engine/core/Component.h"

namespace Game {

class GuiBall : public Engine::Component {
public:
    int id = 0;
};

}  // namespace Game
