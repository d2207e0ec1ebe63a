#pragma once
// Lengths laid out for the 1920 x 1080 design, stretched for screens of another aspect ratio:
// LengthFromHeight grows on screens narrower than the design, LengthFromWidth on wider ones.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Game::UI {

struct ScreenAdaptUtil {
    inline static int width_designed = 1920;
    inline static int height_designed = 1080;

    /// length x (design aspect / screen aspect) on a screen narrower than the design, else length.
    static float LengthFromHeight(float length, glm::vec2 screen);
    static int LengthFromHeight(int length, glm::vec2 screen);
    /// length x (design height ratio / screen height ratio) on a screen wider than the design, else length.
    static float LengthFromWidth(float length, glm::vec2 screen);
    static int LengthFromWidth(int length, glm::vec2 screen);
    /// The current screen, in pixels.
    static glm::vec2 Screen();
};

namespace Util {

/// Moves a widget laid out for the design outward on screens of another aspect ratio, once, on wake.
class UIAdaptPosFromDesign final : public Engine::Component {
public:
    bool adaptX = true;
    bool adaptY = true;
    void Awake() override;

private:
    glm::vec2 m_DesignPos{0.f};
};

}  // namespace Util
}  // namespace Game::UI
