#pragma once
// Enum3D: a list that unfolds its items one after the other, each moved by (i + 1) * step + move and
// scaled up from zero, and shows the selected item's text on its head.
#include <vector>

#include <glm/glm.hpp>

#include "controls3d/MenuEnum.h"

namespace Game {

class Enum3D : public MenuEnum {
public:
    glm::vec3 step{0.f, -0.7f, 0.f};
    glm::vec3 move{1.3f, 0.7f, 0.f};
    std::vector<glm::vec3> startSqales;  ///< the items' local scales at wake

    /// The head's 3D text takes the selected item's text.
    void SetText();

    void CloseWhenSelected(Button& button) override;
    Engine::Routine Open() override;
    Engine::Routine Close() override;

    void Awake() override;
    void Start() override;

private:
    Engine::Routine StartRoutine();
    glm::vec3 Offset(size_t index) const { return static_cast<float>(index + 1) * step + move; }
};

}  // namespace Game
