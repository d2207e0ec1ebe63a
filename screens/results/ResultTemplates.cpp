/*
 * Builds the object trees of four windows in code: the versus HUD, the versus result, the reward
 * popup and the try-again window. Register stores one builder under each window's resource path; a
 * builder later receives an empty root and fills it through a TemplateKit. The object names are a
 * contract with the window classes, which find labels, icons and buttons by path, so a renamed
 * object is no longer found. Positions are relative to the parent, and the number after each size
 * is the drawing depth, higher in front.
 */
#include "screens/results/ResultTemplates.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/gfx/ParticleEffect.h"
#include "engine/platform/TemplateRegistry.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "screens/common/BarTemplates.h"
#include "screens/common/TemplatePalette.h"
#include "screens/play/GamePlayMultiWindow.h"
#include "screens/play/GamePlaySingleWindow.h"
#include "screens/results/GameLoseTryAgainWindow.h"
#include "screens/results/GameWinMultiWindow.h"
#include "screens/results/GetCoinWindow.h"
#include "ui/Core/TemplateKit.h"
#include "ui/Util/BaseUIEffect.h"
#include "ui/Util/UIEffectDepth.h"
#include "ui/Util/UIRendererDepth.h"

namespace Game::Screens {

namespace {

using Palette::kPale;
using Palette::kYellow;

using Engine::SceneObject;
using Engine::UI::Color;
using Engine::UI::UIAnchor;
using Engine::UI::UILabel;
using Engine::UI::UISprite;
using Engine::UI::UIWidget;
using UI::Core::TemplateKit;

/// The mark between the two players.
constexpr int kVsWord = 40011;

// Seven slots, 52 apart from 18, end at 330. With the row starting at -112 the last ring reaches
// 241, inside the card's half width of 260.
constexpr int kTargetSlots = 7;

UILabel& Bold(UILabel& l, Color shadow = Color(0, 0, 0, 0.45f)) {
    return TemplateKit::Bold(l, shadow);
}

// ---- the versus HUD ----

/// One player card; `mirror` lays it out right to left (the right card).
void BuildRoleCard(TemplateKit& kit, SceneObject& top, const char* name, float x, bool mirror) {
    // Every horizontal offset is multiplied by s, so one layout serves both cards: the portrait
    // sits at -200 on the left card and at 200 on the right one. Pivots and the fill direction
    // have to be switched separately.
    const float s = mirror ? -1.f : 1.f;
    SceneObject& card = kit.Object(name, top, {x, -74});
    kit.Sprite(card, "bg", "Common", "panel_navy", {0, 0}, {520, 116}, 1, true);
    UISprite& turn = kit.Sprite(card, "sp_currentTurn", "Common", "frame_gold", {0, 0}, {534, 130}, 7, true);
    kit.Sprite(turn.sceneObject(), "arrow", "Common", "turn_marker", {s * 200.f, -78}, {44, 44}, 8);

    SceneObject& portrait =
        kit.Sprite(card, "sp_portrait", "Common", "panel_dark", {s * -200.f, 0}, {100, 100}, 2, true)
            .sceneObject();
    kit.Sprite(portrait, "portrait", "Common", mirror ? "玩家头像2" : "玩家头像1", {0, 0}, {88, 88}, 3);

    UILabel& player = Bold(kit.Label(card, "label_playerName", "", {s * -136.f, 28}, 32, 4,
                                     mirror ? UIWidget::Pivot::Right : UIWidget::Pivot::Left));
    player.SetColor(kPale);

    SceneObject& clock =
        kit.Sprite(card, "time_progress", "Common", "bar_bg", {s * 130.f, 28}, {200, 26}, 3, true)
            .sceneObject();
    // The strip is pivoted on the edge where filling starts: from -96 its 192 units reach 96,
    // leaving 4 free at either end of the 200 wide track. The mirrored card starts at 96 and runs
    // the other way.
    UISprite& fg = kit.Sprite(clock, "fg", "Common", "bar_green", {s * -96.f, 0}, {192, 18}, 4, true);
    fg.SetRawPivot(mirror ? UIWidget::Pivot::Right : UIWidget::Pivot::Left);
    auto& bar = clock.AddComponent<Engine::UI::UIProgressBar>();
    bar.foreground = &fg.sceneObject();
    bar.fillDirection = mirror ? Engine::UI::UIProgressBar::FillDirection::RightToLeft
                               : Engine::UI::UIProgressBar::FillDirection::LeftToRight;

    SceneObject& balls = kit.Object("target_balls", card, {s * -112.f, -24});
    for (int i = 0; i < kTargetSlots; ++i) {
        // Slots are named from 1, slot_1 to slot_7, and on the mirrored card slot_1 is the
        // rightmost. The ball hangs under its ring, so hiding a slot hides both.
        SceneObject& slot = kit.Sprite(balls, "slot_" + std::to_string(i + 1), "Common", "ring",
                                       {s * (18.f + 52.f * static_cast<float>(i)), 0}, {46, 46}, 3)
                                .sceneObject();
        slot.GetComponent<UISprite>()->SetColor(Color(0.55f, 0.65f, 0.85f, 0.6f));
        kit.Sprite(slot, "sp_ball", "Balls", "1", {0, 0}, {42, 42}, 5);
    }
}

void BuildGamePlayMulti(SceneObject& root) {
    // The play controls are the arcade HUD's; only the top bar differs.
    if (auto arcade = Engine::TemplateRegistry::Find(GamePlaySingleWindow::kResPath)) {
        // The arcade template is looked up when this HUD is built, not when it is registered, so
        // it must be registered by then; without it the root gets the top bar alone.
        arcade->builder()(root);
        // The arcade bar has to be gone at once, because the new anchor below takes the same name
        // and a search by name could otherwise find the old one.
        if (SceneObject* top = root.FindChild("Anchor_TopCenter")) root.engine().DestroyImmediate(top);
    }
    TemplateKit kit(root);
    // The arcade builder works on this same root and may have given it a panel already; a second
    // one is not added.
    if (!root.GetComponent<Engine::UI::UIPanel>()) root.AddComponent<Engine::UI::UIPanel>();
    SceneObject& top = kit.Anchor(root, "Anchor_TopCenter", UIAnchor::Side::Top);
    // The dark bar belongs to the centre piece, so a match that hides the cards and the centre hides it too.
    SceneObject& center = kit.Object("bg_center", top, {0, -74});
    kit.Sprite(center, "bg_bar", "Common", "panel_dark", {0, 0}, {1300, 136}, 0, true).SetAlpha(0.92f);
    // Cards 520 wide at -380 and 380 cover 120 to 640 on either side. That leaves 240 in the
    // middle for the mark and stays within the bar's half width of 650.
    BuildRoleCard(kit, top, "player_status_left", -380.f, false);
    BuildRoleCard(kit, top, "player_status_right", 380.f, true);
    kit.Sprite(center, "glow", "Common", "glow", {0, 0}, {150, 150}, 2).SetAlpha(0.6f);
    UILabel& vs = Bold(TemplateKit::Localize(kit.Label(center, "label_vs", "", {0, 2}, 64, 4), kVsWord),
                       Color(0.35f, 0.1f, 0, 0.8f));
    vs.SetColor(kYellow);
    vs.SetEffectStyle(UILabel::Effect::Outline);
}

// ---- the versus result ----

void AddWinSparkles(SceneObject& card) {
    Engine::ParticleSettings sparkle;
    sparkle.looping = true;
    // A burst of 18 opens the effect, then 16 a second living 1.4 s keep about 22 sparks in the
    // air, so the density hardly changes after the start.
    sparkle.burstCount = 18;
    sparkle.emissionRate = 16.f;
    sparkle.lifetime = 1.4f;
    sparkle.startSpeed = 220.f;
    sparkle.spreadDegrees = 360.f;
    sparkle.startSize = 52.f;
    sparkle.endSize = 8.f;
    sparkle.startColor = {1.f, 1.f, 0.75f, 1.f};
    // The end alpha of 0 lets a spark fade out while it shrinks from 52 to 8, instead of vanishing
    // at full brightness.
    sparkle.endColor = {1.f, 0.8f, 0.2f, 0.f};
    sparkle.seed = 11;
    SceneObject& effect = card.engine().CreateObject("eff_win", &card);
    effect.transform().SetLocalPosition({0, 80, 0});
    effect.AddComponent<Engine::ParticleEffect>(sparkle);
    effect.AddComponent<UI::BaseUIEffect>().checkDisable = false;
    auto& renderer = effect.AddComponent<UI::Util::UIRendererDepth>();
    renderer.atlas = TemplateKit::Atlas("Common");
    renderer.spriteName = "glow";
    card.AddComponent<UI::Util::UIEffectDepth>();
}

void BuildResultCard(TemplateKit& kit, SceneObject& holder, const char* name, float x, const char* portrait,
                     const char* player) {
    SceneObject& card = kit.Object(name, holder, {x, 30});
    // The depths build the card from the back: flare 1, body 2, portrait frame 3, portrait 4, name
    // 5, border 6. The flare is 760 wide against a body of 440, so its rays show around the card.
    kit.Sprite(card, "bgFlare", "Common", "flare", {0, 60}, {760, 760}, 1).SetAlpha(0.8f);
    kit.Sprite(card, "bg", "Common", "panel_navy", {0, 0}, {440, 560}, 2, true);
    SceneObject& frame =
        kit.Sprite(card, "bg_portrait", "Common", "panel_cream", {0, 70}, {280, 280}, 3, true).sceneObject();
    kit.Sprite(frame, "portrait", "Common", portrait, {0, 0}, {240, 240}, 4);
    Bold(kit.Label(card, "label_name", player, {0, -116}, 50, 5)).SetColor(kPale);
    kit.Sprite(card, "board", "Common", "frame_gold", {0, 0}, {470, 590}, 6, true);
    // At depth 9 the mask darkens the body, portrait, name and border below it, while the winner
    // ribbon at 10 and its star at 11 stay above. It is as large as the body, so the outer 15
    // units of the border stay uncovered.
    kit.Sprite(card, "black_mask", "Common", "mask_dark", {0, 0}, {440, 560}, 9).SetAlpha(0.6f);
    SceneObject& ribbon =
        kit.Sprite(card, "sp_winner", "Common", "winner_ribbon", {0, 268}, {360, 120}, 10).sceneObject();
    kit.Sprite(ribbon, "star", "Common", "3_star_1", {0, 14}, {96, 96}, 11);
    SceneObject& clip = kit.Object("winner_clip", card, {0, -200});
    // The label gets a clipping panel of its own, so that narrowing the clip region uncovers the
    // word bit by bit without cutting the rest of the card. The region, 420 by 120, is the full
    // opening.
    auto& panel = clip.AddComponent<Engine::UI::UIPanel>();
    panel.SetClipping(Engine::UI::UIPanel::Clipping::SoftClip);
    panel.SetDepth(2);
    panel.SetBaseClipRegion({0.f, 0.f, 420.f, 120.f});
    UILabel& winner = Bold(TemplateKit::Localize(kit.Label(clip, "label_winner", "", {0, 0}, 72, 11), 40035),
                           Color(0.4f, 0.2f, 0, 0.8f));
    winner.SetColor(kYellow);
    winner.SetEffectStyle(UILabel::Effect::Outline);
    AddWinSparkles(card);
}

void BuildGameWinMulti(SceneObject& root) {
    TemplateKit kit(root);
    root.AddComponent<Engine::UI::UIPanel>();
    SceneObject& holder = kit.Object("holder", root);
    // The holder carries a second panel, which keeps the cards, title and buttons apart from
    // whatever is drawn in the root's panel.
    holder.AddComponent<Engine::UI::UIPanel>();
    SceneObject& title =
        kit.Sprite(holder, "ribbon", "Common", "flag_best", {0, 400}, {640, 110}, 8, true).sceneObject();
    Bold(TemplateKit::Localize(kit.Label(title, "label_title", "", {0, 8}, 54, 10), 40036),
         Color(0.3f, 0, 0, 0.6f));
    // The names start empty because the players are known only when a result is shown. The
    // borders, 470 wide at -330 and 330, leave 190 between them for the mark.
    BuildResultCard(kit, holder, "role_1", -330.f, "玩家头像1", "");
    BuildResultCard(kit, holder, "role_2", 330.f, "玩家头像2", "");
    UILabel& vs = Bold(TemplateKit::Localize(kit.Label(holder, "label_vs", "", {0, 60}, 90, 12), kVsWord),
                       Color(0.35f, 0.1f, 0, 0.8f));
    vs.SetColor(kYellow);
    vs.SetEffectStyle(UILabel::Effect::Outline);
    // Two buttons 380 wide, centred 230 from the middle, leave a gap of 80. Their icons use depth
    // 17 to lie over a button that starts at 14.
    SceneObject& leave = kit.WordButton(holder, "btn_leave", "btn_red", {-230, -380}, {380, 116}, 57, 14);
    kit.Sprite(leave, "icon", "Common", "icon_back", {-130, 5}, {54, 54}, 17);
    SceneObject& again =
        kit.WordButton(holder, "btn_rematch", "btn_green", {230, -380}, {380, 116}, 40037, 14);
    kit.Sprite(again, "icon", "Common", "icon_play", {-130, 5}, {54, 54}, 17);
    SceneObject& corner = kit.Anchor(holder, "Anchor_TopRight", UIAnchor::Side::TopRight);
    BarTemplates::BuildCoinBar(kit, corner, {-190, -70});
}

// ---- the reward popup ----

void BuildGetCoin(SceneObject& root) {
    TemplateKit kit(root);
    root.AddComponent<Engine::UI::UIPanel>();
    SceneObject& bg =
        kit.Sprite(root, "bg", "Common", "panel_navy", {0, 0}, {760, 600}, 0, true).sceneObject();
    // The body has a panel of its own: the window's mask goes into the root's, under it.
    bg.AddComponent<Engine::UI::UIPanel>().SetDepth(1);
    kit.Sprite(bg, "ribbon", "Common", "flag_best", {0, 288}, {600, 100}, 2, true);
    // The title opens with the word for a free reward; GetCoinWindow::Fill sets it anew for each
    // reward.
    Bold(TemplateKit::Localize(kit.Label(bg, "label_title", "", {0, 294}, 48, 4), 21),
         Color(0.3f, 0, 0, 0.6f));
    kit.Sprite(bg, "flare", "Common", "flare", {0, 60}, {560, 420}, 1).SetAlpha(0.7f);
    // Both icons share one place and are both active after the build. Fill switches one on and the
    // other off, so the two must keep the paths "bg/coin" and "bg/energy".
    kit.Sprite(bg, "coin", "Common", "icon_coin", {0, 80}, {190, 190}, 3);
    kit.Sprite(bg, "energy", "Common", "icon_energy", {0, 80}, {190, 190}, 3);
    UILabel& count = Bold(kit.Label(bg, "label_count", "+0", {0, -70}, 84, 5), Color(0.35f, 0.2f, 0, 0.8f));
    count.SetEffectStyle(UILabel::Effect::Outline);
    // OnClickCollider compares the clicked object's name with "btn_ok"; under another name the
    // popup would ignore its button.
    SceneObject& ok = kit.WordButton(bg, "btn_ok", "btn_green", {0, -210}, {380, 116}, 40, 6);
    kit.Sprite(ok, "icon", "Common", "icon_check", {-110, 5}, {54, 54}, 9);
}

// ---- the try-again window ----

void BuildLoseTryAgain(SceneObject& root) {
    TemplateKit kit(root);
    root.AddComponent<Engine::UI::UIPanel>();
    SceneObject& bg =
        kit.Sprite(root, "bg", "Common", "panel_navy", {0, 0}, {900, 700}, 0, true).sceneObject();
    // As in the reward popup, the body's panel at depth 1 keeps it over a mask placed in the
    // root's panel.
    bg.AddComponent<Engine::UI::UIPanel>().SetDepth(1);
    kit.Sprite(bg, "ribbon", "Common", "flag_best", {0, 338}, {600, 100}, 2, true);
    // Word 6 is the "Level {0}" pattern that the level-complete title uses too, so the argument
    // "1" reads "Level 1".
    Bold(TemplateKit::Localize(kit.Label(bg, "label_title", "", {0, 344}, 50, 4), 6,
                               std::vector<std::string>{"1"}),
         Color(0.3f, 0, 0, 0.6f));
    // Nothing hangs under this box. The condition and target rows are children of bg laid over it:
    // it spans -10 to 250 in height, and the rows sit at 180 and 60. Moving the box therefore
    // doesn't move them.
    SceneObject& box =
        kit.Sprite(bg, "bg_rules", "Common", "panel_cream", {0, 120}, {760, 260}, 1, true).sceneObject();
    (void)box;
    SceneObject& condition =
        kit.Sprite(bg, "sp_condition", "Common", "杆数", {-270, 180}, {96, 96}, 4).sceneObject();
    // A left pivot fixes the start of the text 80 right of the icon's centre, so longer numbers or
    // translations grow to the right and never over the icon.
    UILabel& limit = TemplateKit::Localize(
        kit.Label(condition, "label_condition", "", {80, 0}, 44, 5, UIWidget::Pivot::Left), 45,
        std::vector<std::string>{"5"});
    limit.SetColor(Color(0.2f, 0.25f, 0.35f, 1.f));
    SceneObject& target = kit.Sprite(bg, "sp_target", "Balls", "8", {-270, 60}, {88, 88}, 4).sceneObject();
    UILabel& goal =
        TemplateKit::Localize(kit.Label(target, "label_target", "", {80, 0}, 44, 5, UIWidget::Pivot::Left), 8,
                              std::vector<std::string>{"1", ""});
    goal.SetColor(Color(0.2f, 0.25f, 0.35f, 1.f));
    // The last argument limits the line width to 760, the width of the rules box, within a body of
    // 900.
    UILabel& text = kit.Label(bg, "label_description", "Pot every target ball before your cues run out.",
                              {0, -66}, 32, 4, UIWidget::Pivot::Center, 760);
    text.SetColor(kPale);
    text.SetAlignment(UILabel::Alignment::Center);
    SceneObject& leave = kit.WordButton(bg, "btn_close", "btn_red", {-200, -220}, {360, 116}, 40038, 6);
    kit.Sprite(leave, "icon", "Common", "icon_back", {-130, 5}, {54, 54}, 9);
    SceneObject& again = kit.WordButton(bg, "btn_try_again", "btn_green", {200, -220}, {360, 116}, 40039, 6);
    kit.Sprite(again, "icon", "Common", "icon_energy", {-142, 5}, {54, 54}, 9);
    // The energy bar is anchored under the root, not under bg, so it keeps to the top right corner
    // however the body is placed or scaled.
    SceneObject& corner = kit.Anchor(root, "Anchor_TopRight", UIAnchor::Side::TopRight);
    SceneObject& bars = kit.Object("AssetBars", corner);
    BarTemplates::BuildEnergyBar(kit, bars, {-220, -70});
}

}  // namespace

// Only function pointers are stored here and no object is created, so the order of these calls
// does not matter as long as they come before the first window is built.
void ResultTemplates::Register() {
    using Engine::TemplateRegistry;
    TemplateRegistry::Register(GamePlayMultiWindow::kResPath, &BuildGamePlayMulti);
    TemplateRegistry::Register(GameWinMultiWindow::kResPath, &BuildGameWinMulti);
    RegisterRewardPopup();
    TemplateRegistry::Register(GameLoseTryAgainWindow::kResPath, &BuildLoseTryAgain);
}

// Kept as a step of its own so that the reward popup can be registered without the versus and
// try-again windows; Register includes it.
void ResultTemplates::RegisterRewardPopup() {
    Engine::TemplateRegistry::Register(GetCoinWindow::kResPath, &BuildGetCoin);
}

}  // namespace Game::Screens
