#pragma once
// The coin and energy bars that windows put in their corners and the free-coin video button, built in code
// from the package's atlases. Every window builds its bars here, so a counter looks and reads the same on
// every screen.
#include <glm/glm.hpp>

namespace Engine {
class SceneObject;
}
namespace Game::UI::Core {
class TemplateKit;
}

namespace Game::Screens {

class BarTemplates {
public:
    /// "CoinBar" under `parent`: the coin icon, "label_coin" and, with `addButton`, the add button
    /// "btn_add_coin", with a CoinBar on it.
    static Engine::SceneObject& BuildCoinBar(UI::Core::TemplateKit& kit, Engine::SceneObject& parent,
                                             glm::vec2 pos, bool addButton = true);
    /// "EnergyBar" under `parent`: the energy icon, "label_energy", the add button "btn_add_energy" and the
    /// countdown row "energy_recover/Label", with an EnergyBar on it.
    static Engine::SceneObject& BuildEnergyBar(UI::Core::TemplateKit& kit, Engine::SceneObject& parent,
                                               glm::vec2 pos);
    /// "btn_freecoins" under `parent`: the video button with its not-ready, ready and cooling labels and a
    /// FreeCoinButton on it.
    static Engine::SceneObject& BuildFreeCoinButton(UI::Core::TemplateKit& kit, Engine::SceneObject& parent,
                                                    glm::vec2 pos, int depth);
};

}  // namespace Game::Screens
