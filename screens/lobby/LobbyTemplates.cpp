/*
 * Builds the object trees of the lobby road's windows, the level page and the level card in code,
 * with one builder function per template. Register stores each builder under its class's resource
 * path; a builder receives a root object, wraps it in a TemplateKit and hangs sprites, labels and
 * buttons on it. Small helpers for the backdrop, icon buttons, mode cards, titles and role cards
 * are shared between builders. Child names and nesting act as the interface to code that looks
 * children up by name, and depths decide what covers what, so change either with care.
 */
#include "screens/lobby/LobbyTemplates.h"

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/platform/TemplateRegistry.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "screens/common/BarTemplates.h"
#include "screens/common/TemplatePalette.h"
#include "screens/lobby/EnterWindow.h"
#include "screens/lobby/GameMatchWindow.h"
#include "screens/lobby/LevelDetailWindow.h"
#include "screens/lobby/LevelItem.h"
#include "screens/lobby/LevelListProp.h"
#include "screens/lobby/LevelListWindow.h"
#include "screens/lobby/LevelPage.h"
#include "screens/lobby/LobbyWindow.h"
#include "ui/Core/TemplateKit.h"
#include "ui/List/ScrollWrapContent.h"

namespace Game::Screens {

namespace {

using Palette::kInk;
using Palette::kPale;

using Engine::SceneObject;
using Engine::UI::Color;
using Engine::UI::UIAnchor;
using Engine::UI::UILabel;
using Engine::UI::UISprite;
using Engine::UI::UIWidget;
using UI::Core::TemplateKit;

const Color kGold(1.f, 0.84f, 0.25f, 1.f);

// Words of the lobby's screens.
constexpr int kTitleWord = 40001;
constexpr int kSubtitleWord = 40002;
constexpr int kVsWord = 40011;
constexpr int kNewestWord = 40012;

// Returns the label it was given, so calls can be chained. A shadow with zero alpha replaces the
// half-black default where dark text stands on a light panel.
UILabel& Bold(UILabel& l, Color shadow = Color(0, 0, 0, 0.5f)) {
    return TemplateKit::Bold(l, shadow);
}

/// The table backdrop: a wooden rail around green felt with a lighter centre, and pockets.
void Felt(TemplateKit& kit, SceneObject& root) {
    // The wood shows only around the opaque felt: four strips, reaching 20 units under the felt's
    // edge, instead of a whole 2600 x 1500 layer drawn and then covered.
    const Color wood(0.28f, 0.16f, 0.09f, 1);
    // The strips frame a 2600 x 1500 area. The top one spans y 460 to 750 while the felt ends at
    // 480, which gives the 20 units of overlap; the left one spans x -1300 to -880 against the
    // felt's -900. The side strips are 920 high, so they end at y 460 and -460, exactly where the
    // top and bottom ones begin. Resizing the felt means moving all four, or gaps open.
    const struct {
        const char* name;
        glm::vec2 pos;
        glm::ivec2 size;
    } strips[] = {{"bg_wood_top", {0, 605}, {2600, 290}},
                  {"bg_wood_bottom", {0, -605}, {2600, 290}},
                  {"bg_wood_left", {-1090, 0}, {420, 920}},
                  {"bg_wood_right", {1090, 0}, {420, 920}}};
    for (const auto& strip : strips)
        kit.Sprite(root, strip.name, "Common", "white", strip.pos, strip.size, 0).SetColor(wood);
    // The backdrop takes depths 0 to 4 on the root. Content that shares the root's panel has to
    // start above 4, as the mode cards do at 10 and the titles at 30.
    kit.Sprite(root, "bg_felt", "Common", "white", {0, 0}, {1800, 960}, 1)
        .SetColor(Color(0.05f, 0.36f, 0.2f, 1));
    kit.Sprite(root, "bg_light", "Common", "glow", {0, 40}, {1700, 900}, 2)
        .SetColor(Color(0.3f, 0.85f, 0.5f, 0.35f));
    // The rail is 20 units larger than the felt on every side (1840 against 1800, 1000 against
    // 960), so its frame lies across the seam between felt and wood.
    kit.Sprite(root, "bg_rail", "Common", "frame_gold", {0, 0}, {1840, 1000}, 3, true).SetAlpha(0.55f);
    // Numbered pocket_0 to pocket_5, top row first and left to right. The middle pockets sit 20
    // units further out than the corner ones.
    const glm::vec2 pockets[] = {{-900, 470}, {0, 490}, {900, 470}, {-900, -470}, {0, -490}, {900, -470}};
    int i = 0;
    for (glm::vec2 p : pockets)
        kit.Sprite(root, "pocket_" + std::to_string(i++), "Common", "red_point", p, {96, 96}, 4)
            .SetColor(Color(0.02f, 0.02f, 0.02f, 1));
}

SceneObject& IconButton(TemplateKit& kit, SceneObject& parent, const char* name, const char* sprite,
                        const char* icon, glm::vec2 pos, int depth) {
    // The button is made with an empty caption and the picture goes three depths above it: depth
    // 20 puts the icon at 23. Anything laid over such a button has to allow for that.
    SceneObject& b = kit.Button(parent, name, sprite, pos, {110, 116}, "", depth);
    kit.Sprite(b, "icon", "Common", icon, {0, 4}, {64, 64}, depth + 3);
    return b;
}

/// A big mode card: a coloured button with a ball picture, a caption and a sub-caption.
SceneObject& ModeCard(TemplateKit& kit, SceneObject& parent, const char* name, const char* sprite,
                      glm::vec2 pos, const char* ball, const char* ball2, int caption, int sub) {
    // With one ball the picture is centred. A non-null ball2 shifts the first ball to x -50 and
    // adds a smaller second one at x 60, one depth higher, so it overlaps the first from the
    // front.
    SceneObject& b = kit.Button(parent, name, sprite, pos, {420, 400}, "", 10);
    kit.Sprite(b, "glow", "Common", "glow", {0, 70}, {330, 330}, 11).SetAlpha(0.5f);
    kit.Sprite(b, "ball", "Balls", ball, {ball2 ? -50.f : 0.f, 70}, {170, 170}, 12);
    if (ball2) kit.Sprite(b, "ball2", "Balls", ball2, {60, 50}, {150, 150}, 13);
    Bold(TemplateKit::Localize(kit.Label(b, "caption", "", {0, -76}, 50, 14), caption));
    Bold(TemplateKit::Localize(kit.Label(b, "sub", "", {0, -134}, 28, 14), sub))
        .SetColor(Color(1, 1, 1, 0.85f));
    return b;
}

// ---- entry screen ----

void Title(TemplateKit& kit, SceneObject& parent, glm::vec2 pos, int size) {
    // The subtitle is derived from the title's size. Size 150 puts it 112.5 units lower at font
    // size 50; size 130 gives 97.5 units and, by integer division, font size 43.
    UILabel& t = Bold(TemplateKit::Localize(kit.Label(parent, "title", "", pos, size, 30), kTitleWord),
                      Color(0.25f, 0.1f, 0, 0.8f));
    t.SetColor(kGold);
    t.SetEffectStyle(UILabel::Effect::Outline);
    t.SetEffectColor(Color(0.35f, 0.15f, 0.02f, 1));
    UILabel& s = Bold(TemplateKit::Localize(
        kit.Label(parent, "subtitle", "", pos + glm::vec2(0, -size * 0.75f), size / 3, 30), kSubtitleWord));
    s.SetColor(Color(1, 1, 1, 0.9f));
}

void BuildEnter(SceneObject& root) {
    TemplateKit kit(root);
    root.AddComponent<Engine::UI::UIPanel>();
    Felt(kit, root);
    // These strings serve both as sprite names in the Balls atlas and as the end of the object
    // names, such as rack_10. Nine balls at a step of 80 run from x -320 to 320, centred on the
    // screen; at 96 wide, neighbours overlap by 16. The loop's bound and the starting x both
    // depend on the count of nine.
    const char* rack[] = {"1", "9", "2", "10", "8", "3", "11", "4", "12"};
    for (int i = 0; i < 9; ++i)
        kit.Sprite(root, std::string("rack_") + rack[i], "Balls", rack[i], {-320.f + 80.f * i, -180},
                   {96, 96}, 20);
    Title(kit, root, {0, 140}, 150);
    // The "des" and "version" labels are created empty, with just their names and places settled
    // here. They hang on anchors, so their offsets count from the bottom edge and the bottom right
    // corner and not from the centre.
    kit.Label(kit.Anchor(root, "Anchor_Bottom", UIAnchor::Side::Bottom), "des", "", {0, 60}, 30, 30);
    kit.Label(kit.Anchor(root, "Anchor_BottomRight", UIAnchor::Side::BottomRight), "version", "", {-120, 40},
              24, 30);
}

// ---- lobby ----

void BuildLobby(SceneObject& root) {
    TemplateKit kit(root);
    root.AddComponent<Engine::UI::UIPanel>();
    Felt(kit, root);
    Title(kit, root, {0, 330}, 130);

    SceneObject& topLeft = kit.Anchor(root, "Anchor_TopLeft", UIAnchor::Side::TopLeft);
    SceneObject& info = kit.Object("player_info", topLeft, {60, -80});
    // Centred at x 150 and 400 wide, the panel reaches 50 units left of player_info's origin. As
    // that origin lies 60 from the anchor, a margin of 10 remains.
    kit.Sprite(info, "bg", "Common", "panel_dark", {150, 0}, {400, 116}, 20, true).SetAlpha(0.85f);
    // This variable is the gold frame, not the picture. The picture is its child, 92 units inside
    // a frame of 104, which leaves a rim of 6 on every side.
    SceneObject& portrait =
        kit.Sprite(info, "bg_portrait", "Common", "frame_gold", {50, 0}, {104, 104}, 21, true).sceneObject();
    kit.Sprite(portrait, "portrait", "Common", "玩家头像1", {0, 0}, {92, 92}, 22);
    SceneObject& name = kit.Object("bg_name", info, {200, 0});
    // Word 75 also names role_1 in the match window, so the player carries the same default name
    // in both places.
    Bold(TemplateKit::Localize(kit.Label(name, "label_name", "", {0, 0}, 38, 22), 75)).SetColor(kPale);

    SceneObject& topRight = kit.Anchor(root, "Anchor_TopRight", UIAnchor::Side::TopRight);
    BarTemplates::BuildCoinBar(kit, topRight, {-220, -80});

    SceneObject& options = kit.Object("Options", root, {0, -60});
    // The wrapper carries the card's offset, so the button inside stays at zero and the red point
    // can be its sibling. Moving the wrapper moves both. The point sits near the card's upper
    // right corner (180, 175 of a half size of 210, 200) at depth 16, above the card's highest
    // layer of 14.
    SceneObject& arcade = kit.Object("bg_Arcade", options, {-470, 0});
    ModeCard(kit, arcade, "btn_Arcade", "btn_orange", {0, 0}, "台球_黄", nullptr, 40003, 40004);
    kit.Sprite(arcade, "redpoint", "Common", "red_point", {180, 175}, {44, 44}, 16);
    // Cards are 420 wide and stand 470 apart, which leaves gaps of 50.
    ModeCard(kit, options, "btn_Practice_with_AI", "btn_blue", {0, 0}, "8", "1", 40005, 40006);
    ModeCard(kit, options, "btn_Offline_Practice", "btn_purple", {470, 0}, "9", "2", 40007, 40008);
    // Positions here are relative to Options, which is itself 60 units down, so y -390 ends up at
    // -450 on the root.
    IconButton(kit, options, "btn_setting", "btn_square_blue", "icon_settings", {-860, -390}, 20);
    BarTemplates::BuildFreeCoinButton(kit, options, {760, -390}, 20);
}

// ---- match window ----

void Role(TemplateKit& kit, SceneObject& parent, const char* name, glm::vec2 pos, const char* portrait,
          int nameWord) {
    // The frame hangs on the card and the portrait on the frame, at depths 2, 3 and 4, so moving
    // the card by its one position carries everything with it. Both roles have the same child
    // names and are told apart by the name of the card.
    SceneObject& role =
        kit.Sprite(parent, name, "Common", "panel_cream", pos, {360, 420}, 2, true).sceneObject();
    SceneObject& frame =
        kit.Sprite(role, "bg_portrait", "Common", "frame_gold", {0, 50}, {220, 220}, 3, true).sceneObject();
    kit.Sprite(frame, "portrait", "Common", portrait, {0, 0}, {196, 196}, 4);
    UILabel& l = Bold(TemplateKit::Localize(kit.Label(role, "label_name", "", {0, -130}, 42, 4), nameWord),
                      Color(0, 0, 0, 0));
    l.SetColor(kInk);
}

void BuildGameMatch(SceneObject& root) {
    TemplateKit kit(root);
    root.AddComponent<Engine::UI::UIPanel>();
    SceneObject& bg =
        kit.Sprite(root, "bg", "Common", "panel_navy", {0, -20}, {1100, 760}, 0, true).sceneObject();
    // The ribbon is a child of the panel, which is 20 units down, so its centre is at y 348 on the
    // root. The panel's top edge is at 360, and the 96-high ribbon straddles it.
    SceneObject& ribbon =
        kit.Sprite(bg, "ribbon", "Common", "flag_best", {0, 368}, {620, 96}, 1, true).sceneObject();
    Bold(TemplateKit::Localize(kit.Label(ribbon, "label_title", "", {0, 6}, 48, 3), 40010),
         Color(0.3f, 0, 0, 0.6f));
    Role(kit, root, "role_1", {-300, 40}, "玩家头像1", 75);
    Role(kit, root, "role_2", {300, 40}, "玩家头像2", 77);
    UILabel& vs = Bold(TemplateKit::Localize(kit.Label(root, "label_vs", "", {0, 40}, 110, 5), kVsWord),
                       Color(0.4f, 0.1f, 0, 0.9f));
    vs.SetColor(kGold);
    vs.SetEffectStyle(UILabel::Effect::Outline);
    SceneObject& match = kit.WordButton(root, "btn_match", "btn_green", {0, -290}, {440, 124}, 29, 6);
    kit.Sprite(match, "icon", "Common", "icon_play", {-130, 5}, {58, 58}, 9);
    // Shifts the caption right to make room for the play icon at x -130. This relies on WordButton
    // naming its caption object "Label"; a rename there has to be followed here.
    match.FindChild("Label")->transform().SetLocalPosition({24, 5, 0});
    IconButton(kit, root, "btn_rule", "btn_square_blue", "icon_menu", {-460, -290}, 6);
    // The wrapper holds the corner position and the button stays at its origin, which makes the
    // path to the button sp_back/btn_back. The level detail window nests its close button the same
    // way.
    SceneObject& back = kit.Object("sp_back", root, {500, 320});
    IconButton(kit, back, "btn_back", "btn_square_orange", "icon_close", {0, 0}, 8);
    SceneObject& topRight = kit.Anchor(root, "Anchor_TopRight", UIAnchor::Side::TopRight);
    BarTemplates::BuildCoinBar(kit, topRight, {-220, -80});
}

// ---- level list ----

void BuildLevelListProp(SceneObject& root) {
    TemplateKit kit(root);
    root.AddComponent<Engine::UI::UIPanel>();
    // Shown before the list, so below it: the bar carries the backdrop of both.
    Felt(kit, root);
    SceneObject& topRight = kit.Anchor(root, "Anchor_TopRight", UIAnchor::Side::TopRight);
    SceneObject& bars = kit.Object("AssetBars", topRight);
    // The energy bar hangs 96 units below the coin bar, and the coin bar keeps the offset it has
    // in the lobby and match windows, so it does not jump when screens change.
    BarTemplates::BuildEnergyBar(kit, bars, {-220, -176});
    BarTemplates::BuildCoinBar(kit, bars, {-220, -80});
    SceneObject& topLeft = kit.Anchor(root, "Anchor_TopLeft", UIAnchor::Side::TopLeft);
    IconButton(kit, topLeft, "btn_back", "btn_square_orange", "icon_back", {90, -84}, 20);
    IconButton(kit, topLeft, "btn_setting", "btn_square_blue", "icon_settings", {220, -84}, 20);
    SceneObject& bottomRight = kit.Anchor(root, "Anchor_BottomRight", UIAnchor::Side::BottomRight);
    BarTemplates::BuildFreeCoinButton(kit, bottomRight, {-200, 90}, 20);
}

void BuildLevelItem(SceneObject& root) {
    TemplateKit kit(root);
    // The card's 300 x 330 is 20 units less than the page grid's cell of 320 x 350 in both
    // directions; that difference is the gap between neighbouring cards. The visible background is
    // smaller again by 10 on every side.
    root.AddComponent<UIWidget>().SetDimensions(300, 330);
    root.AddComponent<Engine::UI::UIBoxCollider>();
    kit.Sprite(root, "bg", "Common", "panel_dark", {0, 0}, {280, 310}, 2, true).SetAlpha(0.7f);
    SceneObject& ball = kit.Sprite(root, "sp_ball", "Balls", "台球_黄", {0, 30}, {190, 190}, 3).sceneObject();
    // The number is a child of the ball, so it moves and hides with it. The "1" is sample text.
    UILabel& title = Bold(kit.Label(ball, "title", "1", {0, 0}, 64, 5), Color(0, 0, 0, 0.7f));
    title.SetEffectStyle(UILabel::Effect::Outline);
    // The outlines go with the stars: a locked level shows neither.
    SceneObject& outlines = kit.Object("stars_bg", root, {0, -112});
    // Stars and outlines use the same three places, x -72, 0 and 72, with the stars one depth
    // higher. Hiding star_2 therefore uncovers star_bg_2 beneath it, and the two rows must be
    // moved together.
    SceneObject& stars = kit.Object("stars", root, {0, -112});
    for (int i = 0; i < 3; ++i) {
        kit.Sprite(outlines, "star_bg_" + std::to_string(i), "Common", "3_star_2", {-72.f + 72.f * i, 0},
                   {64, 64}, 4);
        kit.Sprite(stars, "star_" + std::to_string(i), "Common", "3_star_1", {-72.f + 72.f * i, 0}, {64, 64},
                   5);
    }
    SceneObject& mask = kit.Sprite(root, "mask_lock", "Common", "panel_dark", {0, 0}, {280, 310}, 8, true)
                            .sceneObject();  // the card's corners
    // At 0.62 alpha the cover dims the card without hiding it. Depth 8 puts it over the ball,
    // number and stars, which end at 5, and the lock picture goes above it at 9.
    mask.GetComponent<UISprite>()->SetColor(Color(0.02f, 0.05f, 0.1f, 0.62f));
    mask.AddComponent<Engine::UI::UIBoxCollider>();
    kit.Sprite(mask, "sp_lock", "Common", "icon_lock", {78, -40}, {92, 92}, 9);
}

void BuildLevelPage(SceneObject& root) {
    TemplateKit kit(root);
    root.AddComponent<UIWidget>().SetDimensions(static_cast<int>(LevelListWindow::kPageWidth), 700);
    // With the first cell at x -480 and a step of 320, the four columns fall at -480, -160, 160
    // and 480, symmetric about the page's centre. Changing cellWidth or maxPerLine calls for a new
    // starting x.
    SceneObject& items = kit.Object("Items", root, {-480, 170});
    auto& grid = items.AddComponent<Engine::UI::UIGrid>();
    grid.cellWidth = 320;
    grid.cellHeight = 350;
    grid.maxPerLine = 4;
    // Order follows the items' names compared as text, not the order of creation. Text order puts
    // "10" before "2", so numbered names need equal length to sort by number.
    grid.sorting = Engine::UI::UIGrid::Sorting::Alphabetic;
    root.AddComponent<Engine::UI::UIDragScrollView>();  // the items forward their drags through it
    // Added last, when Items and its grid are already in place under the root.
    root.AddComponent<LevelPage>();
}

void BuildLevelList(SceneObject& root) {
    TemplateKit kit(root);
    root.AddComponent<Engine::UI::UIPanel>();
    SceneObject& top = kit.Anchor(root, "Anchor_TopCenter", UIAnchor::Side::Top);
    SceneObject& title =
        kit.Sprite(top, "title", "Common", "flag_best", {0, -90}, {560, 110}, 10, true).sceneObject();
    // The "1" is a sample argument for the word's text, just as "0/24" below is sample text for
    // the star count.
    Bold(TemplateKit::Localize(kit.Label(title, "Label", "", {0, 10}, 50, 12), 3,
                               std::vector<std::string>{"1"}),
         Color(0.3f, 0, 0, 0.6f));
    SceneObject& stars =
        kit.Sprite(title, "stars", "Common", "bar_bg", {0, -90}, {220, 64}, 11, true).sceneObject();
    kit.Sprite(stars, "icon", "Common", "3_star_1", {-86, 2}, {62, 62}, 12);
    Bold(kit.Label(stars, "Label", "0/24", {20, 2}, 36, 12));

    SceneObject& scrollBg = kit.Object("ScrollBg", root, {0, -60});
    SceneObject& view = kit.Object("Scroll View", scrollBg);
    auto& panel = view.AddComponent<Engine::UI::UIPanel>();
    panel.SetDepth(2);
    panel.SetClipping(Engine::UI::UIPanel::Clipping::SoftClip);
    // The window is exactly one page wide, so the neighbouring pages stay out of sight until
    // dragged in. It is 760 high for pages of 700, which spares 30 units above and below.
    panel.SetBaseClipRegion({0, 0, LevelListWindow::kPageWidth, 760});
    // The soft edge is horizontal alone: pages fade over 40 units at the sides as they slide,
    // while top and bottom are cut sharply.
    panel.SetClipSoftness({40, 0});
    view.AddComponent<Engine::UI::UIScrollView>().movement = Engine::UI::UIScrollView::Movement::Horizontal;
    SceneObject& pages = kit.Object("Pages", view);
    auto& list = pages.AddComponent<UI::ScrollWrapContent>();
    // The item width must equal both the clip width and the width LevelPage's template gives
    // itself; all three use kPageWidth, so a page fills the view exactly.
    list.itemSize = {LevelListWindow::kPageWidth, 700};
    // Looked up while this builder runs, so the page's template must be registered by then.
    // Register puts LevelPage ahead of this window.
    list.itemTemplate = Engine::TemplateRegistry::Find(LevelPage::kResPath);
    list.from = 0;
    list.to = 2;

    SceneObject& left = kit.Anchor(root, "Anchor_Left", UIAnchor::Side::Left);
    IconButton(kit, left, "btn_pre_page", "btn_square_blue", "arrow_left", {90, -60}, 20);
    SceneObject& newestLeft =
        kit.WordButton(left, "btn_goto_newest_left", "btn_orange", {110, -260}, {170, 80}, kNewestWord, 20);
    (void)newestLeft;
    SceneObject& right = kit.Anchor(root, "Anchor_Right", UIAnchor::Side::Right);
    IconButton(kit, right, "btn_next_page", "btn_square_blue", "arrow_right", {-90, -60}, 20);
    // Has the same place, size and depth as btn_next_page, and its icon shares depth 23 with the
    // arrow. The two are alternatives: shown together, they would overlap with nothing to decide
    // which is in front.
    SceneObject& lock =
        kit.Sprite(right, "next_page_lock", "Common", "btn_grey", {-90, -60}, {110, 116}, 20, true)
            .sceneObject();
    // The lock is a plain sprite and not made by the kit's button call, so its collider is added
    // by hand.
    lock.AddComponent<Engine::UI::UIBoxCollider>();
    kit.Sprite(lock, "icon", "Common", "icon_lock", {0, 4}, {60, 60}, 23);
    kit.WordButton(right, "btn_goto_newest_right", "btn_orange", {-110, -260}, {170, 80}, kNewestWord, 20);
}

// ---- level detail ----

void BuildLevelDetail(SceneObject& root) {
    TemplateKit kit(root);
    root.AddComponent<Engine::UI::UIPanel>();
    SceneObject& bg =
        kit.Sprite(root, "bg", "Common", "panel_navy", {0, 0}, {900, 680}, 0, true).sceneObject();
    SceneObject& ribbon =
        kit.Sprite(bg, "ribbon", "Common", "flag_best", {0, 328}, {560, 96}, 1, true).sceneObject();
    (void)ribbon;
    // The title hangs on the panel beside the ribbon, not under it. Its y of 334 repeats the
    // ribbon's 328 plus 6, so moving the ribbon means moving the title as well.
    Bold(TemplateKit::Localize(kit.Label(bg, "label_title", "", {0, 334}, 50, 4), 6,
                               std::vector<std::string>{"1"}),
         Color(0.3f, 0, 0, 0.6f));
    // The card is backdrop alone; the description, condition and target are its siblings, placed
    // in the panel's coordinates. It covers y -170 to 230, and their rows at 160, 20 and -100 have
    // to stay inside that.
    SceneObject& card =
        kit.Sprite(bg, "card", "Common", "panel_cream", {0, 30}, {780, 400}, 1, true).sceneObject();
    (void)card;
    UILabel& d = kit.Label(bg, "label_description", "", {0, 160}, 36, 4, UIWidget::Pivot::Center, 700);
    d.SetColor(kInk);
    d.SetAlignment(UILabel::Alignment::Center);
    SceneObject& cond =
        kit.Sprite(bg, "sp_condition", "Common", "时间icon", {-250, 20}, {90, 90}, 3).sceneObject();
    // The left pivot lets the text grow to the right from a fixed start at x 70, which is 25 units
    // past the edge of the 90-wide icon. A longer value therefore never runs back over the
    // picture.
    UILabel& c = kit.Label(cond, "label_condition", "", {70, 0}, 44, 4, UIWidget::Pivot::Left);
    c.SetColor(kInk);
    // The "8" ball is a sample picture. The label is its child, so hiding sp_target removes the
    // whole row.
    SceneObject& target = kit.Sprite(bg, "sp_target", "Balls", "8", {-250, -100}, {90, 90}, 3).sceneObject();
    UILabel& g = kit.Label(target, "label_target", "", {70, 0}, 44, 4, UIWidget::Pivot::Left);
    g.SetColor(kInk);
    SceneObject& play = kit.WordButton(bg, "btn_play", "btn_green", {0, -250}, {420, 116}, 40013, 6);
    kit.Sprite(play, "icon", "Common", "icon_play", {-140, 5}, {54, 54}, 9);
    kit.Sprite(play, "energy", "Common", "icon_energy", {150, 5}, {54, 54}, 9);
    SceneObject& close = kit.Object("sp_close", bg, {420, 310});
    IconButton(kit, close, "btn_close", "btn_square_orange", "icon_close", {0, 0}, 8);
}

}  // namespace

// Hands over the builders' addresses, so none of them is called directly here. The paths come from
// the window and item classes themselves, which keeps registration and lookup on the same
// constant.
void LobbyTemplates::Register() {
    using Engine::TemplateRegistry;
    TemplateRegistry::Register(EnterWindow::kResPath, &BuildEnter);
    TemplateRegistry::Register(LobbyWindow::kResPath, &BuildLobby);
    TemplateRegistry::Register(GameMatchWindow::kResPath, &BuildGameMatch);
    TemplateRegistry::Register(LevelListProp::kResPath, &BuildLevelListProp);
    TemplateRegistry::Register(LevelItem::kResPath, &BuildLevelItem);
    TemplateRegistry::Register(LevelPage::kResPath, &BuildLevelPage);
    TemplateRegistry::Register(LevelListWindow::kResPath, &BuildLevelList);
    TemplateRegistry::Register(LevelDetailWindow::kResPath, &BuildLevelDetail);
}

}  // namespace Game::Screens
