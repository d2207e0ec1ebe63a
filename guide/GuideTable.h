#pragma once
// GuideTable: what the tutorial steps read and ask of the table (through the current game listener and
// the table facade) and of the play HUDs. One instance is current; tests install a fake. Main thread.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace Game::Screens {
class GamePlayWindowBase;
}

namespace Game::UI::Guide {

class IGuideTable {
public:
    struct Ball {
        int id = 0;
        glm::vec3 position{0.f};  ///< table-view world space
    };
    virtual ~IGuideTable() = default;

    /// The balls on the table in the table's order (empty without a table).
    virtual std::vector<Ball> Balls() = 0;
    /// The cue's pivot: its position and forward axis; nothing without a cue.
    virtual std::optional<std::pair<glm::vec3, glm::vec3>> Cue() = 0;
    /// The cue is on the table for a stroke (a round shows it; hidden while the balls roll).
    virtual bool CueShown() = 0;
    /// A finger is on the screen.
    virtual bool FingerDown() = 0;
    virtual void SetCueForward(glm::vec3 dir) = 0;
    /// Turns the cue's pivot to `degrees` about the up axis (its local rotation).
    virtual void SetCueYaw(float degrees) = 0;
    /// From the cue ball to where it must meet `ballId` to send it toward pocket `holeId`.
    virtual glm::vec3 TargetBallDir(int ballId, int holeId) = 0;
    /// This round's double-score pocket (world position), or nothing.
    virtual std::optional<glm::vec3> AwardHole() = 0;
    virtual void SetAutoLookAtBall(bool enable) = 0;
    /// Whether touches may turn the cue.
    virtual void SetCueControlEnabel(bool enable) = 0;
    /// The spin point (-1..1 on both axes); `enter` false lets touches aim again.
    virtual void ControllBallPivot(float x, float y, bool enter) = 0;
    /// Table-view world position (or vector) to the UI world position over it.
    virtual glm::vec3 ToUI(glm::vec3 worldPos) = 0;
    virtual glm::vec3 ToUIVector(glm::vec3 worldVector) = 0;
    /// The arcade HUD (`versus` false) or the versus HUD, shown again when hidden; nullptr when none.
    virtual Screens::GamePlayWindowBase* PlayHud(bool versus) = 0;
};

class GuideTable {
public:
    /// The current table view (the game's own unless a test installed another).
    static IGuideTable& Get();
    /// Installs `table` (nullptr: back to the game's own).
    static void Set(std::unique_ptr<IGuideTable> table);
};

}  // namespace Game::UI::Guide
