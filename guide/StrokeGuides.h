#pragma once
// The stroke steps: each shows its bubble next to the power arm, usually fixes the spin point and
// makes the next release of the arm strike at full power, and finishes when the arm reports a stroke
// (BallArmRelease). They end the aim and spin chains: 20002, 20004, 20014, 20019, 20022, 20024, and in
// the guided match 20027 and 20029, which work on the versus HUD. No stroke step has a successor.
// Main thread.
#include <optional>

#include "guide/BaseGuide.h"
#include "guide/GuideStepId.h"

namespace Game::UI::Guide {

class StrokeGuide : public BaseGuide {
public:
    struct Lesson {
        bool autoLookOffAtStart = true;
        std::optional<glm::vec2> spinPoint{glm::vec2(0.f)};  ///< none: the stroke is left as it is
        bool versusHud = false;
        bool autoLookOnAfter = true;  ///< after the stroke
        bool lockCueAfter = true;     ///< after the stroke, touches may not turn the cue
    };
    virtual Lesson lesson() const = 0;

    void StartGuide() override;
    void OnNotify(GuideNotifyType type, const std::any& param1, const std::any& param2) override;

protected:
    void DelayShow() override { ShowBubble(ArrowDir::Right, ChildPosition("Anchor_Right/pos_bubble")); }
    void FixedShotParam();
    void SetForceFullShot(bool on);
};

#define POOL_STROKE_STEP(ID, ...)                              \
    class Guide##ID final : public StrokeGuide {               \
        POOL_GUIDE_STEP(ID)                                    \
        Lesson lesson() const override { return __VA_ARGS__; } \
    };

POOL_STROKE_STEP(20002, {})
POOL_STROKE_STEP(20004, {true, std::nullopt, false, true, false})
POOL_STROKE_STEP(20014, {false, glm::vec2(0.f, -1.f), false, false, false})
POOL_STROKE_STEP(20019, {false, glm::vec2(0.f, 1.f), false, false, false})
POOL_STROKE_STEP(20022, {})
POOL_STROKE_STEP(20024, {})
POOL_STROKE_STEP(20027, {true, glm::vec2(0.f), true, true, true})
POOL_STROKE_STEP(20029, {true, glm::vec2(0.f), true, true, true})

#undef POOL_STROKE_STEP

}  // namespace Game::UI::Guide
