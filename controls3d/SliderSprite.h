#pragma once
// SliderSprite: a slider whose handle can be drawn only while it is dragged and can snap back to its
// start on release.
#include "controls3d/MySlider.h"

namespace Game {

class SliderSprite : public MySlider {
public:
    glm::vec3 strPosition{0.f};           ///< the handle's local position at wake
    bool hideSliderObjectThenUp = false;  ///< the handle is drawn only while dragged
    bool ressetValue = false;             ///< snap back on release
    float valueToResset = 0.f;            ///< the value after the snap back

    void Awake() override;
    void Update() override;

private:
    void ShowHandle(bool shown);
};

}  // namespace Game
