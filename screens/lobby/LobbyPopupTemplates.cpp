/*
 * Builds popup windows of the lobby in code and registers the builders under the resource paths of
 * their windows. A builder receives a root object, adds a panel or widget to it and hangs named
 * children below it through TemplateKit. Helpers such as Dialog, WordButton and ScrollArea supply
 * the shared parts. Fixed captions are bound to word ids, while labels with changing content are
 * created blank. Children are looked up by object name, so renaming one breaks its lookup.
 * Positions are relative to the parent object.
 */
#include "screens/lobby/LobbyPopupTemplates.h"

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/platform/TemplateRegistry.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "screens/common/BarTemplates.h"
#include "screens/common/TemplatePalette.h"
#include "screens/results/ResultTemplates.h"
#include "screens/settings/CommentRemindWindow.h"
#include "screens/settings/DebugSetLevelWindow.h"
#include "screens/settings/LanguageWindow.h"
#include "screens/settings/RuleWindow.h"
#include "screens/settings/SettingWindow.h"
#include "screens/shops/BuyCoinWindow.h"
#include "screens/shops/BuyEnergyWindow.h"
#include "screens/shops/FreeCoinWindow.h"
#include "ui/Core/TemplateKit.h"
#include "ui/Util/UIButtonTargetEnableCtrl.h"

