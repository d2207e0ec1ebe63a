/*
 * Builds the object trees of the play windows in code: each Build function fills the root it is
 * given with named objects, and Register ties that function to a window's resource path. Names and
 * nesting are a contract with the windows, which find their parts by path: NumEffWindow, for one,
 * looks up "Anchor_Right/combo_num". Positions are offsets from the parent, and depths decide what
 * lies on top. Texts and numbers written here are starting values that a window may replace.
 */
#include "screens/play/PlayTemplates.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/TemplateRegistry.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "screens/common/BarTemplates.h"
#include "screens/common/TemplatePalette.h"
#include "screens/play/BallAimLineWindow.h"
#include "screens/play/GameMenuMultiWindow.h"
#include "screens/play/GameMenuWindow.h"
#include "screens/play/GamePlaySingleWindow.h"
#include "screens/play/GoBackToLastRoundWindow.h"
#include "screens/play/NumEffWindow.h"
#include "screens/play/Quit_or_Reset_RemindWindow.h"
#include "screens/results/GameLoseReliveWindow.h"
#include "screens/results/GameLoseWindow.h"
#include "screens/results/GameWinWindow.h"
#include "ui/Core/TemplateKit.h"
#include "ui/Util/UIButtonTargetEnableCtrl.h"

namespace Game::Screens {

namespace {

using Palette::kInk;
using Palette::kYellow;

using Engine::SceneObject;
using Engine::UI::Color;
using Engine::UI::UIAnchor;
using Engine::UI::UILabel;
using Engine::UI::UISprite;
using Engine::UI::UIWidget;
using UI::Core::TemplateKit;

// Shared by the outer aim ring and the bases of the aim lines, so all parts of the picture get the
// same dark edge.
const Color kAimEdge(0.04f, 0.16f, 0.08f, 1.f);

// Words of the play screens' fixed texts.
constexpr int kOkWord = 40;
constexpr int kMusicWord = 30002;
constexpr int kSoundWord = 30003;
constexpr int kScoreWord = 40015;
// These three words serve both the menus and the quit or restart confirmation, which keeps the two
// worded alike.
constexpr int kPlayOnWord = 40023;
constexpr int kRestartWord = 40024;
constexpr int kQuitWord = 40025;

// Children of the returned object are placed relative to that side of the screen: under a Top
// anchor, y = -74 lies 74 units below the upper edge whatever the screen's shape.
SceneObject& Anchor(TemplateKit& kit, SceneObject& root, const char* name, UIAnchor::Side side) {
    SceneObject& a = kit.Object(name, root);
    a.AddComponent<UIAnchor>().side = side;
    return a;
}

// Returns the label it was given, so colour and outline calls can be chained on the result.
UILabel& Bold(UILabel& l, Color shadow = Color(0, 0, 0, 0.45f)) {
    return TemplateKit::Bold(l, shadow);
}

/// An invisible widget of that size with a collider: a touch area.
SceneObject& TouchArea(TemplateKit& kit, SceneObject& parent, const char* name, glm::vec2 pos,
                       glm::ivec2 size) {
    SceneObject& o = kit.Object(name, parent, pos);
    o.AddComponent<UIWidget>().SetDimensions(size.x, size.y);
    o.AddComponent<Engine::UI::UIBoxCollider>();
    return o;
}

/// A square icon button: a sliced square with an icon on it.
SceneObject& IconButton(TemplateKit& kit, SceneObject& parent, const char* name, const char* sprite,
                        const char* icon, glm::vec2 pos, int depth) {
    SceneObject& b = kit.Button(parent, name, sprite, pos, {100, 106}, "", depth);
    // The icon lies three depth steps above the button, so the square cannot cover it. The caption
    // stays empty.
    kit.Sprite(b, "icon", "Common", icon, {0, 4}, {60, 60}, depth + 3);
    return b;
}

/// A dialog body "bg": a navy panel with a ribbon title of word `title` (-1: none).
SceneObject& DialogBody(TemplateKit& kit, SceneObject& root, glm::ivec2 size, int title) {
    root.AddComponent<Engine::UI::UIPanel>();
    SceneObject& bg = kit.Sprite(root, "bg", "Common", "panel_navy", {0, 0}, size, 0, true).sceneObject();
    // The ribbon's centre lies 12 units below the top edge. For a body 560 high that is y = 268,
    // so the ribbon spans 220 to 316 and stands 36 above the panel's edge at 280.
    SceneObject& ribbon =
        kit.Sprite(bg, "ribbon", "Common", "flag_best", {0, size.y / 2 - 12}, {600, 96}, 2, true)
            .sceneObject();
    // The label is made even without a title word; it then stays empty, and the ribbon can carry a
    // text set later.
    UILabel& label = Bold(kit.Label(ribbon, "label_title", "", {0, 6}, 50, 4), Color(0.3f, 0, 0, 0.6f));
    if (title >= 0) TemplateKit::Localize(label, title);
    return bg;
}

/// A centred ink text showing word `word`.
UILabel& Text(TemplateKit& kit, SceneObject& parent, const char* name, int word, glm::vec2 pos, int size,
              int width, std::optional<std::vector<std::string>> args = std::nullopt) {
    UILabel& l = kit.Label(parent, name, "", pos, size, 4, UIWidget::Pivot::Center, width);
    TemplateKit::Localize(l, word, std::move(args));
    // Ink suits the cream boxes. Callers that place the text on the navy body change the colour on
    // the returned label.
    l.SetColor(kInk);
    l.SetAlignment(UILabel::Alignment::Center);
    l.SetSpacingY(8);
    return l;
}

// ---- the arcade HUD ----

void BuildTopBar(TemplateKit& kit, SceneObject& root) {
    // The three groups of the bar share y = -74, the middle of the 132-high background, which runs
    // from -8 to -140.
    SceneObject& top = Anchor(kit, root, "Anchor_TopCenter", UIAnchor::Side::Top);
    kit.Sprite(top, "bg_bar", "Common", "panel_dark", {0, -74}, {1280, 132}, 0, true).SetAlpha(0.92f);

    SceneObject& left = kit.Object("bg_left", top, {-430, -74});
    kit.Sprite(left, "bg", "Common", "panel_navy", {0, 0}, {380, 112}, 1, true);
    Bold(TemplateKit::Localize(kit.Label(left, "label_level_caption", "", {-118, 28}, 30, 3), 40014))
        .SetColor(Color(0.85f, 0.9f, 1.f, 1.f));
    Bold(kit.Label(left, "label_level", "1", {-40, 28}, 34, 3)).SetColor(kYellow);
    // An empty holder: no ball slots are built here.
    kit.Object("target_balls", left, {0, -20});

    SceneObject& center = kit.Object("bg_center", top, {-40, -74});
    // The clock and cue-count icons share one place and depth, so they would overlap if both were
    // shown.
    kit.Sprite(center, "icon_time", "Common", "时间icon", {-96, 0}, {70, 70}, 3);
    kit.Sprite(center, "icon_cue_count", "Common", "杆数", {-96, 0}, {70, 70}, 3);
    SceneObject& box =
        kit.Sprite(center, "bg_time_cue", "Common", "bar_bg", {34, 0}, {180, 76}, 2, true).sceneObject();
    Bold(kit.Label(box, "label_time_cue", "00:00", {0, 2}, 46, 4)).SetColor(Color(0.f, 1.f, 0.f, 1.f));

    SceneObject& score = kit.Object("bg_score", top, {350, -74});
    kit.Sprite(score, "bg", "Common", "panel_navy", {0, 0}, {520, 112}, 1, true);
    Bold(TemplateKit::Localize(kit.Label(score, "label_score_caption", "", {-190, 26}, 28, 3), kScoreWord))
        .SetColor(Color(0.85f, 0.9f, 1.f, 1.f));
    // The left pivot fixes the number's start at x = -60, so more digits extend to the right and
    // not back into the caption.
    Bold(kit.Label(score, "label_score", "0", {-60, 26}, 34, 3, UIWidget::Pivot::Left)).SetColor(kYellow);
    SceneObject& bar =
        kit.Sprite(score, "bar_score", "Common", "bar_bg", {0, -24}, {440, 30}, 3, true).sceneObject();
    // The fill starts at -216 and is 432 wide, so it ends at 216 and leaves 4 units free at each
    // end of the 440-wide bar.
    SceneObject& clip = kit.Object("clip_range", bar, {-216, 0});
    UISprite& fg = kit.Sprite(clip, "bar_score_fg", "Common", "bar_yellow", {0, 0}, {432, 24}, 4, true);
    // With the pivot on its left end the fill begins at the clip's origin, and a change of width
    // moves only the right end.
    fg.SetRawPivot(UIWidget::Pivot::Left);
    kit.Object("bar_score_thumb", fg.sceneObject(), {0, 0});
    SceneObject& stars = kit.Object("panel_stars", bar, {0, 0});
    // Places at 33, 66 and 100 percent of the 440-wide bar, counted from its left end at -220:
    // -74.8, 70.4 and 220.
    const float xs[] = {-220.f + 440.f * 0.33f, -220.f + 440.f * 0.66f, 220.f};
    for (int i = 0; i < 3; ++i) {
        SceneObject& star = kit.Object("star_" + std::to_string(i + 1), stars, {xs[i], 4});
        kit.Sprite(star, "eff", "Common", "glow", {0, 0}, {110, 110}, 5);
        kit.Sprite(star, "sp_stars", "Common", "3_star_2", {0, 0}, {54, 54}, 6);
        kit.Object("pos_score_show", star, {0, -86});
        // The touch area is 70 units square against a star of 54, so a press just beside the star
        // still counts.
        TouchArea(kit, star, "click_collider", {0, 0}, {70, 70});
    }
    // The threshold bubble, placed under the pressed star.
    SceneObject& bubble = kit.Object("star_require_score", score, {0, -110});
    // Depths 20 to 22 keep the bubble above the bar, whose own parts reach no higher than 6.
    UISprite& bubbleBg = kit.Sprite(bubble, "bg", "Common", "bubble", {0, 0}, {220, 76}, 20, true);
    // The bubble's top edge is at 38 and the tail spans 35 to 61, so the 3 units of overlap leave
    // no gap between them.
    UISprite& tail =
        kit.Sprite(bubbleBg.sceneObject(), "arrow", "Common", "bubble_arrow", {0, 48}, {40, 26}, 21);
    tail.sceneObject().transform().SetLocalEulerAngles({0.f, 0.f, 180.f});  // points up at the star
    Bold(kit.Label(bubbleBg.sceneObject(), "label", "0/0", {0, 2}, 34, 22)).SetColor(kInk);
}

// The whole arm is one touch area of 200 by 720, wider than the 150 of its visible background, so
// a finger slightly beside it still lands on the arm.
void BuildArm(TemplateKit& kit, SceneObject& root) {
    SceneObject& right = Anchor(kit, root, "Anchor_Right", UIAnchor::Side::Right);
    SceneObject& arm = TouchArea(kit, right, "bg_ball_arm", {-120, -60}, {200, 720});
    kit.Sprite(arm, "bg", "Common", "panel_dark", {0, -10}, {150, 700}, 0, true).SetAlpha(0.85f);
    Bold(TemplateKit::Localize(kit.Label(arm, "label_power_caption", "", {0, 310}, 28, 3), 40016))
        .SetColor(Color(0.85f, 0.9f, 1.f, 1.f));
    SceneObject& clip = kit.Object("clip_range", arm, {0, 0});
    kit.Sprite(clip, "track", "Common", "arm_track", {0, -20}, {56, 560}, 1, true);
    // Starts one unit high at the handle's resting height. Its pivot is at the top, so a growing
    // height stretches it downwards from there.
    UISprite& fill = kit.Sprite(clip, "arm_fill", "Common", "arm_fill", {0, 240}, {40, 1}, 2, true);
    fill.SetRawPivot(UIWidget::Pivot::Top);
    // The two markers give the handle's travel, 520 units from 240 down to -280. The track, from
    // 260 to -300, reaches 20 units past each of them.
    kit.Object("pos_top", clip, {0, 240});
    kit.Object("pos_bottom", clip, {0, -280});
    SceneObject& handle =
        kit.Sprite(clip, "arm", "Common", "arm_handle", {0, 240}, {124, 78}, 4, true).sceneObject();
    kit.Sprite(handle, "grip", "Common", "icon_menu", {0, 4}, {46, 46}, 5);
    kit.Sprite(clip, "sp_bottom_arrow", "Common", "arrow_down", {0, -150}, {56, 56}, 3);
    UILabel& force = Bold(kit.Label(arm, "label_force", "0", {0, 370}, 48, 6));
    force.SetEffectStyle(UILabel::Effect::Outline);
}

// The scale moves inside a clipping panel, while background and frame hang on the ruler itself and
// are therefore not cut off.
void BuildRuler(TemplateKit& kit, SceneObject& root) {
    SceneObject& left = Anchor(kit, root, "Anchor_Left", UIAnchor::Side::Left);
    SceneObject& ruler = kit.Object("ruler", left, {96, -60});
    kit.Sprite(ruler, "bg", "Common", "panel_dark", {0, 0}, {130, 620}, 0, true).SetAlpha(0.85f);
    SceneObject& clip = kit.Object("ruler_clip_range", ruler);
    auto& panel = clip.AddComponent<Engine::UI::UIPanel>();
    panel.SetClipping(Engine::UI::UIPanel::Clipping::SoftClip);
    // The region is centred, 90 wide and 560 high, so the scale shows between y = 280 and -280.
    panel.SetBaseClipRegion({0.f, 0.f, 90.f, 560.f});
    // The spin panel takes depth 2 to lie above this one; raise this value only together with that
    // one.
    panel.SetDepth(1);
    SceneObject& track = TouchArea(kit, clip, "bg_ruler", {0, 0}, {120, 580});
    // Three strips of 240 at 240, 0 and -240 cover 360 to -360. That is 80 more than the visible
    // part at each end, so the scale can shift that far before a gap shows.
    for (int i = 0; i < 3; ++i)
        kit.Sprite(track, "scale_" + std::to_string(i), "Common", "ruler_strip", {0, 240.f - 240.f * i},
                   {64, 240}, 2);
    // The markers lie at the ends of the visible part but hang on the track, so they move along
    // with it.
    kit.Object("pos_range_top", track, {0, 280});
    kit.Object("pos_range_bottom", track, {0, -280});
    kit.Sprite(ruler, "frame", "Common", "frame_gold", {0, 0}, {110, 590}, 8, true).SetAlpha(0.6f);
}

void BuildCorners(TemplateKit& kit, SceneObject& root) {
    SceneObject& topLeft = Anchor(kit, root, "Anchor_TopLeft", UIAnchor::Side::TopLeft);
    IconButton(kit, topLeft, "btn_menu", "btn_square_blue", "icon_menu", {80, -74}, 10);
    // The undo button sits 126 below the menu button; at a height of 106 that leaves 20 units
    // between them. The odd spelling of its name is part of the lookup path and must stay the same
    // on both sides.
    IconButton(kit, topLeft, "btn_back_to_LastRount", "btn_square_orange", "icon_undo", {80, -200}, 10);

    SceneObject& topRight = Anchor(kit, root, "Anchor_TopRight", UIAnchor::Side::TopRight);
    SceneObject& holder = kit.Object("bg_btn_BallHitPoint", topRight, {-96, -84});
    SceneObject& button =
        kit.Sprite(holder, "btn_BallHitPoint", "Common", "spin_disc", {0, 0}, {120, 120}, 10).sceneObject();
    // The disc is a plain sprite, not a kit button, so it needs a collider of its own to take
    // touches.
    button.AddComponent<Engine::UI::UIBoxCollider>();
    // Being a child of the disc, the point has its position measured from the disc's centre, with
    // {0, 0} meaning no spin.
    kit.Sprite(button, "red_point", "Common", "red_point", {0, 0}, {26, 26}, 12);
    Bold(TemplateKit::Localize(kit.Label(holder, "label_spin", "", {0, -80}, 26, 11), 40017));
}

void BuildSpinPanel(TemplateKit& kit, SceneObject& root) {
    SceneObject& panel = kit.Object("panel_BallHitPoint", root);
    // A panel of its own above the ruler's clipping panel: the mask covers the ruler too, and takes its
    // touches while the spin is set.
    panel.AddComponent<Engine::UI::UIPanel>().SetDepth(2);
    // Made far larger than the layout, so that it reaches past the edges on wide and tall screens
    // alike.
    UISprite& mask =
        kit.Sprite(panel, "bg_mask_BallHitPoint", "Common", "mask_dark", {0, 0}, {4000, 3000}, 60);
    mask.SetAlpha(0.7f);
    // The collider makes the mask catch touches outside the ball, which would otherwise reach the
    // HUD below.
    mask.sceneObject().AddComponent<Engine::UI::UIBoxCollider>();
    SceneObject& container = TouchArea(kit, panel, "ball_container", {0, -20}, {520, 520});
    container.GetComponent<UIWidget>()->SetDepth(61);  // above the mask, or the mask takes the ball's touches
    kit.Sprite(container, "ring", "Common", "aim_ring", {0, 0}, {500, 500}, 61).SetAlpha(0.5f);
    SceneObject& ball =
        kit.Sprite(container, "ball", "Common", "spin_disc", {0, 0}, {440, 440}, 62).sceneObject();
    // Ring, ball and point take depths 61, 62 and 64, so the point stays visible wherever it is
    // moved on the ball.
    kit.Sprite(ball, "point", "Common", "red_point", {0, 0}, {60, 60}, 64);
    // The markers lie 200 above and below the centre, inside the ball's radius of 220.
    kit.Object("pos_guide_hand_top", container, {0, 200});
    kit.Object("pos_guide_hand_bottom", container, {0, -200});
    Bold(TemplateKit::Localize(kit.Label(panel, "label_tip", "", {0, 300}, 40, 63), 40018));
}

// The root's panel carries the widgets of the HUD except the ruler's scale and the spin panel,
// which have panels of their own.
void BuildGamePlaySingle(SceneObject& root) {
    TemplateKit kit(root);
    root.AddComponent<Engine::UI::UIPanel>();
    BuildTopBar(kit, root);
    BuildArm(kit, root);
    BuildRuler(kit, root);
    BuildCorners(kit, root);
    BuildSpinPanel(kit, root);
}

// ---- effects, menus, confirmations, results ----

void BuildNumEff(SceneObject& root) {
    TemplateKit kit(root);
    root.AddComponent<Engine::UI::UIPanel>();
    SceneObject& right = Anchor(kit, root, "Anchor_Right", UIAnchor::Side::Right);
    SceneObject& combo = kit.Object("combo_num", right, {-520, 160});
    // This widget draws nothing but is needed: ShowCombo sets and fades its alpha, and the
    // children take their parent's alpha, so the whole banner fades as one.
    combo.AddComponent<UIWidget>().SetDimensions(520, 200);
    kit.Sprite(combo, "glow", "Common", "flare", {0, 0}, {520, 300}, 1).SetAlpha(0.7f);
    // The two banners lie in the same place; ShowCombo turns on the one that fits the combo and
    // turns the other off.
    SceneObject& a =
        kit.Sprite(combo, "sp_Combo", "Common", "combo_banner", {0, 0}, {480, 120}, 2, true).sceneObject();
    Bold(TemplateKit::Localize(kit.Label(a, "label", "", {-60, 8}, 54, 4), 40019),
         Color(0.4f, 0.2f, 0, 0.7f));
    SceneObject& b =
        kit.Sprite(combo, "sp_SequenceCombo", "Common", "combo_banner", {0, 0}, {480, 120}, 2, true)
            .sceneObject();
    // Both banners use the same sprite, and the light blue tint tells the sequence combo apart.
    b.GetComponent<UISprite>()->SetColor(Color(0.6f, 0.85f, 1.f, 1.f));
    Bold(TemplateKit::Localize(kit.Label(b, "label", "", {-60, 8}, 54, 4), 40020),
         Color(0.1f, 0.2f, 0.4f, 0.7f));
    // "2" here and "x20%" below only stand in until ShowCombo writes the real count and
    // percentage.
    UILabel& n = Bold(kit.Label(combo, "label_num", "2", {150, 10}, 86, 6));
    n.SetEffectStyle(UILabel::Effect::Outline);
    n.SetEffectColor(Color(0.5f, 0.15f, 0.f, 1.f));
    UILabel& percent = Bold(kit.Label(combo, "label_percent", "x20%", {0, -92}, 48, 6));
    percent.SetColor(Color(0.f, 1.f, 0.f, 1.f));
    percent.SetEffectStyle(UILabel::Effect::Outline);
    percent.SetEffectColor(Color(0.f, 0.2f, 0.f, 0.9f));
}

SceneObject& Switch(TemplateKit& kit, SceneObject& parent, const char* name, const char* icon, int caption,
                    glm::vec2 pos) {
    SceneObject& row = kit.Object(std::string(name) + "_row", parent, pos);
    kit.Sprite(row, "icon", "Common", icon, {-220, 0}, {72, 72}, 4);
    Text(kit, row, "label", caption, {-40, 0}, 40, 0).SetColor(Color(1, 1, 1, 1));
    // The switch is a sibling of its row, not a child, so its path from the body is just its name.
    // It lies 190 to the right of the row: at {-60, -200} the switch lands on {130, -200}.
    SceneObject& sw = kit.Object(name, parent, pos + glm::vec2(190, 0));
    sw.AddComponent<UIWidget>().SetDimensions(140, 70);
    sw.AddComponent<Engine::UI::UIBoxCollider>();
    // Both faces share one place and depth; the control below gets them as its enable and disable
    // targets.
    UISprite& on = kit.Sprite(sw, "on", "Common", "switch_on", {0, 0}, {130, 64}, 4);
    UISprite& off = kit.Sprite(sw, "off", "Common", "switch_off", {0, 0}, {130, 64}, 4);
    auto& ctrl = sw.AddComponent<UI::Util::UIButtonTargetEnableCtrl>();
    ctrl.enableTarget = &on;
    ctrl.disableTarget = &off;
    ctrl.checkClick = true;
    return sw;
}

// Both menus get the same tree and the same part names, and differ only in the title word.
void BuildMenuBody(SceneObject& root, int title) {
    TemplateKit kit(root);
    SceneObject& bg = DialogBody(kit, root, {760, 760}, title);
    // The buttons follow each other in steps of 136; at a height of 112 that leaves 24 units
    // between them.
    kit.WordButton(bg, "btn_playon", "btn_green", {0, 200}, {460, 112}, kPlayOnWord, 6);
    kit.WordButton(bg, "btn_reset", "btn_orange", {0, 64}, {460, 112}, kRestartWord, 6);
    kit.WordButton(bg, "btn_quit", "btn_red", {0, -72}, {460, 112}, kQuitWord, 6);
    Switch(kit, bg, "switch_music", "icon_music", kMusicWord, {-60, -200});
    Switch(kit, bg, "switch_sound", "icon_sound", kSoundWord, {-60, -300});
}

// The registry takes a function of the root alone, so the title word has to be bound in a small
// function for each menu.
void BuildGameMenu(SceneObject& root) {
    BuildMenuBody(root, 40021);
}

void BuildGameMenuMulti(SceneObject& root) {
    BuildMenuBody(root, 40022);
}

void BuildQuitOrReset(SceneObject& root) {
    TemplateKit kit(root);
    // The ribbon gets no word of its own, because each of the two panels brings its title along.
    SceneObject& bg = DialogBody(kit, root, {900, 560}, -1);
    struct Panel {
        const char* name;
        int title;
        int text;
    };
    const Panel panels[] = {
        {"Bg_Quit", kQuitWord, 40026},
        {"Bg_Reset", kRestartWord, 40027},
    };
    // Both panels are built active on the same spot, and the one not wanted has to be hidden
    // before the dialog is seen.
    for (const Panel& p : panels) {
        SceneObject& panel = kit.Object(p.name, bg);
        // At y = 254 and depth 6 the title lies on the body's ribbon, which spans 220 to 316, and
        // above the ribbon's own label.
        Bold(TemplateKit::Localize(kit.Label(panel, "label_title", "", {0, 254}, 50, 6), p.title),
             Color(0.3f, 0, 0, 0.6f));
        SceneObject& box =
            kit.Sprite(panel, "bg_content", "Common", "panel_cream", {0, 40}, {780, 230}, 1, true)
                .sceneObject();
        Text(kit, box, "label_content", p.text, {0, 0}, 40, 700);
        kit.WordButton(panel, "btn_playon", "btn_green", {-200, -180}, {330, 108}, kPlayOnWord, 6);
        // The name is "btn_quit" in both panels, though in "Bg_Reset" the button shows the restart
        // word. The title word doubles as the caption, so heading and button agree.
        kit.WordButton(panel, "btn_quit", "btn_red", {200, -180}, {330, 108}, p.title, 6);
    }
}

void BuildGoBack(SceneObject& root) {
    TemplateKit kit(root);
    SceneObject& bg = DialogBody(kit, root, {900, 560}, 40028);
    SceneObject& box =
        kit.Sprite(bg, "bg_content", "Common", "panel_cream", {0, 40}, {780, 230}, 1, true).sceneObject();
    kit.Sprite(box, "icon", "Common", "icon_undo", {-300, 0}, {90, 90}, 3);
    Text(kit, bg, "label_content", 40029, {40, 40}, 42, 560);
    kit.WordButton(bg, "btn_no", "btn_red", {-200, -180}, {330, 108}, 40030, 6);
    // The caption is left empty, since the coin icon and the price take its place. "btn_ok" and
    // "btn_no" are the names the window passes to its base class.
    SceneObject& ok = kit.Button(bg, "btn_ok", "btn_green", {200, -180}, {330, 108}, "", 6);
    kit.Sprite(ok, "icon_coin", "Common", "icon_coin", {-50, 4}, {56, 56}, 9);
    // GoBackToLastRoundWindow finds this label as "bg/btn_ok/label_coin_cost" and overwrites the
    // "20" each time it shows.
    Bold(kit.Label(ok, "label_coin_cost", "20", {30, 5}, 44, 9));
}

void BuildWin(SceneObject& root) {
    TemplateKit kit(root);
    SceneObject& bg = DialogBody(kit, root, {900, 700}, -1);  // the window writes "Level n"
    kit.Sprite(bg, "flare", "Common", "flare", {0, 170}, {620, 380}, 1).SetAlpha(0.5f);
    SceneObject& stars = kit.Object("stars", bg, {0, 150});
    // The middle star stands 30 units higher than its neighbours and is larger, 170 against 136.
    const glm::vec2 at[] = {{-170, -10}, {0, 20}, {170, -10}};
    for (int i = 0; i < 3; ++i) {
        SceneObject& star = kit.Object("star_" + std::to_string(i + 1), stars, at[i]);
        const int size = i == 1 ? 170 : 136;
        kit.Sprite(star, "sp_star_bg", "Common", "3_star_2", {0, 0}, {size, size}, 2);
        // Lies exactly over "sp_star_bg", so hiding this sprite uncovers the one beneath.
        kit.Sprite(star, "sp_star", "Common", "3_star_1", {0, 0}, {size, size}, 3);
    }
    SceneObject& score =
        kit.Sprite(bg, "bg_score", "Common", "panel_cream", {0, -70}, {600, 130}, 1, true).sceneObject();
    Text(kit, score, "label_caption", kScoreWord, {-150, 0}, 42, 0);
    Bold(kit.Label(score, "label_score", "0", {90, 2}, 60, 4), Color(0, 0.25f, 0, 0.5f));
    SceneObject& next = kit.WordButton(bg, "btn_next", "btn_green", {0, -250}, {420, 116}, 40031, 6);
    kit.Sprite(next, "icon", "Common", "icon_play", {-140, 5}, {54, 54}, 9);
}

void BuildLoseRelive(SceneObject& root) {
    TemplateKit kit(root);
    SceneObject& bg = DialogBody(kit, root, {900, 700}, -1);
    // The title is placed on the body, not in the ribbon: y = 338 is the ribbon's centre, 700 / 2
    // - 12.
    Bold(TemplateKit::Localize(kit.Label(bg, "label_title", "", {0, 338}, 46, 6), 14),
         Color(0.3f, 0, 0, 0.6f));
    SceneObject& box =
        kit.Sprite(bg, "bg_reward", "Common", "panel_cream", {0, 90}, {700, 200}, 1, true).sceneObject();
    (void)box;
    kit.Sprite(bg, "icon_relive_reward", "Common", "杆数", {-230, 90}, {110, 110}, 4);
    Text(kit, bg, "label_relive_reward_pre", 45, {-40, 90}, 48, 0, std::vector<std::string>{""});
    // The amount is a label of its own, so it can be larger than the words before it, 64 against
    // 48, and be changed without touching them.
    Bold(kit.Label(bg, "label_relive_reward", "+3", {150, 90}, 64, 5), Color(0, 0.25f, 0, 0.5f));
    SceneObject& coin = kit.Button(bg, "btn_cost_coin", "btn_green", {-200, -130}, {330, 116}, "40", 6);
    kit.Sprite(coin, "icon_coin", "Common", "icon_coin", {-90, 5}, {58, 58}, 9);
    SceneObject& watch = kit.WordButton(bg, "btn_watch", "btn_blue", {200, -130}, {330, 116}, 40009, 6);
    kit.Sprite(watch, "icon_play", "Common", "icon_play", {-90, 5}, {54, 54}, 9);
    // The caption moves 28 units to the right to make room for the play icon at x = -90. The line
    // relies on the kit naming a button's caption "Label".
    watch.FindChild("Label")->transform().SetLocalPosition({28, 5, 0});
    // The holder sits near the body's upper right corner, which is at {450, 350}; moving or hiding
    // it takes the button and its icon along.
    SceneObject& close = kit.Object("sp_close", bg, {420, 320});
    kit.Button(close, "btn_close", "btn_square_orange", {}, {88, 92}, "", 8);
    kit.Sprite(*close.FindChild("btn_close"), "icon", "Common", "icon_close", {0, 4}, {48, 48}, 10);
    Text(kit, bg, "label_hint", 40032, {0, -260}, 32, 760).SetColor(Color(0.85f, 0.9f, 1.f, 1.f));
    // The balance before paying, and the way to more coins.
    SceneObject& corner = Anchor(kit, root, "Anchor_TopRight", UIAnchor::Side::TopRight);
    SceneObject& bars = kit.Object("AssetBars", corner);
    BarTemplates::BuildCoinBar(kit, bars, {-220, -80});
}

void BuildLose(SceneObject& root) {
    TemplateKit kit(root);
    SceneObject& bg = DialogBody(kit, root, {900, 620}, 40033);
    SceneObject& box =
        kit.Sprite(bg, "bg_content", "Common", "panel_cream", {0, 60}, {700, 220}, 1, true).sceneObject();
    Text(kit, box, "label_content", 40034, {0, 20}, 38, 640);
    // Shown instead when the level was entered for free (a continued level, the newcomer's first).
    Text(kit, box, "label_content_free", 40045, {0, 20}, 38, 640).sceneObject().SetActive(false);
    // Icon and number hang on one object, so they can be switched off together. At y = -30 they
    // lie on the lower end of the cream box, which reaches down to -50.
    SceneObject& cost = kit.Object("sp_energy_cost", bg, {0, -30});
    kit.Sprite(cost, "icon", "Common", "icon_energy", {-40, 0}, {64, 64}, 4);
    Bold(kit.Label(cost, "label_energy_cost", "-1", {30, 2}, 46, 5)).SetColor(Color(1.f, 0.35f, 0.3f, 1.f));
    kit.WordButton(bg, "btn_ok", "btn_green", {0, -200}, {420, 116}, kOkWord, 6);
    SceneObject& corner = Anchor(kit, root, "Anchor_TopRight", UIAnchor::Side::TopRight);
    SceneObject& bars = kit.Object("AssetBars", corner);
    BarTemplates::BuildEnergyBar(kit, bars, {-190, -70});
}

/// The aim picture: a dark ring under a coloured one, and three lines of a dark base under a light
/// stripe; the window sizes the ring and stretches the lines from their left ends. The bases are
/// opaque because a child widget takes its parent's alpha.
void BuildBallAimLine(SceneObject& root) {
    TemplateKit kit(root);
    root.AddComponent<Engine::UI::UIPanel>();
    UISprite& ring = kit.Sprite(root, "circle", "Common", "aim_ring", {0, 0}, {64, 64}, 4);
    ring.SetColor(kAimEdge);
    UISprite& ringFg = kit.Sprite(ring.sceneObject(), "fg", "Common", "aim_ring", {0, 0}, {60, 60}, 5);
    // Anchored 2 units inside the ring on each side, 60 in 64 at first, so the dark edge keeps its
    // width when the window resizes the ring.
    ringFg.SetAnchor(&ring.sceneObject(), 2.f, 2.f, -2.f, -2.f);
    const char* names[3] = {"line1", "line2", "line3"};
    const float alpha[3] = {0.95f, 0.8f, 0.8f};
    for (int i = 0; i < 3; ++i) {
        // The bases take depths 1, 2 and 1 and the stripes depth 3, so where lines cross no base
        // covers the light stripe of another.
        UISprite& base = kit.Sprite(root, names[i], "Common", "white", {0, 0}, {100, 8}, 1 + i % 2, true);
        base.SetColor(kAimEdge);
        base.SetPivot(UIWidget::Pivot::Left);
        UISprite& stripe = kit.Sprite(base.sceneObject(), "fg", "Common", "white", {0, 0}, {100, 4}, 3, true);
        // The first line is a little stronger than the other two, 0.95 against 0.8.
        stripe.SetColor(Color(1.f, 1.f, 1.f, alpha[i]));
        // The stripe follows the full length of its base and stays 2 units inside the upper and
        // lower edges: 4 high on a base of 8. Stretching the base is therefore enough to stretch
        // the line.
        stripe.SetAnchor(&base.sceneObject(), 0.f, 2.f, 0.f, -2.f);
    }
}

}  // namespace

// The key is the window's own kResPath, so a changed path needs no edit here, while a new window
// needs a line of its own.
void PlayTemplates::Register() {
    using Engine::TemplateRegistry;
    TemplateRegistry::Register(GamePlaySingleWindow::kResPath, &BuildGamePlaySingle);
    TemplateRegistry::Register(NumEffWindow::kResPath, &BuildNumEff);
    TemplateRegistry::Register(GameMenuWindow::kResPath, &BuildGameMenu);
    TemplateRegistry::Register(GameMenuMultiWindow::kResPath, &BuildGameMenuMulti);
    TemplateRegistry::Register(Quit_or_Reset_RemindWindow::kResPath, &BuildQuitOrReset);
    TemplateRegistry::Register(GoBackToLastRoundWindow::kResPath, &BuildGoBack);
    TemplateRegistry::Register(GameWinWindow::kResPath, &BuildWin);
    TemplateRegistry::Register(GameLoseReliveWindow::kResPath, &BuildLoseRelive);
    TemplateRegistry::Register(GameLoseWindow::kResPath, &BuildLose);
    TemplateRegistry::Register(BallAimLineWindow::kResPath, &BuildBallAimLine);
    // The aim-line window's clip shader is registered along with its template, so start-up needs
    // just this one call.
    BallAimLineWindow::RegisterClipShader();
}

}  // namespace Game::Screens
