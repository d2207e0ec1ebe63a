#pragma once
// The templates of the versus HUD, the versus result window and the reward popup, built in code from
// the package's atlases, and the coin and energy bars that windows put in their corners.
#include <glm/glm.hpp>

namespace Engine {
class SceneObject;
}
namespace Game::UI::Core {
class TemplateKit;
}

namespace Game::Screens {

class ResultTemplates {
public:
    /// Registers the templates under their windows' paths. The versus HUD starts from the arcade HUD's
    /// template (register that first) and replaces its top bar.
    static void Register();
    /// The reward popup's template alone: the shops show it too, with or without the result windows.
    static void RegisterRewardPopup();

    /// "CoinBar" under `parent`: the coin icon, "label_coin" and the add button "btn_add_coin", with a
    /// CoinBar on it.
    static Engine::SceneObject& BuildCoinBar(UI::Core::TemplateKit& kit, Engine::SceneObject& parent,
                                             glm::vec2 pos);
    /// "EnergyBar" under `parent`: the energy icon, "label_energy", the add button "btn_add_energy" and the
    /// countdown row "energy_recover/Label", with an EnergyBar on it.
    static Engine::SceneObject& BuildEnergyBar(UI::Core::TemplateKit& kit, Engine::SceneObject& parent,
                                               glm::vec2 pos);
};

}  // namespace Game::Screens
