// Sample scene "widgets": one screen of the widget package: a panel with labels (colour markup,
// wrapping, Chinese text), sprites from the atlases, a sliced frame around a scroll list, buttons,
// a progress bar, switches and a bubble. `pool --scene widgets`.
#include <cmath>
#include <string>

#include "app/SampleScenes.h"
#include "app/samples/SampleFelt.h"
#include "engine/core/Log.h"
#include "engine/ui/TweenTypes.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"

namespace App {
namespace {

using namespace Engine::UI;
using Engine::SceneObject;

// Bundles the engine and the two atlases with helpers that build on one another: Object makes a
// child node, Sprite and Label put a widget on such a node, and Button combines them. It is an
// aggregate, so `Builder b{engine}` fetches both atlases at that moment through the default
// initialisers. Either may come back null; BuildWidgetsScene tests them before it calls a helper.
struct Builder {
    Engine::Engine& engine;
    std::shared_ptr<UIAtlas> common = UIAtlas::Get("UI/Atlas/Common");
    std::shared_ptr<UIAtlas> balls = UIAtlas::Get("UI/Atlas/Balls");

    // The position is local to the parent, with z at 0, so a whole group moves when its parent
    // does.
    SceneObject& Object(const std::string& name, SceneObject& parent, glm::vec2 pos = {}) {
        SceneObject& o = engine.CreateObject(name, &parent);
        o.transform().SetLocalPosition({pos, 0.f});
        return o;
    }
    // The new node takes the sprite's name; callers that need another name set it afterwards. Only
    // size.x decides whether the given size counts: {0, 0} falls back to the sprite's own size,
    // while a positive x uses both numbers as they are.
    UISprite& Sprite(SceneObject& parent, const std::shared_ptr<UIAtlas>& atlas, const std::string& sprite,
                     glm::vec2 pos, glm::ivec2 size = {0, 0}, int depth = 0, bool sliced = false) {
        UISprite& s = Object(sprite, parent, pos).AddComponent<UISprite>();
        s.SetAtlas(atlas);
        s.SetSpriteName(sprite);
        s.SetDepth(depth);
        s.SetType(sliced ? UISprite::Type::Sliced : UISprite::Type::Simple);
        if (size.x > 0) {
            s.SetDimensions(size.x, size.y);
        } else {
            // The natural size depends on the sprite, so the atlas and the sprite name have to be
            // set by now.
            s.MakePixelPerfect();
        }
        return s;
    }
    // A width above 0 gives a block that wraps at that width and grows in height; the default 0
    // gives a label that grows with its text. The pivot decides which point of the label sits at
    // `pos`, so a Left label starts at `pos` and runs to the right.
    UILabel& Label(SceneObject& parent, const std::string& text, glm::vec2 pos, int fontSize, int depth,
                   UIWidget::Pivot pivot = UIWidget::Pivot::Center, int width = 0) {
        UILabel& l = Object("label", parent, pos).AddComponent<UILabel>();
        l.SetRawPivot(pivot);
        l.SetFontSize(fontSize);
        l.SetDepth(depth);
        if (width > 0) {
            // One line's height is only the starting value; ResizeHeight then lets the text set
            // it, while the width stays fixed.
            l.SetDimensions(width, fontSize);
            l.SetOverflow(UILabel::Overflow::ResizeHeight);
        } else {
            l.SetOverflow(UILabel::Overflow::ResizeFreely);
        }
        l.SetText(text);
        return l;
    }
    // The background sprite's node is the button itself: it carries the collider and the UIButton,
    // and the icon and caption are its children, so they follow its scale and position. One button
    // takes three depths, from `depth` to `depth + 2`; neighbours that overlap it must stay clear
    // of that range.
    UIButton& Button(SceneObject& parent, const std::string& name, const std::string& sprite, glm::vec2 pos,
                     glm::ivec2 size, const std::string& caption, const std::string& icon, int depth) {
        UISprite& bg = Sprite(parent, common, sprite, pos, size, depth, true);
        // Sprite named the node after the image, which several buttons share, so the button's own
        // name replaces it.
        bg.sceneObject().SetName(name);
        bg.sceneObject().AddComponent<UIBoxCollider>();
        UIButton& b = bg.sceneObject().AddComponent<UIButton>();
        float textX = 0.f;
        if (!icon.empty()) {
            // With a caption the icon sits 50 in from the left edge: for a width of 340 that is
            // -170 + 50 = -120, and the caption moves 22 to the right to balance it. Without a
            // caption the icon is centred.
            float iconX = caption.empty() ? 0.f : -size.x * 0.5f + 50.f;
            Sprite(bg.sceneObject(), common, icon, {iconX, 4.f}, {52, 52}, depth + 1);
            textX = caption.empty() ? 0.f : 22.f;
        }
        if (!caption.empty()) {
            UILabel& l = Label(bg.sceneObject(), caption, {textX, 5.f}, 40, depth + 2);
            l.SetFontStyle(FontStyle::Bold);
            l.SetEffectStyle(UILabel::Effect::Shadow);
            l.SetEffectColor(Color(0, 0, 0, 0.35f));
        }
        return b;
    }
};

// The bar stretches between the root's edges, while the two groups hang on corner anchors, so a
// change of screen width moves them apart without scaling them. Their child positions count from
// the corner: y is negative on both sides, and x is negative on the right.
void BuildTopBar(Builder& b, SceneObject& root, UIRoot& uiRoot) {
    UIPanel& panel = b.Object("TopBar", root).AddComponent<UIPanel>();
    panel.SetDepth(5);
    UISprite& bar = b.Sprite(panel.sceneObject(), b.common, "panel_navy", {0, 0}, {100, 110}, 0, true);
    // The offsets run left, bottom, right, top: the bar reaches 30 beyond the root at the left,
    // right and top, which keeps its rounded or framed border out of view there.
    bar.SetAnchor(&uiRoot.sceneObject(), -30, 0, 30, 30);
    // SetAnchor tied the bottom edge to the root's bottom, so this line has to follow it. Relative
    // 1 means the root's top, and -110 puts the edge 110 below that; with the 30 above, the bar is
    // 140 high.
    bar.bottomAnchor = {Engine::Ref<SceneObject>(&uiRoot.sceneObject()), 1.f, -110.f};

    SceneObject& left = b.Object("Anchor_TopLeft", panel.sceneObject());
    auto& la = left.AddComponent<UIAnchor>();
    la.side = UIAnchor::Side::TopLeft;
    b.Button(left, "btn_back", "btn_square_blue", {70, -58}, {88, 94}, "", "icon_back", 10);
    UILabel& title = b.Label(left, "Widget [FFEB04FF]Gallery[-]", {140, -52}, 52, 10, UIWidget::Pivot::Left);
    title.SetFontStyle(FontStyle::Bold);
    title.SetEffectStyle(UILabel::Effect::Outline8);
    title.SetEffectColor(Color(0.05f, 0.1f, 0.25f, 1.f));

    SceneObject& right = b.Object("Anchor_TopRight", panel.sceneObject());
    auto& ra = right.AddComponent<UIAnchor>();
    ra.side = UIAnchor::Side::TopRight;
    // All offsets count from x, the centre of the counter's bar, so one number moves the group.
    // For x = -560 the bar spans -685 to -435, the icon is centred at -678 and the add button at
    // -438, each straddling one end.
    auto counter = [&](const std::string& icon, const std::string& text, float x) {
        b.Sprite(right, b.common, "bar_bg", {x, -55}, {250, 54}, 2, true);
        b.Sprite(right, b.common, icon, {x - 118, -53}, {72, 72}, 4);
        UILabel& l = b.Label(right, text, {x + 8, -52}, 36, 4);
        l.SetFontStyle(FontStyle::Bold);
        b.Button(right, "btn_add", "btn_square_green", {x + 122, -55}, {54, 58}, "", "icon_plus", 5);
    };
    counter("icon_energy", "5/5", -560);
    counter("icon_coin", "12,580", -240);
}

// Except for the bubble, the contents are children of `bg` or of the cream panel inside it, and
// coordinates count from the centre of the direct parent. Depths order the widgets within this
// panel: 0 for the background, 1 for the inner panel, then the contents.
void BuildDetailPanel(Builder& b, SceneObject& root) {
    UIPanel& panel = b.Object("Panel_LevelDetail", root, {-400, -10}).AddComponent<UIPanel>();
    panel.SetDepth(10);
    SceneObject& bg =
        b.Sprite(panel.sceneObject(), b.common, "panel_navy", {0, 0}, {820, 800}, 0, true).sceneObject();
    bg.SetName("bg");
    b.Sprite(bg, b.common, "flag_best", {0, 382}, {440, 80}, 2, true);
    UILabel& title = b.Label(bg, "Level [FFEB04FF]12[-]", {0, 388}, 48, 4);
    title.SetFontStyle(FontStyle::Bold);
    title.SetEffectStyle(UILabel::Effect::Shadow);
    title.SetEffectColor(Color(0.3f, 0, 0, 0.6f));

    // The stars stand at x = -120, 0 and 120. The middle one is 20 higher and larger, and only the
    // third uses the second star sprite.
    for (int i = 0; i < 3; ++i)
        b.Sprite(bg, b.common, i < 2 ? "3_star_1" : "3_star_2", {-120.f + 120.f * i, i == 1 ? 275.f : 255.f},
                 i == 1 ? glm::ivec2(120, 120) : glm::ivec2(96, 96), 3);

    UISprite& inner = b.Sprite(bg, b.common, "panel_cream", {0, 30}, {740, 330}, 1, true);
    // The text starts at -340 and wraps at 680, so it ends at 340 and leaves 30 on each side of
    // the 740-wide panel. Each `[-]` closes the latest open colour, so the outer ink colour
    // returns after a highlighted word.
    UILabel& text =
        b.Label(inner.sceneObject(),
                "[344058]Pocket all [1E9A4BFF][b]7[/b][-] target balls before the [E05A12FF]clock[-] runs "
                "out. Use [u]spin[/u] to keep the cue ball [i]in position[/i] for the [b]black[/b].[-]",
                {-340, 140}, 34, 3, UIWidget::Pivot::TopLeft, 680);
    text.SetSpacingY(8);  // white: the colour tags inside give the text its colours
    b.Label(inner.sceneObject(), "[344058][2A7FE0]中文[-]：把所有目标球打进袋中，再打黑八！[-]", {-340, -28},
            34, 3, UIWidget::Pivot::TopLeft, 680);
    SceneObject& targets = b.Object("target_balls", inner.sceneObject(), {-300, -115});
    auto& grid = targets.AddComponent<UIGrid>();
    grid.cellWidth = 75;
    // The atlas names these sprites "1" to "8". They are all created at the same point, and
    // Reposition spreads them afterwards; it has to run once the last child exists. Cells of 75
    // leave 9 between balls of 66.
    for (int n = 1; n <= 8; ++n) b.Sprite(targets, b.balls, std::to_string(n), {}, {66, 66}, 4);
    grid.Reposition();

    b.Sprite(bg, b.common, "时间icon", {-330, -190}, {60, 60}, 3);
    b.Label(bg, "Time: [00FF00FF][b]05:00[/b][-]", {-285, -188}, 36, 3, UIWidget::Pivot::Left);
    b.Sprite(bg, b.common, "杆数", {-60, -190}, {60, 60}, 3);
    b.Label(bg, "Cues: [FFEB04FF][b]12[/b][-]", {-15, -188}, 36, 3, UIWidget::Pivot::Left);

    b.Sprite(bg, b.common, "bar_bg", {0, -262}, {700, 34}, 2, true);
    UISprite& fill = b.Sprite(bg, b.common, "bar_yellow", {-347, -262}, {694, 28}, 3, true);
    // The x given above, -347, is already the left end: with a Left pivot the fill spans -347 to
    // 347, inside a trough of -350 to 350, and shrinks towards its left end.
    fill.SetRawPivot(UIWidget::Pivot::Left);
    auto& progress = bg.AddComponent<UIProgressBar>();
    // The bar needs its foreground before SetValue, which has nothing to resize otherwise.
    progress.foreground = &fill.sceneObject();
    progress.SetValue(0.62f);
    // Placed once at the end of the fill: 694 * 0.62 = 430.28, so x is about 83. It does not
    // follow the progress bar, so a new value above needs the same factor here. The score text
    // matches it roughly, 1,250 / 2,000 being 0.625.
    b.Sprite(bg, b.common, "star_small", {-347 + 694 * 0.62f, -262}, {52, 52}, 4);
    UILabel& score = b.Label(bg, "Score 1,250 / 2,000", {0, -260}, 26, 5);
    score.SetFontStyle(FontStyle::Bold);
    score.SetEffectStyle(UILabel::Effect::Shadow);
    score.SetEffectColor(Color(0.3f, 0.15f, 0, 0.8f));

    UIButton& play = b.Button(bg, "btn_play", "btn_green", {170, -345}, {340, 96}, "Play", "icon_play", 6);
    b.Button(bg, "btn_close", "btn_red", {-190, -345}, {260, 96}, "Close", "icon_close", 6);
    // The button swells from its present scale to 1.06 and back, 0.8 seconds each way. Ignoring
    // the time scale keeps it moving when game time is slowed or stopped.
    TweenScale& pulse = TweenScale::Begin(play.sceneObject(), 0.8f, glm::vec3(1.06f));
    pulse.style = Tween::Style::PingPong;
    pulse.ease = Ease::InOutSine;
    pulse.ignoreTimeScale = true;

    // The bubble pointing at the play button.
    UISprite& bubble = b.Sprite(panel.sceneObject(), b.common, "bubble", {340, -178}, {300, 96}, 20, true);
    b.Sprite(bubble.sceneObject(), b.common, "bubble_arrow", {-40, -58}, {40, 26}, 21);
    UILabel& tip = b.Label(bubble.sceneObject(), "Tap to [E05A12FF][b]start[/b][-]!", {0, 4}, 32, 22);
    tip.SetColor(Color(0.15f, 0.18f, 0.28f, 1.f));
}

void BuildLevelList(Builder& b, SceneObject& root) {
    SceneObject& holder = b.Object("ScrollBg", root, {420, -20});
    b.Sprite(holder, b.common, "panel_dark", {0, 0}, {640, 740}, 0, true);
    UILabel& caption = b.Label(holder, "Levels", {0, 322}, 40, 2);
    caption.SetFontStyle(FontStyle::Bold);

    // The rows get a panel of their own because clipping applies to a whole panel; the frame and
    // caption stay outside it. The region is 610 high around y = -34, so its top is at 271 in the
    // holder, below the caption at 322.
    UIPanel& clip = b.Object("Scroll View", holder, {0, -34}).AddComponent<UIPanel>();
    clip.SetDepth(12);
    clip.SetClipping(UIPanel::Clipping::SoftClip);
    clip.SetBaseClipRegion({0, 0, 580, 610});
    clip.SetClipSoftness({0, 24});
    auto& view = clip.sceneObject().AddComponent<UIScrollView>();
    view.movement = UIScrollView::Movement::Vertical;

    // The first row is centred at 250 and is 112 high, so its top edge, 306, meets the clip
    // region's top at 305.
    SceneObject& items = b.Object("Items", clip.sceneObject(), {0, 250});
    auto& grid = items.AddComponent<UIGrid>();
    grid.arrangement = UIGrid::Arrangement::Vertical;
    // Rows of 112 every 124 leave a gap of 12. Eight of them need 992, more than the 610 shown, so
    // the list has something to scroll.
    grid.cellHeight = 124;
    const char* ballSprites[] = {"台球_黄", "台球_蓝",  "台球_深红", "台球_紫",
                                 "台球_橙", "台球-_绿", "台球_红",   "台球_黑"};
    // Runs parallel to ballSprites, one entry per row. The last four are not read, since locked
    // rows draw a lock in place of stars.
    const int stars[] = {3, 2, 3, 1, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        const bool locked = i >= 4;
        UISprite& item = b.Sprite(items, b.common, "panel_cream", {}, {540, 112}, 1, true);
        item.sceneObject().SetName(std::to_string(i));
        // The collider lets the row receive the pointer, and UIDragScrollView passes the drag on
        // to the scroll view; without the pair, a drag that starts on a row would not scroll the
        // list.
        item.sceneObject().AddComponent<UIBoxCollider>();
        item.sceneObject().AddComponent<UIDragScrollView>();
        UISprite& ball = b.Sprite(item.sceneObject(), b.balls, ballSprites[i], {-205, 0}, {88, 88}, 2);
        UILabel& n = b.Label(ball.sceneObject(), std::to_string(i + 1), {0, 2}, 40, 3);
        n.SetFontStyle(FontStyle::Bold);
        n.SetEffectStyle(UILabel::Effect::Outline8);
        n.SetEffectColor(Color(0, 0, 0, 0.7f));
        UILabel& name = b.Label(item.sceneObject(), "Level " + std::to_string(i + 1), {-140, 18}, 34, 2,
                                UIWidget::Pivot::Left);
        name.SetColor(Color(0.2f, 0.22f, 0.3f, 1.f));
        name.SetFontStyle(FontStyle::Bold);
        // Open rows get a made-up score that rises by 137 a row: i = 2 gives 800 + 274 = 1074.
        // Label returns a reference, so the colour can be set on the result directly.
        b.Label(item.sceneObject(), locked ? "Locked" : "[808890]Best:[-] " + std::to_string(800 + 137 * i),
                {-140, -22}, 26, 2, UIWidget::Pivot::Left)
            .SetColor(Color(0.35f, 0.4f, 0.5f, 1.f));
        if (locked) {
            UISprite& l = b.Sprite(item.sceneObject(), b.common, "icon_lock", {200, 0}, {64, 64}, 3);
            (void)l;
            // The row is greyed in part and its ball completely, so a locked level still shows its
            // panel tint.
            item.SetGrayScale(0.6f);
            ball.SetGrayScale(1.f);
        } else {
            // Filled stars come first: with stars[1] = 2, s = 0 and 1 use the first sprite and s =
            // 2 the second, at x = 130, 184 and 238.
            for (int s = 0; s < 3; ++s)
                b.Sprite(item.sceneObject(), b.common, s < stars[i] ? "3_star_1" : "3_star_2",
                         {130.f + 54.f * s, 0}, {52, 52}, 3);
        }
    }
    // The rows were all created at zero, so they need this layout before the view is moved.
    grid.Reposition();
    // Scrolled a little, so that the soft top edge shows.
    view.MoveRelative({0, 40, 0});
}

// Here the anchor's node is also the panel, so the children's x values are negative distances from
// the right edge. The strip alone is anchored to the root, because it has to span the full width.
void BuildSideBar(Builder& b, SceneObject& root) {
    SceneObject& right = b.Object("Anchor_BottomRight", root);
    auto& a = right.AddComponent<UIAnchor>();
    a.side = UIAnchor::Side::BottomRight;
    UIPanel& panel = right.AddComponent<UIPanel>();
    panel.SetDepth(14);
    UISprite& strip = b.Sprite(right, b.common, "panel_navy", {0, 0}, {100, 130}, 0, true);
    strip.SetAnchor(&root, -30, -30, 30, 0);
    // Replaces the top edge that SetAnchor has just set: relative 0 is the root's bottom, so the
    // strip ends 130 above it. With 30 hidden below, it is 160 high.
    strip.topAnchor = {Engine::Ref<SceneObject>(&root), 0.f, 130.f};
    const char* icons[] = {"icon_settings", "icon_sound", "icon_music", "icon_undo", "icon_spin"};
    // The buttons run from right to left: settings at -80, spin at -80 - 416 = -496. Each icon
    // name also serves as its button's name.
    for (int i = 0; i < 5; ++i)
        b.Button(right, icons[i], "btn_square_blue", {-80.f - 104.f * i, 64.f}, {88, 94}, "", icons[i], 2);
    b.Sprite(right, b.common, "switch_on", {-650, 64}, {100, 52}, 2);
    b.Sprite(right, b.common, "switch_off", {-770, 64}, {100, 52}, 2);
    const char* flags[] = {"10", "6", "34", "14"};
    for (int i = 0; i < 4; ++i) b.Sprite(right, b.common, flags[i], {-1330.f + 100.f * i, 64.f}, {80, 54}, 2);
    b.Sprite(right, b.common, "玩家头像1", {-920, 64}, {96, 96}, 2);
    // The frame is 104 against the picture's 96 and one depth higher, so it overlaps the edge by 4
    // all round.
    b.Sprite(right, b.common, "frame_gold", {-920, 64}, {104, 104}, 3, true);
}

// The root comes first, since every other node hangs below it. Panel depths then set the order of
// the parts: background 0, top bar 5, details 10, list 12, side bar 14.
void BuildWidgetsScene(Engine::Engine& engine) {
    Builder b{engine};
    // Tested before any node exists, so a failed start leaves the scene empty instead of half
    // built.
    if (!b.common || !b.balls) {
        Engine::Log::Error("WidgetsScene: the UI atlases are missing (build the content target)");
        return;
    }
    SceneObject& rootObject = engine.CreateObject("UI Root");
    UIRoot& root = rootObject.AddComponent<UIRoot>();
    b.Object("UI Camera", rootObject).AddComponent<UICamera>();

    UIPanel& back = b.Object("Background", rootObject).AddComponent<UIPanel>();
    back.SetDepth(0);
    UITexture& felt = b.Object("felt", back.sceneObject()).AddComponent<UITexture>();
    felt.SetTexture(FeltTexture());
    // Zero offsets on all four sides make the felt fill the root at any size.
    felt.SetAnchor(&rootObject, 0, 0, 0, 0);

    BuildTopBar(b, rootObject, root);
    BuildDetailPanel(b, rootObject);
    BuildLevelList(b, rootObject);
    BuildSideBar(b, rootObject);
}

// Its constructor runs during static initialisation and hands over the name and the builder, so
// nothing in this code has to call BuildWidgetsScene directly.
const SampleSceneRegistrar kRegistrar("widgets", &BuildWidgetsScene);

}  // namespace
}  // namespace App
