#pragma once
// The aim-line steps: each draws a line from the cue ball in the direction to aim, turns the cue a
// little off it, and finishes once the player has turned the cue onto the line (on the screen, within
// a tiny angle, pointing along it) and, when the match came under a dragging finger, has lifted it (the
// cue is held on the line meanwhile). A stroke taken off the line hides the line until the next round,
// which draws it again from the cue ball's new place. 20001 and 20003 aim at the black ball; 20021/20026 send
// ball 1 into pocket 1 and 20023/20028 the black into pocket 4, the latter two in the guided match. Main
// thread.
#include <optional>

#include "guide/BaseGuide.h"
#include "guide/GuideStepId.h"

namespace Game::UI::Guide {

class AimLineGuide : public BaseGuide {
public:
    /// The cue turned off the line by this much (degrees about the up axis) when a step starts.
    static constexpr float kInitialTurnDegrees = -10.f;
    /// The cue's screen direction lies along the line: |dot(normalised) - 1| < 0.0001. A zero vector
    /// (no camera, no ball) is no match.
    static bool AimMatches(glm::vec3 cueScreenDir, glm::vec3 lineScreenDir);
    /// `dir` turned by `degrees` about the world up axis.
    static glm::vec3 TurnAboutUp(glm::vec3 dir, float degrees);

    void StartGuide() override;

    bool matched() const { return m_IsMatched; }
    bool armed() const { return m_StarCheckMatch; }

protected:
    struct Lesson {
        int ballId = 8;              ///< the ball the line leads to (its distance is the line's length)
        int holeId = 0;              ///< the pocket to send it into; 0: the line points at the ball itself
        bool turnCue = true;         ///< turn the cue off the line at the start, lay it on at a match
        bool autoLookFirst = false;  ///< on a match: auto-look on before (true) or after finishing
        ArrowDir arrow = ArrowDir::Up;
    };
    virtual Lesson lesson() const = 0;

    void OnInit() override;
    void OnCheckUpdate() override;
    void DelayShow() override { ShowBubble(lesson().arrow, ChildPosition("pos_bubble")); }

    void InitIndicateLine();
    bool CheckMatch();
    /// The match's finish: auto-look on before or after it, as the lesson says.
    void FinishMatched();

private:
    glm::vec3 m_DestWorldDir{0.f};  ///< the aim direction on the table
    glm::vec3 m_DestUIDir{0.f};     ///< that direction on the screen
    bool m_IsMatched = false;
    bool m_StarCheckMatch = false;
    bool m_LoggedZero = false;
    bool m_HoldingOnLine = false;  ///< matched while a finger drags: held on the line until it lifts
    bool m_LineStale = false;      ///< a stroke went off unmatched: the line is redrawn at the next round
    Engine::Ref<Engine::SceneObject> m_IndicateLine;
};

class Guide20001 final : public AimLineGuide {
    POOL_GUIDE_STEP(20001)
    int NextGuide() override { return 20002; }

protected:
    Lesson lesson() const override { return {8, 0, true, false, ArrowDir::Up}; }
};

class Guide20003 final : public AimLineGuide {
    POOL_GUIDE_STEP(20003)
    int NextGuide() override { return 20004; }

protected:
    Lesson lesson() const override { return {8, 0, false, false, ArrowDir::Up}; }
};

class Guide20021 : public AimLineGuide {
    POOL_GUIDE_STEP(20021)
    int NextGuide() override { return 20022; }

protected:
    Lesson lesson() const override { return {1, 1, true, true, ArrowDir::Up}; }
};

class Guide20023 : public AimLineGuide {
    POOL_GUIDE_STEP(20023)
    int NextGuide() override { return 20024; }

protected:
    Lesson lesson() const override { return {8, 4, true, true, ArrowDir::Down}; }
};

/// The guided match's ball-1 lesson.
class Guide20026 final : public Guide20021 {
    POOL_GUIDE_STEP(20026)
    int NextGuide() override { return 20027; }
};

/// The guided match's black-ball lesson.
class Guide20028 final : public Guide20023 {
    POOL_GUIDE_STEP(20028)
    int NextGuide() override { return 20029; }
};

}  // namespace Game::UI::Guide
