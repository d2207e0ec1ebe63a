/*
 * Adds a text label to the base slider, refreshed at wake and during a drag, each time after the
 * base has updated Value.
 */
#include "controls3d/Slider3D.h"

#include <cstdio>

namespace Game {

std::string Slider3D::FormatValue(float value, const std::string& format) {
    const auto point = format.find('.');
    // "0.00" has size 4 and its point at 1, giving 4 - 1 - 1 = 2 decimals.
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(format.size() - point - 1);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
    return buffer;
}

void Slider3D::ShowValue() {
    if (text) text->SetText(FormatValue(Value, format));
}

void Slider3D::Awake() {
    MySlider::Awake();
    ShowValue();
}

void Slider3D::Update() {
    MySlider::Update();
    if (canMove) ShowValue();
}

}  // namespace Game
