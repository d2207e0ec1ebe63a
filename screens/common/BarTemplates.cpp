/*
 * Assembles the corner bars and the free-coin button from sprites, labels and buttons, then
 * attaches the component that drives each one. Both bars share the body made by Bar and differ in
 * names, icon and extra rows. The object names are a contract: components and other code find
 * these parts by name, so a rename here has to be made there too.
 */
#include "screens/common/BarTemplates.h"

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "screens/common/CoinBar.h"
#include "screens/common/EnergyBar.h"
#include "screens/common/TemplatePalette.h"
#include "screens/shops/FreeCoinButton.h"
#include "ui/Core/TemplateKit.h"

namespace Game::Screens {

namespace {

using Palette::kPale;
using Palette::kYellow;

using Engine::SceneObject;
using Engine::UI::Color;
using UI::Core::TemplateKit;

/// The bar's body: dark strip, icon on the left, the white number and, when named, the plus button.
SceneObject& Bar(TemplateKit& kit, SceneObject& parent, const char* name, glm::vec2 pos, const char* icon,
                 const char* label, const char* addButton) {
    // Depths rise from the strip at 20, through the icon and number at 22, to the button at 23 and
    // its plus at 25, so each part lies over what it sits on. The "0" is a placeholder until the
    // bar's component writes a number.
    SceneObject& bar = kit.Object(name, parent, pos);
    kit.Sprite(bar, "bg", "Common", "bar_bg", {0, 0}, {280, 76}, 20, true);
    kit.Sprite(bar, "icon", "Common", icon, {-130, 2}, {84, 84}, 22);
    TemplateKit::Bold(kit.Label(bar, label, "0", {6, 3}, 40, 22)).SetColor(Color(1, 1, 1, 1));
    if (addButton) {
        SceneObject& add = kit.Button(bar, addButton, "btn_square_green", {134, 0}, {70, 74}, "", 23);
        kit.Sprite(add, "icon", "Common", "icon_plus", {0, 3}, {40, 40}, 25);
    }
    return bar;
}

}  // namespace

SceneObject& BarTemplates::BuildCoinBar(TemplateKit& kit, SceneObject& parent, glm::vec2 pos,
                                        bool addButton) {
    // BarCover looks for the object name "CoinBar", and the component looks for "label_coin". A
    // null button name makes Bar leave the plus button out.
    SceneObject& bar =
        Bar(kit, parent, "CoinBar", pos, "icon_coin", "label_coin", addButton ? "btn_add_coin" : nullptr);
    bar.AddComponent<CoinBar>();
    return bar;
}

// The name "EnergyBar" is the other one that BarCover searches for. The countdown row hangs below
// the body as a child, so hiding the bar hides it too.
SceneObject& BarTemplates::BuildEnergyBar(TemplateKit& kit, SceneObject& parent, glm::vec2 pos) {
    SceneObject& bar = Bar(kit, parent, "EnergyBar", pos, "icon_energy", "label_energy", "btn_add_energy");
    SceneObject& recover = kit.Object("energy_recover", bar, {0, -58});
    kit.Sprite(recover, "bg", "Common", "panel_dark", {0, 0}, {170, 40}, 20, true).SetAlpha(0.8f);
    kit.Label(recover, "Label", "00:00", {0, 2}, 28, 22).SetColor(kPale);
    bar.AddComponent<EnergyBar>();
    return bar;
}

// Icon and labels sit two above the given depth: with 10 for the background they get 12, which
// keeps them in front of it.
SceneObject& BarTemplates::BuildFreeCoinButton(TemplateKit& kit, SceneObject& parent, glm::vec2 pos,
                                               int depth) {
    SceneObject& b = kit.Sprite(parent, "btn_freecoins", "Common", "btn_purple", pos, {330, 104}, depth, true)
                         .sceneObject();
    // The sprite alone takes no clicks; the collider and button are added to the same object to
    // make it pressable.
    b.AddComponent<Engine::UI::UIBoxCollider>();
    b.AddComponent<Engine::UI::UIButton>();
    kit.Sprite(b, "icon", "Common", "icon_play", {-118, 5}, {56, 56}, depth + 2);
    TemplateKit::Bold(
        TemplateKit::Localize(kit.Label(b, "label_free_coin_notready", "", {26, 5}, 34, depth + 2), 30011));
    TemplateKit::Bold(
        TemplateKit::Localize(kit.Label(b, "label_free_coin_ready", "", {26, 5}, 34, depth + 2), 30010));
    // The cooling text is a child "Label" of a plain object, unlike the other two states. Its
    // "00:00" fills the word's time argument until a real time is set.
    SceneObject& cooling = kit.Object("label_free_coin_cooling", b);
    TemplateKit::Bold(TemplateKit::Localize(kit.Label(cooling, "Label", "", {26, 5}, 34, depth + 2),
                                            FreeCoinButton::kCoolingWord, std::vector<std::string>{"00:00"}))
        .SetColor(kYellow);
    // The three states occupy the same spot, so only the not-ready label starts active; otherwise
    // the texts would overlap.
    b.FindChild("label_free_coin_ready")->SetActive(false);
    cooling.SetActive(false);
    b.AddComponent<FreeCoinButton>();
    return b;
}

}  // namespace Game::Screens
