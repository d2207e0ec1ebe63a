#pragma once
// The bubble steps: a bubble text pointing at a place on the screen (a marker of the step, a ball, the
// double-score pocket, the undo button) that finishes on the player's next lifted finger, wherever it
// lands. 20005, 20006, 20010 and 20015 open longer chains; 20015 also turns the cue to the follow
// lesson's angle and blocks touch aiming until it finishes. Main thread.
#include <optional>

#include "guide/BaseGuide.h"
#include "guide/GuideStepId.h"

namespace Game::UI::Guide {

class BubbleGuide : public BaseGuide {
public:
    /// The follow lesson's cue yaw: global constant 1 read as degrees; nothing (logged) when missing or
    /// not a number.
    static std::optional<float> LessonYawDegrees();

protected:
    void OnAnyPress() override { Finish(); }
    /// The UI position over the first ball with `ballId` on the table (over the table origin if none).
    glm::vec3 BallOnScreen(int ballId) const;
};

/// Points Up at a marker of the step's own template.
class MarkerBubbleGuide : public BubbleGuide {
protected:
    virtual const char* marker() const = 0;
    void DelayShow() override { ShowBubble(ArrowDir::Up, ChildPosition(marker())); }
};

/// Points Left at a ball.
class BallBubbleGuide : public BubbleGuide {
protected:
    virtual int ballId() const = 0;
    void DelayShow() override { ShowBubble(ArrowDir::Left, BallOnScreen(ballId())); }
};

class Guide20005 final : public MarkerBubbleGuide {
    POOL_GUIDE_STEP(20005)
    int NextGuide() override { return 20021; }

protected:
    const char* marker() const override { return "Anchor_TopLeft/pos_bubble"; }
};

class Guide20006 final : public MarkerBubbleGuide {
    POOL_GUIDE_STEP(20006)
    void StartGuide() override;
    int NextGuide() override { return 20023; }

protected:
    const char* marker() const override { return "Anchor_TopLeft/pos_bubble"; }
    void OnAnyPress() override;
};

class Guide20007 final : public MarkerBubbleGuide {
    POOL_GUIDE_STEP(20007)
protected:
    const char* marker() const override { return "Anchor_Top/pos_bubble"; }
};

class Guide20008 final : public BallBubbleGuide {
    POOL_GUIDE_STEP(20008)
protected:
    int ballId() const override { return 9; }
};

class Guide20009 final : public MarkerBubbleGuide {
    POOL_GUIDE_STEP(20009)
protected:
    const char* marker() const override { return "Anchor_Top/pos_bubble"; }
};

class Guide20010 final : public BallBubbleGuide {
    POOL_GUIDE_STEP(20010)
    int NextGuide() override { return 20011; }

protected:
    int ballId() const override { return 1; }
};

class Guide20015 final : public BubbleGuide {
    POOL_GUIDE_STEP(20015)
    int NextGuide() override { return 20016; }

protected:
    void DelayShow() override;
    void OnAnyPress() override;
};

/// Points at this round's double-score pocket; without one no bubble shows, and a touch still ends it.
class Guide20020 final : public BubbleGuide {
    POOL_GUIDE_STEP(20020)
protected:
    void DelayShow() override;
};

/// Points at the undo button of the arcade HUD.
class Guide20025 final : public BubbleGuide {
    POOL_GUIDE_STEP(20025)
protected:
    void DelayShow() override;
};

}  // namespace Game::UI::Guide
