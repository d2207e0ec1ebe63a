#pragma once
// Slider3D: a slider that shows its value in a 3D text, formatted by `format`.
#include "controls3d/MySlider.h"
#include "controls3d/TextMesh3D.h"

namespace Game {

class Slider3D : public MySlider {
public:
    Engine::Ref<TextMesh3D> text;

    /// "0.0" gives 0.4, "0.00" gives 0.40, "0" gives 0: the number of zeros after the point.
    static std::string FormatValue(float value, const std::string& format);

    void Awake() override;
    void Update() override;

private:
    void ShowValue();
};

}  // namespace Game
