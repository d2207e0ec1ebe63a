#pragma once
// The tutorial's step table: the 29 step classes Guide20001 to Guide20029 by guide id, and their window
// templates built in code.
#include <vector>

#include "guide/GuideManager.h"

namespace Game::UI::Guide {

class GuideSteps {
public:
    /// Every step class with its id, in id order.
    static std::vector<GuideManager::GuideClassInfo> All();
    /// Registers the template of every step ("UI/Prefabs/Guides/Panel_Guide<id>").
    static void RegisterTemplates();
};

}  // namespace Game::UI::Guide
