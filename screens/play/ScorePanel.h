#pragma once
// ScorePanel: the arcade HUD's score label, score bar and its three stars. The bar fills in three
// segments, one per star threshold; a new score counts up from the last target over half a second,
// lighting each star as it passes the star's threshold (a newly lit star flashes and sounds). Pressing
// a star shows a bubble under it with the score aimed at and that star's threshold; released, the
// bubble stays 3 s and fades in half a second.
// Lives on "Anchor_TopCenter/bg_score". Main thread.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/TweenTypes.h"

namespace Game::Screens {

class ScorePanel : public Engine::Component {
public:
    static constexpr float kCountSeconds = 0.5f;
    static constexpr float kBubbleHoldSeconds = 3.f;
    static constexpr float kBubbleFadeSeconds = 0.5f;

    /// The bar's fill for a score and the three star thresholds: 0.33, 0.33 and 0.34 of the bar per
    /// segment; at least 0.037 once above zero.
    static float BarValue(int score, int star1, int star2, int star3);

    /// Shows `score` with `stars` lit; `effects` lets a newly lit star flash and sound.
    void SetScore(int score, int stars, bool effects);
    void SetThresholds(int star1, int star2, int star3);
    int shownScore() const { return m_Shown; }
    int targetScore() const { return m_Target; }
    int litStars() const { return m_Stars; }
    /// A press (or release) of star 1, 2 or 3: the threshold bubble.
    void OnStarPress(int starIndex, bool isPress);
    Engine::SceneObject* bubble() const { return m_Bubble.Get(); }
    /// Where flying stars end.
    Engine::SceneObject* ScroeBarThumb() const { return m_Thumb.Get(); }

    void Awake() override;

private:
    void Show(int score);
    void StopFade();
    /// Stars a score reaches with the current thresholds.
    int StarsAt(int score) const;
    void LightStars(int stars, bool effects);

    std::array<int, 3> m_Thresholds{100, 200, 300};
    int m_Shown = 0;
    int m_Target = 0;
    int m_Stars = 0;
    Engine::Ref<Engine::UI::TweenFloat> m_Count;
    Engine::Ref<Engine::SceneObject> m_Label, m_Bar, m_Fg, m_Thumb;
    std::array<Engine::Ref<Engine::SceneObject>, 3> m_StarSprites, m_StarEffects, m_StarBubblePlaces;
    Engine::Ref<Engine::SceneObject> m_Bubble, m_BubbleBg;
    Engine::Ref<Engine::UI::TweenAlpha> m_Fade;
};

}  // namespace Game::Screens
