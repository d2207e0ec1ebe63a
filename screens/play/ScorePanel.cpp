/*
 * Shows the score as a number, a fill bar and three stars, and pops up a bubble with a star's
 * required score while that star is pressed. SetScore starts a count-up tween whose values pass
 * through Show, for label and bar, and LightStars, for sprites and effects. m_Target holds the
 * score last asked for, while m_Shown holds the one on display. The thresholds feed the bar, the
 * stars lit during the count and the bubble's text.
 */
#include "screens/play/ScorePanel.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/TweenTypes.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/Sound/SoundManager.h"

namespace Game::Screens {

// Gives each star its own stretch of the bar, about a third, however many points it spans. With
// thresholds 100, 300 and 600, a score of 200 fills the first stretch and half the second: 0.33 +
// 0.165 = 0.495.
float ScorePanel::BarValue(int score, int star1, int star2, int star3) {
    auto part = [](int s, int from, int to) {
        // A span with no width would divide by zero, so it counts as full once the score reaches
        // its end and as empty before.
        return to > from ? std::clamp(static_cast<float>(s - from) / static_cast<float>(to - from), 0.f, 1.f)
                         : (s >= to ? 1.f : 0.f);
    };
    const float v = std::clamp(
        0.33f * part(score, 0, star1) + 0.33f * part(score, star1, star2) + 0.34f * part(score, star2, star3),
        0.f, 1.f);
    // A small score still gets a visible sliver: 5 points towards a first star at 100 give 0.0165,
    // raised to 0.037. Zero stays empty.
    return v > 0.0001f ? std::max(0.037f, v) : 0.f;
}

void ScorePanel::Awake() {
    Engine::SceneObject& go = sceneObject();
    m_Label = go.FindChild("label_score");
    m_Bar = go.FindChild("bar_score");
    m_Fg = go.FindChild("bar_score/clip_range/bar_score_fg");
    m_Thumb = go.FindChild("bar_score/clip_range/bar_score_fg/bar_score_thumb");
    for (int i = 0; i < 3; ++i) {
        const std::string star = "bar_score/panel_stars/star_" + std::to_string(i + 1);
        m_StarSprites[i] = go.FindChild(star + "/sp_stars");
        m_StarEffects[i] = go.FindChild(star + "/eff");
        if (m_StarEffects[i]) m_StarEffects[i]->SetActive(false);
        m_StarBubblePlaces[i] = go.FindChild(star + "/pos_score_show");
        if (Engine::SceneObject* collider = go.FindChild(star + "/click_collider")) {
            Engine::Ref<ScorePanel> self(this);
            Engine::UI::UIEventListener::Get(*collider).onPress.Add(
                [self, i](Engine::SceneObject&, bool down) {
                    // Star numbers passed on run from 1 to 3, while the arrays are indexed from 0.
                    if (ScorePanel* panel = self.Get()) panel->OnStarPress(i + 1, down);
                });
        }
    }
    m_Bubble = go.FindChild("star_require_score");
    m_BubbleBg = go.FindChild("star_require_score/bg");
    if (m_Bubble) m_Bubble->SetActive(false);
    Show(0);
}

void ScorePanel::StopFade() {
    if (Engine::UI::TweenAlpha* fade = m_Fade.Get()) {
        // Cleared before Stop so that ending the fade early can't run the callback that hides the
        // bubble.
        fade->onFinished = nullptr;
        fade->Stop();
    }
    m_Fade.Reset();
}

void ScorePanel::OnStarPress(int starIndex, bool isPress) {
    Engine::SceneObject* bubble = m_Bubble.Get();
    Engine::SceneObject* bg = m_BubbleBg.Get();
    if (!bubble || !bg) return;
    auto* bgWidget = bg->GetComponent<Engine::UI::UIWidget>();
    if (isPress) {
        // A fade left from an earlier release would otherwise hide the bubble while the star is
        // held.
        StopFade();
        if (starIndex >= 1 && starIndex <= 3)
            if (Engine::SceneObject* place = m_StarBubblePlaces[starIndex - 1].Get())
                bubble->transform().SetPosition(place->transform().position());
        bubble->SetActive(true);
        // The previous fade may have left the background transparent.
        if (bgWidget) bgWidget->SetAlpha(1.f);
        const int threshold = starIndex >= 1 && starIndex <= 3 ? m_Thresholds[starIndex - 1] : 0;
        if (Engine::SceneObject* label = bg->FindChild("label"))
            if (auto* l = label->GetComponent<Engine::UI::UILabel>())
                l->SetText(std::to_string(m_Target) + "/" + std::to_string(threshold));
        return;
    }
    StopFade();
    Engine::UI::TweenAlpha& fade = Engine::UI::TweenAlpha::Begin(*bg, kBubbleFadeSeconds, 0.f);
    // Starts from full opacity and, after the hold time, fades to zero; the callback then
    // deactivates the bubble for the next press.
    fade.from = 1.f;
    fade.delay = kBubbleHoldSeconds;
    Engine::Ref<ScorePanel> self(this);
    fade.onFinished = [self](Engine::UI::TweenResult) {
        ScorePanel* panel = self.Get();
        if (!panel) return;
        if (Engine::SceneObject* b = panel->m_Bubble.Get()) b->SetActive(false);
        panel->m_Fade.Reset();
    };
    m_Fade = &fade;
}

void ScorePanel::SetThresholds(int star1, int star2, int star3) {
    m_Thresholds = {star1, star2, star3};
    // Redraws the bar for the score on display, since the same score fills a different share under
    // new thresholds. Lit stars are left alone here.
    Show(m_Shown);
}

void ScorePanel::SetScore(int score, int stars, bool effects) {
    // The new count starts from the previous target, not from the number on display: a call with
    // 300 made while counting to 100 runs from 100 to 300.
    const int from = m_Target;
    m_Target = score;
    if (Engine::UI::TweenFloat* old = m_Count.Get()) {
        // Without clearing these, the replaced count could still write its older score and stars
        // over the new ones.
        old->onValue = nullptr;  // stopped, not completed
        old->onFinished = nullptr;
        old->Stop();
        sceneObject().engine().Destroy(old);
    }
    // The count-up lights each star as it passes the star's threshold; the end shows the count asked for.
    Engine::UI::TweenFloat& count = Engine::UI::TweenFloat::Begin(
        sceneObject(), kCountSeconds, static_cast<float>(from), static_cast<float>(score), [this](float v) {
            const int shown = static_cast<int>(v);
            Show(shown);
            LightStars(StarsAt(shown), true);
        });
    Engine::Ref<ScorePanel> self(this);
    count.onFinished = [self, score, stars, effects](Engine::UI::TweenResult) {
        if (ScorePanel* panel = self.Get()) {
            // Sets the exact integer, as the count runs in floats and truncates on the way. The
            // caller's star number then overrides the one derived from thresholds.
            panel->Show(score);
            panel->LightStars(stars, effects);
        }
    };
    m_Count = &count;
}

int ScorePanel::StarsAt(int score) const {
    int stars = 0;
    // Reaching a threshold exactly counts: with 100, 300 and 600, a score of 300 gives two stars.
    for (int threshold : m_Thresholds)
        if (score >= threshold) ++stars;
    return stars;
}

void ScorePanel::LightStars(int stars, bool effects) {
    stars = std::clamp(stars, 0, 3);
    // The count-up calls this for each value it reports, so an unchanged number leaves at once.
    if (stars == m_Stars) return;
    for (int i = 0; i < 3; ++i) {
        const bool lit = i < stars;
        if (auto* sprite =
                m_StarSprites[i] ? m_StarSprites[i]->GetComponent<Engine::UI::UISprite>() : nullptr)
            sprite->SetSpriteName(lit ? "3_star_1" : "3_star_2");
        // Stars that were already lit don't replay: going from 1 to 3 runs the effect and sound
        // for the second and third. A falling number just swaps sprites.
        if (lit && i >= m_Stars && effects) {
            if (Engine::SceneObject* eff = m_StarEffects[i].Get()) {
                eff->SetActive(true);
                // The last run left the effect at scale 1.6, so it is shrunk again before growing.
                eff->transform().SetLocalScale(glm::vec3(0.4f));
                auto& grow = Engine::UI::TweenScale::Begin(*eff, 0.35f, glm::vec3(1.6f));
                Engine::Ref<Engine::SceneObject> ref(eff);
                grow.onFinished = [ref](Engine::UI::TweenResult) {
                    if (ref) ref->SetActive(false);
                };
            }
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound2D("Star #1", 1.f);
        }
    }
    m_Stars = stars;
}

void ScorePanel::Show(int score) {
    m_Shown = score;
    if (auto* label = m_Label ? m_Label->GetComponent<Engine::UI::UILabel>() : nullptr)
        label->SetText(std::to_string(score));
    const float value = BarValue(score, m_Thresholds[0], m_Thresholds[1], m_Thresholds[2]);
    auto* bar = m_Bar ? m_Bar->GetComponent<Engine::UI::UIWidget>() : nullptr;
    auto* fg = m_Fg ? m_Fg->GetComponent<Engine::UI::UIWidget>() : nullptr;
    if (!bar || !fg) return;
    const int inner = bar->width() - 8;
    // The width never drops below 1; an empty bar is hidden by the SetActive call instead. A bar
    // 208 wide has 200 to fill, so a value of 0.5 gives 100, and the thumb sits at x 100.
    fg->SetWidth(std::max(1, static_cast<int>(static_cast<float>(inner) * value)));
    m_Fg->SetActive(value > 0.f);
    if (m_Thumb) m_Thumb->transform().SetLocalPosition({static_cast<float>(fg->width()), 0.f, 0.f});
}

}  // namespace Game::Screens
