/*
 * Builds the generic UI templates in code and connects the window service to the UIManager.
 * Install is the entry point: it registers one builder function per resource path, then sets the
 * service. Each builder receives an existing root object and adds components and named children to
 * it, mostly through a TemplateKit made for that root. The names and nesting of the children are
 * how other code finds the parts, so they belong to the contract as much as the positions do.
 */
#include "ui/UIFramework.h"

#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/platform/TemplateRegistry.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "framework/UIHooks/IWindowService.h"
#include "ui/Bubble/BubbleText.h"
#include "ui/Core/TemplateKit.h"
#include "ui/Core/UIManager.h"
#include "ui/Core/UIResourceDefine.h"
#include "ui/Generic/GenericActiveIndicatorWindow.h"
#include "ui/Generic/GenericLoadingPageWindow.h"
#include "ui/Generic/GenericMessageBoxWindow.h"
#include "ui/Generic/GenericMessageTipsWindow.h"

namespace Game::UI {

namespace {

using Core::TemplateKit;
using Engine::SceneObject;
using Engine::UI::Color;
using Engine::UI::FontStyle;
using Engine::UI::UILabel;
using Engine::UI::UIWidget;

/// Word of the loading page's line.
constexpr int kLoadingWord = 40042;

// Keeps no state of its own; each call is passed on to the UIManager.
class WindowService final : public UIHooks::IWindowService {
public:
    void DestroyAllWindow() override { UIManager::Instance()->DestroyAllWindow(); }
    void OpenLoadingPage() override {
        UIManager::Instance()->ShowWindow<Generic::GenericLoadingPageWindow>();
    }
    void CloseLoadingPage(std::function<void()> onCloseFinish) override {
        // This lookup can give null, and then there is no manager to hide the page. The callback
        // is called directly in that case, so that a caller waiting for the close still goes on;
        // it may be empty, hence the test.
        if (UIManager* manager = UIManager::InstanceNotAutoCreate()) {
            manager->HideWindow<Generic::GenericLoadingPageWindow>(std::move(onCloseFinish));
        } else if (onCloseFinish) {
            onCloseFinish();
        }
    }
};

void BuildUIRoot(SceneObject& root) {
    root.AddComponent<Engine::UI::UIRoot>();
    // The camera sits on a child object of its own and not on the root beside UIRoot.
    root.engine().CreateObject("UI Camera", &root).AddComponent<Engine::UI::UICamera>();
}

void BuildMaskAtlas(SceneObject& root) {
    TemplateKit kit(root);
    kit.Sprite(root, "mask", "Mask", UIResourceDefine::bgMaskSpriteName, {}, {4, 4});
}

void BuildMessageBox(SceneObject& root) {
    TemplateKit kit(root);
    root.AddComponent<Engine::UI::UIPanel>();
    SceneObject& bg =
        kit.Sprite(root, "bg", "Common", "panel_navy", {0, 0}, {900, 600}, 0, true).sceneObject();
    kit.Sprite(bg, "ribbon", "Common", "flag_best", {0, 282}, {560, 92}, 2, true);
    UILabel& title = kit.Label(bg, "label_title", "", {0, 290}, 48, 4);
    title.SetFontStyle(FontStyle::Bold);
    title.SetEffectStyle(UILabel::Effect::Shadow);
    title.SetEffectColor(Color(0.3f, 0, 0, 0.6f));
    // Empty marker objects for the places that parts can take. They repeat the starting positions
    // used below: pos_content_has_title matches bg_content at (0, 30), and pos_btn_left and
    // pos_btn_right match btn_cancel and btn_ok at (-200, -200) and (200, -200). Change both sides
    // together.
    SceneObject& pos = kit.Object("pos", bg);
    kit.Object("pos_content_has_title", pos, {0, 30});
    kit.Object("pos_content_no_title", pos, {0, 60});
    kit.Object("pos_btn_left", pos, {-200, -200});
    kit.Object("pos_btn_right", pos, {200, -200});
    kit.Object("pos_btn_center", pos, {0, -200});
    SceneObject& content =
        kit.Sprite(bg, "bg_content", "Common", "panel_cream", {0, 30}, {800, 300}, 1, true).sceneObject();
    UILabel& text = kit.Label(content, "label_content", "", {0, 0}, 38, 3, UIWidget::Pivot::Center, 720);
    text.SetColor(Color(0.2f, 0.25f, 0.35f, 1.f));
    text.SetAlignment(UILabel::Alignment::Center);
    text.SetSpacingY(8);
    // The window writes the captions of every box it shows (defaults: the OK and cancel words).
    kit.Button(bg, "btn_ok", "btn_green", {200, -200}, {320, 104}, "", 6);
    kit.Button(bg, "btn_cancel", "btn_red", {-200, -200}, {320, 104}, "", 6);
    // The close widget lies at "bg/sp_close"; its clickable part is named as the button it is.
    SceneObject& close = kit.Object("sp_close", bg, {422, 272});
    kit.Button(close, "btn_close", "btn_square_orange", {}, {88, 92}, "", 8);
    // The lookup counts on the Button call just above having created "btn_close" under this
    // parent, so the two names must change together.
    kit.Sprite(*close.FindChild("btn_close"), "icon", "Common", "icon_close", {0, 4}, {48, 48}, 10);
}

// Offers two places for the tip, each below its own screen anchor. Both markers are called
// "pos_tip", so they can be told apart only through the anchor above them.
void BuildMessageTips(SceneObject& root) {
    TemplateKit kit(root);
    root.AddComponent<Engine::UI::UIPanel>();
    SceneObject& bottomRight = kit.Object("Anchor_BottomRight", root);
    bottomRight.AddComponent<Engine::UI::UIAnchor>().side = Engine::UI::UIAnchor::Side::BottomRight;
    // The inset is negated to move left from the right-hand edge; the top marker further down
    // negates its own to move down from the top.
    SceneObject& pos =
        kit.Object("pos_tip", bottomRight, {-Generic::GenericMessageTipsWindow::kCornerInset, 150});
    SceneObject& topCenter = kit.Object("Anchor_TopCenter", root);
    topCenter.AddComponent<Engine::UI::UIAnchor>().side = Engine::UI::UIAnchor::Side::Top;
    kit.Object("pos_tip", topCenter, {0, -Generic::GenericMessageTipsWindow::kTopInset});
    // The panel is built under the bottom-right marker; the top one starts without children.
    SceneObject& bg = kit.Sprite(pos, "bg_tip", "Common", "panel_dark", {}, {520, 96}, 0, true).sceneObject();
    UILabel& label = kit.Label(bg, "label_tip", "", {0, 2}, 36, 2);
    label.SetFontStyle(FontStyle::Bold);
}

void BuildActiveIndicator(SceneObject& root) {
    TemplateKit kit(root);
    root.AddComponent<Engine::UI::UIPanel>();
    kit.Sprite(root, "indicator", "Common", "ring", {0, 0}, {120, 120}, 2);
}

void BuildLoadingPage(SceneObject& root) {
    TemplateKit kit(root);
    root.AddComponent<Engine::UI::UIPanel>();
    // The label is made with an empty text, and its wording comes through Localize from the word's
    // number, so no caption is fixed here.
    TemplateKit::Localize(kit.Label(root, "label_loading", "", {0, -380}, 44, 2), kLoadingWord)
        .SetFontStyle(FontStyle::Bold);
}

/// The bubble: a sliced background, the text inside its padding, four side holders anchored to its edges,
/// each with an arrow whose tip mark lies on the point of the arrow.
void BuildBubbleText(SceneObject& root) {
    TemplateKit kit(root);
    Engine::UI::UISprite& bg = kit.Sprite(root, "bg", "Common", "bubble", {0, 0}, {378, 146}, 0, true);
    UILabel& content = kit.Label(root, "content", "", {-13, 14}, 34, 2);
    content.SetColor(Color(0.15f, 0.18f, 0.28f, 1.f));
    content.SetSpacingY(6);
    struct Side {
        const char* holder;
        const char* arrow;
        float rl, rr, rb, rt;  // relative edges on the background
        float al, ar, ab, at;  // absolute offsets
        float degrees;         // turn of the down-pointing arrow sprite
    };
    // The offsets give each holder the size of the 40 by 26 arrow. For "up", -20 to 20 around the
    // middle is 40 wide, and -4 to 22 around the top edge is 26 high: 4 units overlap the bubble
    // and 22 stick out. The left and right rows swap the two sizes, because their arrows are
    // turned by a quarter.
    const Side sides[] = {
        {"up", "arrow_up", 0.5f, 0.5f, 1.f, 1.f, -20, 20, -4, 22, 180.f},
        {"down", "arrow_down", 0.5f, 0.5f, 0.f, 0.f, -20, 20, -22, 4, 0.f},
        {"left", "arrow_left", 0.f, 0.f, 0.5f, 0.5f, -22, 4, -20, 20, -90.f},
        {"right", "arrow_right", 1.f, 1.f, 0.5f, 0.5f, -4, 22, -20, 20, 90.f},
    };
    for (const Side& s : sides) {
        auto& holder = kit.Object(s.holder, bg.sceneObject()).AddComponent<UIWidget>();
        // Anchored to the background by relative edge and offset, so the holders keep to its edges
        // when its size changes and the anchors are updated.
        holder.leftAnchor = {Engine::Ref<SceneObject>(&bg.sceneObject()), s.rl, s.al};
        holder.rightAnchor = {Engine::Ref<SceneObject>(&bg.sceneObject()), s.rr, s.ar};
        holder.bottomAnchor = {Engine::Ref<SceneObject>(&bg.sceneObject()), s.rb, s.ab};
        holder.topAnchor = {Engine::Ref<SceneObject>(&bg.sceneObject()), s.rt, s.at};
        // Run after all four anchors are set, so that the holder is placed from the complete set.
        holder.UpdateAnchors();
        Engine::UI::UISprite& arrow =
            kit.Sprite(holder.sceneObject(), s.arrow, "Common", "bubble_arrow", {0, 0}, {40, 26}, 1);
        // Positive angles turn counter-clockwise about z: 90 degrees takes the downward point to
        // the right, -90 to the left, and 180 upwards.
        arrow.transform().SetLocalRotation(glm::angleAxis(glm::radians(s.degrees), glm::vec3(0, 0, 1)));
        // Half of the arrow's height of 26, measured in the arrow's own space, so the mark turns
        // with the arrow; at 180 degrees it lies 13 above the centre.
        kit.Object("pos_point_to", arrow.sceneObject(), {0, -13});
        // The exact comparison works because the value comes unchanged from the table, where only
        // "up" has 180. The arrow alone is switched off; its holder stays active.
        if (s.degrees != 180.f) arrow.sceneObject().SetActive(false);  // the bubble starts pointing up
    }
    // Added last, when the background, the text and the arrows already exist under the root.
    root.AddComponent<BubbleText>();
}

}  // namespace

// Hands over function pointers only; no template is built by this function itself. A new template
// needs a builder taking the root object and a line here with its path.
void UIFramework::RegisterGenericTemplates() {
    Engine::TemplateRegistry::Register(BubbleText::kResPath, &BuildBubbleText);
    Engine::TemplateRegistry::Register(UIResourceDefine::uiRootPrefabPath, &BuildUIRoot);
    Engine::TemplateRegistry::Register(UIResourceDefine::bgMaskAtlasPath, &BuildMaskAtlas);
    Engine::TemplateRegistry::Register(Generic::GenericMessageBoxWindow::kResPath, &BuildMessageBox);
    Engine::TemplateRegistry::Register(Generic::GenericMessageTipsWindow::kResPath, &BuildMessageTips);
    Engine::TemplateRegistry::Register(Generic::GenericLoadingPageWindow::kResPath, &BuildLoadingPage);
    Engine::TemplateRegistry::Register(Generic::GenericActiveIndicatorWindow::kResPath,
                                       &BuildActiveIndicator);
}

// The templates are registered before the service is set, so a window opened through the service
// finds its path already known.
void UIFramework::Install() {
    RegisterGenericTemplates();
    UIHooks::SetWindowService(std::make_shared<WindowService>());
}

}  // namespace Game::UI