namespace Game::Screens {

namespace {

using Palette::kInk;
using Palette::kPale;
using Palette::kYellow;

using Engine::SceneObject;
using Engine::UI::Color;
using Engine::UI::FontStyle;
using Engine::UI::UIAnchor;
using Engine::UI::UILabel;
using Engine::UI::UIPanel;
using Engine::UI::UIWidget;
using Kit = UI::Core::TemplateKit;

/// The label shows word `id` and follows the language.
UILabel& Localize(UILabel& label, int id) {
    return Kit::Localize(label, id);
}

UILabel& Caption(UILabel& l, Color shadow = Color(0, 0, 0, 0.45f)) {
    return Kit::Bold(l, shadow);
}

// Creates the label blank; the callers pass the result to Localize, which supplies the text. The
// extra line spacing matters for texts that wrap.
UILabel& InkText(Kit& kit, SceneObject& parent, const char* name, glm::vec2 pos, int size, int width,
                 int depth = 4) {
    UILabel& l = kit.Label(parent, name, "", pos, size, depth, UIWidget::Pivot::Center, width);
    l.SetColor(kInk);
    l.SetAlignment(UILabel::Alignment::Center);
    l.SetSpacingY(8);
    return l;
}

/// A button whose caption is word `word` (-1: no caption).
SceneObject& WordButton(Kit& kit, SceneObject& parent, const char* name, const char* sprite, glm::vec2 pos,
                        glm::ivec2 size, int word, int depth = 6) {
    // Word 0 still counts as a word; a negative number gives the blank button.
    if (word >= 0) return kit.WordButton(parent, name, sprite, pos, size, word, depth);
    return kit.Button(parent, name, sprite, pos, size, "", depth);
}

SceneObject& CloseButton(Kit& kit, SceneObject& parent, glm::vec2 pos) {
    SceneObject& b = kit.Button(parent, "btn_close", "btn_square_orange", pos, {88, 92}, "", 8);
    kit.Sprite(b, "icon", "Common", "icon_close", {0, 4}, {48, 48}, 10);
    return b;
}

/// The dialog body "bg" under `root`: a navy panel with the ribbon title of word `title` (-1: none).
SceneObject& Dialog(Kit& kit, SceneObject& root, const std::string& name, glm::ivec2 size, int title) {
    // The name goes to the body, not to root. Children are then placed from the body's centre, so
    // a close button at {390, 390} in an 860 square is near the top right corner.
    SceneObject& bg = kit.Sprite(root, name, "Common", "panel_navy", {0, 0}, size, 0, true).sceneObject();
    if (title >= 0) {
        // Half the height less 12 keeps the ribbon on the top edge at any size: y = 418 for a body
        // 860 high, 438 for 900.
        SceneObject& ribbon =
            kit.Sprite(bg, "ribbon", "Common", "flag_best", {0, size.y / 2 - 12}, {600, 96}, 2, true)
                .sceneObject();
        Localize(Caption(kit.Label(ribbon, "label_title", "", {0, 6}, 50, 4), Color(0.3f, 0, 0, 0.6f)),
                 title);
    }
    return bg;
}

/// A vertical scroll view clipped to `size`.
SceneObject& ScrollArea(Kit& kit, SceneObject& parent, const char* name, glm::ivec2 size) {
    SceneObject& view = kit.Object(name, parent);
    // The clip region is a centre and a size, so its upper edge is at half the height and content
    // has to start just below that: the rules text starts at 330 under an edge at 345. The
    // softness of 16 fades the top and bottom edges and leaves the sides sharp.
    UIPanel& clip = view.AddComponent<UIPanel>();
    clip.SetDepth(1);
    clip.SetClipping(UIPanel::Clipping::SoftClip);
    clip.SetBaseClipRegion({0, 0, static_cast<float>(size.x), static_cast<float>(size.y)});
    clip.SetClipSoftness({0, 16});
    view.AddComponent<Engine::UI::UIScrollView>().movement = Engine::UI::UIScrollView::Movement::Vertical;
    return view;
}

// ---- settings, language, rules ----

SceneObject& SwitchRow(Kit& kit, SceneObject& bg, const char* name, const char* icon, int word,
                       glm::vec2 pos) {
    SceneObject& row =
        kit.Sprite(bg, std::string(name) + "_row", "Common", "panel_cream", pos, {680, 104}, 1, true)
            .sceneObject();
    kit.Sprite(row, "icon", "Common", icon, {-270, 0}, {72, 72}, 4);
    UILabel& caption = kit.Label(row, "label", "", {-210, 2}, 42, 4, UIWidget::Pivot::Left);
    caption.SetColor(kInk);
    caption.SetFontStyle(FontStyle::Bold);
    Localize(caption, word);
    // The switch is a child of bg, not of the row, so it takes the row's position plus 220: the
    // music switch lands at {220, 250}. The row's suffix _row keeps the two names apart.
    SceneObject& sw = kit.Object(name, bg, pos + glm::vec2(220, 0));
    sw.AddComponent<UIWidget>().SetDimensions(150, 76);
    sw.AddComponent<Engine::UI::UIBoxCollider>();
    // Both pictures share place and depth, so one has to be hidden for the state to be readable;
    // the control below is given the two as its enable and disable targets.
    auto& on = kit.Sprite(sw, "on", "Common", "switch_on", {0, 0}, {140, 68}, 4);
    auto& off = kit.Sprite(sw, "off", "Common", "switch_off", {0, 0}, {140, 68}, 4);
    auto& ctrl = sw.AddComponent<UI::Util::UIButtonTargetEnableCtrl>();
    ctrl.enableTarget = &on;
    ctrl.disableTarget = &off;
    ctrl.checkClick = true;
    return sw;
}

void BuildSetting(SceneObject& root) {
    Kit kit(root);
    root.AddComponent<UIPanel>();
    SceneObject& bg = Dialog(kit, root, "bg", {860, 860}, 30001);
    CloseButton(kit, bg, {390, 390});
    // Rows are 104 high and 120 apart (250, 130, 10), which leaves gaps of 16; a step below 104
    // would make them overlap.
    SwitchRow(kit, bg, "switch_music", "icon_music", 30002, {0, 250});
    SwitchRow(kit, bg, "switch_sound", "icon_sound", 30003, {0, 130});
    SceneObject& language =
        kit.Sprite(bg, "language_row", "Common", "panel_cream", {0, 10}, {680, 104}, 1, true).sceneObject();
    kit.Sprite(language, "icon", "Common", "icon_settings", {-270, 0}, {66, 66}, 4);
    UILabel& caption = kit.Label(language, "label", "", {-210, 2}, 42, 4, UIWidget::Pivot::Left);
    caption.SetColor(kInk);
    caption.SetFontStyle(FontStyle::Bold);
    Localize(caption, 30004);
    kit.Button(bg, "btn_Language", "btn_blue", {170, 10}, {300, 90}, "", 6);
    WordButton(kit, bg, "btn_ContactUs", "btn_orange", {-175, -150}, {330, 110}, 30005);
    SceneObject& rate = WordButton(kit, bg, "btn_Rate", "btn_green", {175, -150}, {330, 110}, 30006);
    kit.Sprite(rate, "icon", "Common", "star_small", {-130, 5}, {48, 48}, 9);
    // Shifts the caption right to clear the star. It relies on the kit naming a button's caption
    // Label.
    rate.FindChild("Label")->transform().SetLocalPosition({22, 5, 0});
    // The two version labels meet around x = 0 with their pivots facing each other, so a gap of 20
    // remains whatever the length of either text.
    Localize(kit.Label(bg, "lb_version_caption", "", {-10, -300}, 30, 4, UIWidget::Pivot::Right), 30007)
        .SetColor(kPale);
    kit.Label(bg, "lb_version", "", {10, -300}, 30, 4, UIWidget::Pivot::Left).SetColor(kYellow);
}

void BuildLanguageItem(SceneObject& root) {
    Kit kit(root);
    // The row's 600 by 110 goes with the grid cell of 600 by 116 in BuildLanguage, leaving 6 units
    // between rows.
    root.AddComponent<UIWidget>().SetDimensions(600, 110);
    root.AddComponent<Engine::UI::UIBoxCollider>();
    kit.Sprite(root, "icon", "Common", "10", {-230, 0}, {96, 64}, 4);
    UILabel& name = kit.Label(root, "name", "", {-160, 2}, 44, 4, UIWidget::Pivot::Left);
    name.SetColor(kInk);
    name.SetFontStyle(FontStyle::Bold);
    // The check mark hangs below the ring, so hiding the ring hides both, while hiding select_icon
    // alone leaves an empty ring.
    SceneObject& select = kit.Sprite(root, "selectBg", "Common", "ring", {230, 0}, {70, 70}, 4).sceneObject();
    select.GetComponent<Engine::UI::UISprite>()->SetColor(Color(0.45f, 0.55f, 0.7f, 1.f));
    kit.Sprite(select, "select_icon", "Common", "icon_check", {0, 2}, {58, 58}, 5);
    kit.Sprite(root, "line_separator", "Common", "line", {0, -55}, {580, 4}, 3)
        .SetColor(Color(0.6f, 0.65f, 0.75f, 1.f));
}

void BuildLanguage(SceneObject& root) {
    Kit kit(root);
    root.AddComponent<UIPanel>();
    // A little larger than the settings window it opens over, which it hides.
    SceneObject& bg = Dialog(kit, root, "bg", {900, 900}, 30004);
    CloseButton(kit, bg, {410, 410});
    SceneObject& scrollBg =
        kit.Sprite(bg, "ScrollBg", "Common", "panel_cream", {0, -30}, {660, 640}, 1, true).sceneObject();
    // No rows are made here; their template is registered separately as LanguageWindow::kItemPath.
    // The clip is 610 high, so its top is at 305, and a row 110 high centred at 245 reaches 300,
    // inside the edge.
    SceneObject& items = kit.Object("Items", ScrollArea(kit, scrollBg, "ScrollView", {640, 610}), {0, 245});
    auto& grid = items.AddComponent<Engine::UI::UIGrid>();
    grid.arrangement = Engine::UI::UIGrid::Arrangement::Vertical;
    grid.cellHeight = 116.f;
    grid.cellWidth = 600.f;
}

void BuildRule(SceneObject& root) {
    Kit kit(root);
    root.AddComponent<UIPanel>();
    SceneObject& bg = Dialog(kit, root, "bg", {1200, 900}, 30008);
    CloseButton(kit, bg, {560, 410});
    SceneObject& scrollBg =
        kit.Sprite(bg, "ScrollBg", "Common", "panel_cream", {0, -30}, {1080, 720}, 1, true).sceneObject();
    // The top pivot makes the text grow downwards as it gets longer, so its beginning stays in
    // view and scrolling reveals the rest. The width of 980 leaves 40 units at either side of the
    // 1060 clip.
    UILabel& rule = kit.Label(ScrollArea(kit, scrollBg, "Scroll View", {1060, 690}), "label_rule", "",
                              {0, 330}, 34, 4, UIWidget::Pivot::Top, 980);
    rule.SetColor(kInk);
    rule.SetAlignment(UILabel::Alignment::Left);
    rule.SetSpacingY(10);
}

// ---- rating reminder ----

void RemindPanel(Kit& kit, SceneObject& root, const char* name, int text, const char* left, int leftWord,
                 const char* right, int rightWord, bool active) {
    // The name passed as `left` picks the layout: btn_close gives a corner button and one centred
    // answer, and leftWord is then ignored; another name gives two answers side by side.
    SceneObject& panel = kit.Object(name, root);
    SceneObject& bg = Dialog(kit, panel, "bg", {900, 580}, -1);
    kit.Sprite(bg, "icon", "Common", "3_star_1", {0, 170}, {150, 150}, 3);
    SceneObject& box =
        kit.Sprite(bg, "bg_content", "Common", "panel_cream", {0, 10}, {780, 150}, 1, true).sceneObject();
    Localize(InkText(kit, box, "label_content", {0, 0}, 40, 720), text);
    // Wrapped in std::string to compare characters; == on two char pointers would compare
    // addresses.
    if (left == std::string("btn_close")) {
        CloseButton(kit, bg, {410, 250});
        WordButton(kit, bg, right, "btn_green", {0, -190}, {420, 112}, rightWord);
    } else {
        WordButton(kit, bg, left, "btn_red", {-200, -190}, {330, 112}, leftWord);
        WordButton(kit, bg, right, "btn_green", {200, -190}, {330, 112}, rightWord);
    }
    // Just the dialog body is switched and the panel object stays active, so showing a panel means
    // activating its bg child.
    bg.SetActive(active);
}

void BuildCommentRemind(SceneObject& root) {
    Kit kit(root);
    root.AddComponent<UIPanel>();
    // The three panels lie on the same spot, so the question alone starts visible; the email and
    // comment panels wait with their bodies off.
    RemindPanel(kit, root, "panel_ask", 30016, "btn_no", 30017, "btn_yes", 30018, true);
    RemindPanel(kit, root, "panel_email", 30019, "btn_close", -1, "btn_ok", 30020, false);
    RemindPanel(kit, root, "panel_comment", 30021, "btn_close", -1, "btn_yes", 30006, false);
}

// ---- shops ----

void CoinPack(Kit& kit, SceneObject& parent, int index, glm::vec2 pos) {
    // Packs are numbered from 0, so the first is item_0. The coin amounts, percentage and price
    // are left blank here.
    SceneObject& item = kit.Object("item_" + std::to_string(index), parent, pos);
    kit.Sprite(item, "bg", "Common", "panel_cream", {0, 0}, {500, 330}, 1, true);
    kit.Sprite(item, "border", "Common", "frame_gold", {0, 0}, {516, 346}, 2, true);
    kit.Sprite(item, "glow", "Common", "glow", {-120, 30}, {190, 190}, 2).SetAlpha(0.6f);
    kit.Sprite(item, "icon", "Common", "icon_coin", {-120, 30}, {130, 130}, 3);
    UILabel& src = kit.Label(item, "label_src_coin", "", {90, 80}, 34, 4);
    src.SetColor(Color(0.5f, 0.55f, 0.62f, 1.f));
    SceneObject& dest = kit.Object("dest_coin_count", item, {90, 30});
    Caption(kit.Label(dest, "label_dest_coin_count", "", {0, 0}, 60, 4), Color(0, 0.25f, 0, 0.6f));
    SceneObject& percent =
        kit.Sprite(item, "bg_free_percent", "Common", "btn_red", {90, -28}, {230, 50}, 3, true).sceneObject();
    Caption(kit.Label(percent, "label_free_percent", "", {0, 2}, 28, 5));
    kit.Button(item, "btn_buy", "btn_green", {0, -110}, {300, 92}, "", 5);
    Caption(kit.Label(item, "label_price", "", {0, -105}, 42, 8));
    SceneObject& flags = kit.Object("Flags", item, {0, 160});
    // The first entry spells out std::tuple so that the list's element type can be deduced; the
    // second is then converted to it. Both flags sit on the same spot at the same depth, so
    // showing the two together would leave them overlapping.
    for (auto [name, sprite, word] :
         {std::tuple{"flag_best", "flag_best", 30012}, {"flag_popular", "flag_popular", 30013}}) {
        SceneObject& flag =
            kit.Sprite(flags, name, "Common", sprite, {0, 0}, {320, 70}, 6, true).sceneObject();
        Localize(Caption(kit.Label(flag, "label", "", {0, 4}, 32, 7)), word);
    }
}

void BuildBuyCoin(SceneObject& root) {
    Kit kit(root);
    root.AddComponent<UIPanel>();
    SceneObject& bg =
        kit.Sprite(root, "bg", "Common", "panel_navy", {0, -50}, {1680, 860}, 0, true).sceneObject();
    SceneObject& ribbon =
        kit.Sprite(bg, "ribbon", "Common", "flag_best", {0, 420}, {640, 100}, 2, true).sceneObject();
    Localize(Caption(kit.Label(ribbon, "label_title", "", {0, 6}, 52, 4), Color(0.3f, 0, 0, 0.6f)), 30009);
    SceneObject& goods = kit.Object("GoodsItems", root, {0, -60});
    // Three packs to a row: i % 3 picks x = -540, 0 or 540, and the integer division i / 3 picks
    // the row, at y = 190 and then -200. Pack 4 lands at {0, -200}. Cards are 500 wide, so 40
    // units stay between them.
    for (int i = 0; i < BuyCoinWindow::kPackCount; ++i)
        CoinPack(kit, goods, i, {-540.f + 540.f * (i % 3), 190.f - 390.f * (i / 3)});
    SceneObject& topLeft = kit.Anchor(root, "Anchor_TopLeft", UIAnchor::Side::TopLeft);
    SceneObject& back = kit.Button(topLeft, "btn_back", "btn_square_blue", {80, -70}, {100, 106}, "", 20);
    kit.Sprite(back, "icon", "Common", "icon_back", {0, 4}, {60, 60}, 22);
    BarTemplates::BuildFreeCoinButton(kit, topLeft, {310, -70}, 20);
    SceneObject& topRight = kit.Anchor(root, "Anchor_TopRight", UIAnchor::Side::TopRight);
    BarTemplates::BuildCoinBar(kit, topRight, {-190, -70}, false);
}

SceneObject& EnergyOffer(Kit& kit, SceneObject& items, const char* name, const char* icon, int word,
                         float x) {
    SceneObject& item = kit.Object(name, items, {x, 0});
    kit.Sprite(item, "bg", "Common", "panel_cream", {0, 0}, {400, 470}, 1, true);
    kit.Sprite(item, "glow", "Common", "glow", {0, 90}, {220, 220}, 2).SetAlpha(0.6f);
    kit.Sprite(item, "icon", "Common", icon, {0, 90}, {150, 150}, 3);
    if (word >= 0)
        Localize(InkText(kit, item, "caption", {0, 200}, 32, 360), word).SetFontStyle(FontStyle::Bold);
    // The amount is blank here; BuildBuyEnergy recolours this label for the free offer.
    Caption(kit.Label(item, "value", "", {0, -30}, 56, 4), Color(0.2f, 0.2f, 0.3f, 0.6f)).SetColor(kInk);
    return item;
}

void BuildBuyEnergy(SceneObject& root) {
    Kit kit(root);
    root.AddComponent<UIPanel>();
    SceneObject& bg = Dialog(kit, root, "bg", {1420, 680}, 30014);
    CloseButton(kit, bg, {665, 295});
    SceneObject& items = kit.Object("Items", bg, {0, -40});
    // Cards 400 wide stand at x = -450, 0 and 450, so they span 1300 of the body's 1420 and leave
    // 60 at either side.
    SceneObject& free = EnergyOffer(kit, items, "Item_freecoin", "icon_coin", 30010, -450);
    // White under the yellow markup of the reward, outlined so it reads on the cream card.
    UILabel& reward = *free.FindChild("value")->GetComponent<UILabel>();
    reward.SetColor(Color(1, 1, 1, 1));
    reward.SetEffectStyle(UILabel::Effect::Outline);
    reward.SetEffectColor(Color(0.45f, 0.3f, 0.f, 1.f));
    BarTemplates::BuildFreeCoinButton(kit, free, {0, -160}, 6);
    SceneObject& left = EnergyOffer(kit, items, "Item_left", "icon_energy", 30022, 0);
    SceneObject& coin = kit.Button(left, "btn_buy_CostCoin", "btn_green", {0, -160}, {300, 100}, "", 6);
    kit.Sprite(coin, "icon", "Common", "icon_coin", {-90, 5}, {56, 56}, 9);
    coin.FindChild("Label")->transform().SetLocalPosition({26, 5, 0});
    SceneObject& right = EnergyOffer(kit, items, "Item_right", "icon_energy", 30023, 450);
    kit.Button(right, "btn_buy_CostMoney", "btn_orange", {0, -160}, {300, 100}, "", 6);
    SceneObject& topRight = kit.Anchor(root, "Anchor_TopRight", UIAnchor::Side::TopRight);
    // The bars sit one level deeper than the coin bar of BuildBuyCoin, which hangs straight from
    // the anchor, so the paths to them differ between the two windows.
    SceneObject& bars = kit.Object("AssetBars", topRight);
    BarTemplates::BuildEnergyBar(kit, bars, {-610, -70});
    BarTemplates::BuildCoinBar(kit, bars, {-220, -70});
}

// ---- rewards ----

void BuildFreeCoin(SceneObject& root) {
    Kit kit(root);
    root.AddComponent<UIPanel>();
    SceneObject& bg = Dialog(kit, root, "bg", {860, 640}, 30010);
    CloseButton(kit, bg, {390, 280});
    kit.Sprite(bg, "box", "Common", "panel_cream", {0, 60}, {740, 260}, 1, true);
    Localize(InkText(kit, bg, "label_description", {0, 120}, 38, 680), 19);
    SceneObject& coin = kit.Object("coin", bg, {0, 10});
    kit.Sprite(coin, "icon", "Common", "icon_coin", {-70, 0}, {96, 96}, 4);
    Caption(kit.Label(coin, "label_coin", "", {40, 2}, 60, 5), Color(0.3f, 0.2f, 0, 0.7f));
    SceneObject& video = WordButton(kit, bg, "btn_video", "btn_purple", {0, -190}, {380, 112}, 30015);
    kit.Sprite(video, "icon", "Common", "icon_play", {-120, 5}, {56, 56}, 9);
}

#ifndef NDEBUG
void BuildDebugSetLevel(SceneObject& root) {
    Kit kit(root);
    root.AddComponent<UIPanel>();
    SceneObject& bg = Dialog(kit, root, "bg", {760, 820}, -1);
    // The -1 above leaves out the ribbon, so the title is a plain label on the panel.
    Caption(Localize(kit.Label(bg, "label_title", "", {0, 360}, 44, 4), 40040));
    CloseButton(kit, bg, {340, 370});
    SceneObject& input =
        kit.Sprite(bg, "input", "Common", "panel_cream", {0, 250}, {560, 100}, 1, true).sceneObject();
    kit.Label(input, "Label", "", {0, 2}, 50, 4).SetColor(kInk);
    for (int k = 0; k < 10; ++k) {
        // Keys 1 to 9 fill three rows: 5 gives column 1, row 1, at {0, 10}. Zero is set apart to
        // column 1, row 3, at y = -210, between the delete and OK buttons.
        const int col = k == 0 ? 1 : (k - 1) % 3;
        const int row = k == 0 ? 3 : (k - 1) / 3;
        kit.Button(bg, "btn_key_" + std::to_string(k), "btn_blue",
                   {-170.f + 170.f * col, 120.f - 110.f * row}, {150, 96}, std::to_string(k), 6);
    }
    kit.Button(bg, "btn_del", "btn_orange", {-170, -210}, {150, 96}, "<", 6);
    kit.WordButton(bg, "btn_ok", "btn_green", {170, -210}, {150, 96}, 40, 6);
}
#endif

}  // namespace

// Has to run before a window or language row is made from its path, since templates are found
// through the registry, as LevelPage does for its items.
void LobbyPopupTemplates::Register() {
    using Engine::TemplateRegistry;
    TemplateRegistry::Register(SettingWindow::kResPath, &BuildSetting);
    TemplateRegistry::Register(LanguageWindow::kResPath, &BuildLanguage);
    TemplateRegistry::Register(LanguageWindow::kItemPath, &BuildLanguageItem);
    TemplateRegistry::Register(RuleWindow::kResPath, &BuildRule);
    TemplateRegistry::Register(CommentRemindWindow::kResPath, &BuildCommentRemind);
    TemplateRegistry::Register(BuyCoinWindow::kResPath, &BuildBuyCoin);
    TemplateRegistry::Register(BuyEnergyWindow::kResPath, &BuildBuyEnergy);
    TemplateRegistry::Register(FreeCoinWindow::kResPath, &BuildFreeCoin);
    ResultTemplates::RegisterRewardPopup();
#ifndef NDEBUG
    // Needs the same guard as BuildDebugSetLevel, which does not exist in builds with NDEBUG.
    TemplateRegistry::Register(DebugSetLevelWindow::kResPath, &BuildDebugSetLevel);
#endif
}

}  // namespace Game::Screens
