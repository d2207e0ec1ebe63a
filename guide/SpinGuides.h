#pragma once
// The spin steps, two lessons of three: draw (20011 -> 20012 -> 20013) and follow (20016 -> 20017 ->
// 20018). The button step points at the HUD's spin button until the spin panel opens; the target step
// keeps the panel open and waits until the spin point lies in the target zone on the big cue ball; the
// closing step waits until the panel is closed. The stroke steps 20014 and 20019 follow. Main thread.
#include "guide/BaseGuide.h"
#include "guide/GuideStepId.h"

namespace Game::Screens {
class BallHitPoint;
}

namespace Game::UI::Guide {

/// A spin step with a hand of its template, hidden until shown, that finishes on a click the spin panel
/// reports ("BallHitPoint_show" or "BallHitPoint_close").
class SpinClickGuide : public BaseGuide {
public:
    void OnNotify(GuideNotifyType type, const std::any& param1, const std::any& param2) override;

protected:
    SpinClickGuide(const char* handPath, const char* click) : m_HandPath(handPath), m_Click(click) {}
    void OnInit() override;
    Engine::Ref<Engine::SceneObject> m_Hand;

private:
    const char* m_HandPath;
    const char* m_Click;
};

/// Points at the spin button; finishes when the spin panel has opened.
class SpinButtonGuide : public SpinClickGuide {
protected:
    SpinButtonGuide() : SpinClickGuide("Anchor_TopRight/hand", "BallHitPoint_show") {}
    void DelayShow() override;
};

/// Holds the panel open and waits for the spin point in the zone.
class SpinTargetGuide : public BaseGuide {
public:
    /// Draw: p.y < -0.9; follow: p.y > 0.9; both with -0.05 < p.x < 0.05 (all strict).
    static bool InDrawZone(glm::vec2 p) { return p.y < -0.9f && p.x > -0.05f && p.x < 0.05f; }
    static bool InFollowZone(glm::vec2 p) { return p.y > 0.9f && p.x > -0.05f && p.x < 0.05f; }

    bool matched() const { return m_IsMatched; }

protected:
    /// Follow (top of the ball) or draw (bottom).
    virtual bool follow() const = 0;
    void OnInit() override;
    void DelayShow() override;
    void OnCheckUpdate() override;
    bool CheckMatch() const;

private:
    Engine::Ref<Engine::SceneObject> m_Hand;
    bool m_IsMatched = false;
    bool m_StarCheckMatch = false;
    Engine::Ref<Screens::BallHitPoint> m_BallHitPoint;
};

/// Points at the panel's closing area; finishes when the panel was closed by its mask.
class SpinCloseGuide : public SpinClickGuide {
protected:
    SpinCloseGuide() : SpinClickGuide("Anchor_Right/hand", "BallHitPoint_close") {}
    void DelayShow() override;
};

class DrawTargetGuide : public SpinTargetGuide {
protected:
    bool follow() const override { return false; }
};
class FollowTargetGuide : public SpinTargetGuide {
protected:
    bool follow() const override { return true; }
};

#define POOL_SPIN_STEP(ID, BASE, NEXT)            \
    class Guide##ID final : public BASE {         \
        POOL_GUIDE_STEP(ID)                       \
        int NextGuide() override { return NEXT; } \
    };

POOL_SPIN_STEP(20011, SpinButtonGuide, 20012)
POOL_SPIN_STEP(20012, DrawTargetGuide, 20013)
POOL_SPIN_STEP(20013, SpinCloseGuide, 20014)
POOL_SPIN_STEP(20016, SpinButtonGuide, 20017)
POOL_SPIN_STEP(20017, FollowTargetGuide, 20018)
POOL_SPIN_STEP(20018, SpinCloseGuide, 20019)

#undef POOL_SPIN_STEP

}  // namespace Game::UI::Guide
