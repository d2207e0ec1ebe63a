#pragma once
// The cue commands the play controls send, by default to the table facade. Tests put recorders in the
// slots. Main thread.
#include <functional>

#include <glm/glm.hpp>

namespace Game::Screens {

struct CueCommands {
    std::function<void(float power)> moveCue;
    std::function<bool()> shotCue;
    /// Spin point in -1..1 on both axes; `enter` while the spin panel holds the touch.
    std::function<void(glm::vec2 point, bool enter)> ballPivot;
    /// Fine aim from the previous to the current touch point (screen pixels).
    std::function<void(glm::vec3 last, glm::vec3 cur, bool enter)> lookAtPrecise;

    /// The slots; empty ones go to the table facade.
    static CueCommands& Get();
    void MoveCue(float power) const;
    bool ShotCue() const;
    void BallPivot(glm::vec2 point, bool enter) const;
    void LookAtPrecise(glm::vec3 last, glm::vec3 cur, bool enter) const;
    static void ResetForTests();
};

}  // namespace Game::Screens
