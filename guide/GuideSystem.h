#pragma once
// Start-up of the tutorial: registers the step templates and fills the match flow's tutorial slots
// (the arcade listener's step requests, the guided match's listener). Call once per process; again is
// harmless.
namespace Game::UI::Guide {

class GuideSystem {
public:
    static void Install();
};

}  // namespace Game::UI::Guide
