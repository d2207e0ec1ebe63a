#include "guide/GuideSteps.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/platform/TemplateRegistry.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIPanel.h"
#include "guide/AimGuides.h"
#include "guide/BubbleGuides.h"
#include "guide/SpinGuides.h"
#include "guide/StrokeGuides.h"
#include "ui/Core/TemplateKit.h"

namespace Game::UI::Guide {

namespace {

using Core::TemplateKit;
using Engine::SceneObject;
using Engine::UI::Color;
using Engine::UI::UIAnchor;

template <class T>
GuideManager::GuideClassInfo Entry() {
    return {T::kGuideId, UIManager::ClassOf<T>()};
}

const Color kHighlight(1.f, 0.86f, 0.2f, 1.f);

SceneObject& Anchor(TemplateKit& kit, SceneObject& root, const char* name, UIAnchor::Side side) {
    SceneObject& a = kit.Object(name, root);
    a.AddComponent<UIAnchor>().side = side;
    return a;
}

/// A pointing marker whose tip is at the object's origin: a glow and an arrow coming down onto it, or
/// up onto it for a target at the screen's top edge.
SceneObject& Hand(TemplateKit& kit, SceneObject& parent, const char* name, glm::vec2 pos,
                  bool fromBelow = false) {
    SceneObject& hand = kit.Object(name, parent, pos);
    kit.Sprite(hand, "glow", "Common", "glow", {0, 0}, {110, 110}, 20).SetAlpha(0.8f);
    auto& arrow =
        kit.Sprite(hand, "sp_hand", "Common", "arrow_down", {0, fromBelow ? -56.f : 56.f}, {84, 84}, 21);
    arrow.SetColor(kHighlight);
    if (fromBelow)
        arrow.transform().SetLocalRotation(glm::angleAxis(glm::radians(180.f), glm::vec3(0, 0, 1)));
    hand.SetActive(false);  // the step shows it where it points
    return hand;
}

/// Where the step's bubble points, in the step's own template (design units, 1920 x 1080).
glm::vec2 BubbleMarker(int id) {
    switch (id) {
        // The spin panel's ball lies at (0, -20), 440 across: the arrow ends just past the hand's glow
        // on the target zone, above the bottom mark (draw) or below the top mark (follow).
        case 20012:
            return {0.f, -158.f};
        case 20017:
            return {0.f, 118.f};
        case 20023:
        case 20028:
            return {0.f, 230.f};  // above the marker: the upper half of the table
        default:
            return {0.f, -250.f};  // below the marker: the lower half of the table
    }
}

void BuildStep(SceneObject& root, int id) {
    TemplateKit kit(root);
    root.AddComponent<Engine::UI::UIPanel>();
    kit.Object("pos_bubble", root, BubbleMarker(id));

    // The aim line: a bright bar whose width is its length, its left end at the cue ball.
    Engine::UI::UISprite& line = kit.Sprite(root, "line_indicate", "Common", "white", {0, 0}, {10, 8}, 5);
    line.SetRawPivot(Engine::UI::UIWidget::Pivot::Left);
    line.SetColor(Color(1.f, 1.f, 1.f, 0.85f));
    line.sceneObject().SetActive(false);  // only the aim steps draw it, once they have measured it
    SceneObject& arrow =
        kit.Sprite(root, "arrow", "Common", "arrow_right", {0, 0}, {48, 48}, 6).sceneObject();
    arrow.SetActive(false);
    Hand(kit, root, "hand", {0, 0});

    SceneObject& topLeft = Anchor(kit, root, "Anchor_TopLeft", UIAnchor::Side::TopLeft);
    kit.Object("pos_bubble", topLeft, {530, -136});  // under the target balls of the HUD's top bar
    SceneObject& top = Anchor(kit, root, "Anchor_Top", UIAnchor::Side::Top);
    kit.Object("pos_bubble", top, {-6, -118});  // under the clock or cue counter
    SceneObject& right = Anchor(kit, root, "Anchor_Right", UIAnchor::Side::Right);
    // The closing steps point at the spin panel's mask right of the ball, where their hand is, with the
    // bubble left of the glow; the others point at the power arm.
    const bool closing = id == 20013 || id == 20018;
    kit.Object("pos_bubble", right, closing ? glm::vec2{-370, -40} : glm::vec2{-236, -60});
    Hand(kit, right, "hand", {-300, -40});  // clear of the ball and of the power arm
    SceneObject& topRight = Anchor(kit, root, "Anchor_TopRight", UIAnchor::Side::TopRight);
    Hand(kit, topRight, "hand", {-96, -84}, true);  // the spin button sits at the top edge
}

}  // namespace

std::vector<GuideManager::GuideClassInfo> GuideSteps::All() {
    return {Entry<Guide20001>(), Entry<Guide20002>(), Entry<Guide20003>(), Entry<Guide20004>(),
            Entry<Guide20005>(), Entry<Guide20006>(), Entry<Guide20007>(), Entry<Guide20008>(),
            Entry<Guide20009>(), Entry<Guide20010>(), Entry<Guide20011>(), Entry<Guide20012>(),
            Entry<Guide20013>(), Entry<Guide20014>(), Entry<Guide20015>(), Entry<Guide20016>(),
            Entry<Guide20017>(), Entry<Guide20018>(), Entry<Guide20019>(), Entry<Guide20020>(),
            Entry<Guide20021>(), Entry<Guide20022>(), Entry<Guide20023>(), Entry<Guide20024>(),
            Entry<Guide20025>(), Entry<Guide20026>(), Entry<Guide20027>(), Entry<Guide20028>(),
            Entry<Guide20029>()};
}

void GuideSteps::RegisterTemplates() {
    for (const GuideManager::GuideClassInfo& step : All()) {
        const int id = step.guideId;
        if (step.type.path)
            Engine::TemplateRegistry::Register(*step.type.path,
                                               [id](SceneObject& root) { BuildStep(root, id); });
    }
}

}  // namespace Game::UI::Guide
