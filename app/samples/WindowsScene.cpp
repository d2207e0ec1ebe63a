// Sample scene "windows": the window system at work. A screen window with a recycling list of 1000
// levels and a rich label mixing text and sprites, a bubble pointing into it, a toast, and the generic
// message box over its black mask on top. `pool --scene windows`.
#include <memory>
#include <string>

#include "app/SampleScenes.h"
#include "app/samples/SampleFelt.h"
#include "engine/core/Log.h"
#include "engine/gfx/ParticleEffect.h"
#include "engine/platform/TemplateRegistry.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"
#include "ui/Bubble/BubbleText.h"
#include "ui/Core/TemplateKit.h"
#include "ui/Core/UIManager.h"
#include "ui/Generic/MessageBox.h"
#include "ui/Generic/MessageTips.h"
#include "ui/List/ScrollWrapContent.h"
#include "ui/RichLabel/QZImageLabel.h"
#include "ui/Text/UITextTools.h"
#include "ui/UIFramework.h"
#include "ui/Util/BaseUIEffect.h"
#include "ui/Util/UIEffectDepth.h"
#include "ui/Util/UIRendererDepth.h"

namespace App {
namespace {

using namespace Engine::UI;
using Engine::SceneObject;
using Game::UI::Core::TemplateKit;

// The list's item count. The "count" label built below spells its 1000 out as text, so the two
// have to change together.
constexpr int kLevelCount = 1000;
// The key under which BuildWindowsScene registers the row template and SampleScreenWindow::Build
// looks it up.
constexpr const char* kItemPath = "UI/Prefabs/Props/SampleLevelItem";

const Color kInk(0.2f, 0.22f, 0.3f, 1.f);

/// One row of the level list: a ball, the level's name and best score, and its stars.
void BuildLevelItem(SceneObject& root) {
    // The names given to the nodes here are an interface: FillLevelItem finds them by paths such
    // as "bg/ball/number" and uses the result without a test, so a rename has to be made in both
    // places.
    TemplateKit kit(root);
    UISprite& bg = kit.Sprite(root, "bg", "Common", "panel_cream", {}, {420, 104}, 1, true);
    // The root draws no sprite itself; this widget gives it the same 420 by 104 as its background,
    // and the collider beside it takes the pointer for the whole row.
    root.AddComponent<UIWidget>().SetDimensions(420, 104);
    root.AddComponent<UIBoxCollider>();
    UISprite& ball = kit.Sprite(bg.sceneObject(), "ball", "Balls", "台球_黄", {-158, 0}, {80, 80}, 2);
    UILabel& number = kit.Label(ball.sceneObject(), "number", "1", {0, 2}, 30, 3);
    number.SetFontStyle(FontStyle::Bold);
    number.SetEffectStyle(UILabel::Effect::Outline8);
    number.SetEffectColor(Color(0, 0, 0, 0.7f));
    UILabel& name = kit.Label(bg.sceneObject(), "name", "", {-100, 16}, 32, 2, UIWidget::Pivot::Left);
    name.SetFontStyle(FontStyle::Bold);
    name.SetColor(kInk);
    kit.Label(bg.sceneObject(), "best", "", {-100, -22}, 24, 2, UIWidget::Pivot::Left)
        .SetColor(Color(0.35f, 0.4f, 0.5f, 1.f));
    for (int s = 0; s < 3; ++s)
        kit.Sprite(bg.sceneObject(), "star" + std::to_string(s), "Common", "3_star_1", {96.f + 42.f * s, 0},
                   {40, 40}, 3);
}

// Rows are recycled, so a row arrives with another level's contents and everything that varies
// must be written each time. The index starts at 0 and must not be negative, as it picks an array
// entry. Index 13 gives level 14, ball 13 % 8 = 5, 98 % 4 = 2 stars and a best score of 600 + 1918
// % 1900 = 618.
void FillLevelItem(SceneObject& item, int index) {
    const int level = index + 1;
    auto label = [&](const char* path) { return item.FindChild(path)->GetComponent<UILabel>(); };
    static const char* const kBalls[] = {"台球_黄", "台球_蓝",  "台球_深红", "台球_紫",
                                         "台球_橙", "台球-_绿", "台球_红",   "台球_黑"};
    item.FindChild("bg/ball")->GetComponent<UISprite>()->SetSpriteName(kBalls[index % 8]);
    label("bg/ball/number")->SetText(std::to_string(level));
    label("bg/name")->SetText("Level " + std::to_string(level));
    const int stars = (level * 7) % 4;
    label("bg/best")->SetText("[808890]Best:[-] " + Game::UI::UITextTools::AddColorSymbol(
                                                        std::to_string(600 + (level * 137) % 1900),
                                                        Color(0.12f, 0.55f, 0.3f, 1.f)));
    // Both cases set a sprite, so stars filled for the row's previous level do not stay behind.
    for (int s = 0; s < 3; ++s)
        item.FindChild("bg/star" + std::to_string(s))
            ->GetComponent<UISprite>()
            ->SetSpriteName(s < stars ? "3_star_1" : "3_star_2");
}

/// The screen behind the message box: the level list on the left, the daily reward on the right.
class SampleScreenWindow final : public Game::UI::BaseWindow {
public:
    // BuildWindowsScene registers Build under this path before it asks the manager for the window.
    static constexpr const char* kResPath = "UI/Prefabs/Panel_WindowsSample";
    static void Build(SceneObject& root);

protected:
    void OnInitProperty(Game::UI::UIWindowProperty& p) override {
        p.windowType = Game::UI::UIWindowType::Normal;
    }
    // Build only creates the node tree; the list gets its data here, once the window is shown.
    // Reset has to come last, because it works from the count, the callback and the start position
    // set above it. The path must match the names given in Build.
    void OnAfterShow(const Game::UI::ShowData&) override {
        auto* list =
            gameObject()->FindChild("list/Scroll View/Grid")->GetComponent<Game::UI::ScrollWrapContent>();
        list->maxNum = kLevelCount;
        list->onItemShow = &FillLevelItem;
        list->first = 11.f;
        list->Reset(false);
    }
};

// Gold sparkles rising from the button, drawn at its depth among the widgets.
void AddSparkles(SceneObject& button) {
    Engine::ParticleSettings sparkle;
    sparkle.looping = true;
    sparkle.burstCount = 6;
    sparkle.emissionRate = 14.f;
    // At 14 particles a second, each living 1.2 seconds, about 17 are alive at a time once the
    // first burst of 6 has gone.
    sparkle.lifetime = 1.2f;
    sparkle.startSpeed = 150.f;
    sparkle.spreadDegrees = 60.f;
    sparkle.startSize = 56.f;
    sparkle.endSize = 10.f;
    sparkle.startColor = {1.f, 1.f, 0.75f, 1.f};
    // The alpha ends at 0 while the size falls from 56 to 10, so a particle fades out instead of
    // vanishing at full strength.
    sparkle.endColor = {1.f, 0.8f, 0.2f, 0.f};
    sparkle.seed = 7;
    // A child of the button, so the effect moves and goes away with it; it starts 20 above the
    // button's centre.
    SceneObject& effect = button.engine().CreateObject("eff_sparkle", &button);
    effect.transform().SetLocalPosition({0, 20, 0});
    effect.AddComponent<Engine::ParticleEffect>(sparkle);
    effect.AddComponent<Game::UI::BaseUIEffect>().checkDisable = false;
    auto& renderer = effect.AddComponent<Game::UI::Util::UIRendererDepth>();
    renderer.atlas = UIAtlas::Get("UI/Atlas/Common");
    renderer.spriteName = "glow";
    button.AddComponent<Game::UI::Util::UIEffectDepth>();  // keeps the sparkles at the button's depth
}

// Makes the window's node tree in two columns, 712 to either side of the centre. That leaves the
// middle free for the toast and the message box. It runs as a registered template, so it fills in
// only what is the same at each showing and leaves the level data to OnAfterShow.
void SampleScreenWindow::Build(SceneObject& root) {
    TemplateKit kit(root);
    root.AddComponent<UIPanel>();

    // The level list.
    SceneObject& list =
        kit.Sprite(root, "list", "Common", "panel_dark", {-712, -20}, {470, 840}, 0, true).sceneObject();
    UILabel& caption = kit.Label(list, "caption", "Levels", {0, 370}, 44, 2);
    caption.SetFontStyle(FontStyle::Bold);
    kit.Label(list, "count",
              Game::UI::UITextTools::AddColorSymbol("1000", Color(1, 0.9215686f, 0.0156863f, 1)) + " to play",
              {0, 330}, 26, 2)
        .SetColor(Color(0.75f, 0.8f, 0.9f, 1.f));
    // A panel of its own limits the clipping to the rows. The region is 724 high around y = -46,
    // so it runs from 316 down to -408 inside the 840-high frame, just under the count text at
    // 330.
    UIPanel& clip = kit.Object("Scroll View", list, {0, -46}).AddComponent<UIPanel>();
    clip.SetDepth(1);
    clip.SetClipping(UIPanel::Clipping::SoftClip);
    clip.SetBaseClipRegion({0, 0, 440, 724});
    clip.SetClipSoftness({0, 20});
    clip.sceneObject().AddComponent<UIScrollView>().movement = UIScrollView::Movement::Vertical;
    auto& grid = kit.Object("Grid", clip.sceneObject()).AddComponent<Game::UI::ScrollWrapContent>();
    // A step of 116 leaves 12 between rows of 104. The clip region shows about six and a quarter
    // steps, so a handful of row objects can serve all the levels.
    grid.itemSize = {420, 116};
    // The lookup needs the row template to be registered already, which is why BuildWindowsScene
    // does that before showing the window.
    grid.itemTemplate = Engine::TemplateRegistry::Find(kItemPath);

    // The daily reward, told by a rich label.
    SceneObject& reward =
        kit.Sprite(root, "reward", "Common", "panel_navy", {712, -20}, {470, 840}, 0, true).sceneObject();
    kit.Sprite(reward, "ribbon", "Common", "flag_best", {0, 414}, {400, 80}, 2, true);
    UILabel& title = kit.Label(reward, "title", "Daily Reward", {0, 420}, 40, 4);
    title.SetFontStyle(FontStyle::Bold);
    title.SetEffectStyle(UILabel::Effect::Shadow);
    title.SetEffectColor(Color(0.3f, 0, 0, 0.6f));
    SceneObject& card =
        kit.Sprite(reward, "card", "Common", "panel_cream", {0, 150}, {430, 440}, 1, true).sceneObject();
    // The rich text's top-left corner: the card's own corner is at (-215, 220), so the margins are
    // 25 and 24, and a width of 380 leaves 25 on the right too.
    SceneObject& richObject = kit.Object("rich", card, {-190, 196});
    UIWidget& container = richObject.AddComponent<UIWidget>();
    container.SetRawPivot(UIWidget::Pivot::TopLeft);  // rows run from the top-left corner
    container.SetDimensions(380, 10);
    container.SetDepth(2);  // the rows draw at the container's depth, above the card
    kit.Label(richObject, "[src_label]", "", {}, 32, 2);  // font, size and colour of the rows
    auto& rich = richObject.AddComponent<Game::UI::QZImageLabel>();
    rich.SetSpacing({0, 10});
    // The label's colour multiplies the tag colours, so the rows are white and each text between images
    // brings its ink.
    rich.SetText(
        "[center][344058][b]Day 3 of 7[/b][-]\n"
        "[left][344058]Come back every day for [E05A12][b]500[/b][-] "
        "[-][img]<0.6>Common/icon_coin[/img][344058] "
        "coins and a full bar of [-][img]<0.6>Common/icon_energy[/img][344058] energy.[-]\n"
        "[center][img]<0.9>Common/3_star_1[/img][img]<0.9>Common/3_star_1[/img][img]<0.9>Common/3_star_2[/"
        "img]\n"
        "[center][ol]<1E4A8A>[b]Seven days[/b][/ol][344058] in a row [b]double[/b] it![-]");

    SceneObject& claim = kit.Button(reward, "btn_claim", "btn_green", {0, -150}, {300, 96}, "Claim", 6);
    kit.Sprite(claim, "icon", "Common", "icon_check", {-100, 4}, {52, 52}, 7);
    // The kit names the caption's node "Label". Moving it 22 to the right makes room for the icon,
    // which spans -126 to -74.
    claim.FindChild("Label")->transform().SetLocalPosition({22, 5, 0});
    AddSparkles(claim);

    // The bubble under it, pointing at the button.
    auto bubbleTemplate = Engine::TemplateRegistry::Find(Game::UI::BubbleText::kResPath);
    // The template pointer is used without a test, so the bubble must be registered before this
    // window is built.
    SceneObject& bubbleObject = Engine::Instantiate(*bubbleTemplate, &reward);
    auto* bubble = bubbleObject.GetComponent<Game::UI::BubbleText>();
    bubble->SetText("Collect it\nbefore midnight!");
    bubble->SetArrowDir(Game::UI::BubbleText::ArrowDir::Up);
    // The target is in world space, hence the conversion from the reward panel's coordinates. The
    // button is centred at -150 and 96 high, so its lower edge is at -198 and the arrow points 6
    // below it.
    bubble->SetPointTo(reward.transform().TransformPoint({0, -204, 0}));
}

// The order matters: the framework and both templates must be in place before ShowWindow, because
// building the window looks the row template up. The atlas test comes before all of it, so a
// failure installs and creates nothing.
void BuildWindowsScene(Engine::Engine& engine) {
    if (!UIAtlas::Get("UI/Atlas/Common") || !UIAtlas::Get("UI/Atlas/Balls")) {
        Engine::Log::Error("WindowsScene: the UI atlases are missing (build the content target)");
        return;
    }
    Game::UI::UIFramework::Install();
    Engine::TemplateRegistry::Register(kItemPath, &BuildLevelItem);
    Engine::TemplateRegistry::Register(SampleScreenWindow::kResPath, &SampleScreenWindow::Build);

    FeltUiRoot(engine);

    Game::UI::UIManager* manager = Game::UI::UIManager::Instance();
    manager->ShowWindow<SampleScreenWindow>(false);
    Game::UI::MessageTips::Show("Progress saved", Game::UI::MessageTipStyle::Middle, 3600.f, 0.f, 1.f);
    // The three callbacks are empty, so an answer triggers no action of the scene's own.
    Game::UI::MessageBox::Show(
        "Leave the match?",
        "Your progress in this level is kept. You can [b]continue[/b] it later from the level list.", "Leave",
        "Stay", [] {}, [] {}, [] {}, true, false);
}

// Registers the scene by name during static initialisation, as the "widgets" sample does.
const SampleSceneRegistrar kRegistrar("windows", &BuildWindowsScene);

}  // namespace
}  // namespace App
