/*
 * Stretches design lengths by comparing the screen's aspect ratio with the design's. Both
 * directions share one formula and differ only in which way up the ratios are passed; the integer
 * forms round the float result.
 */
#include "ui/Util/ScreenAdaptUtil.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/UIRoot.h"

namespace Game::UI {

glm::vec2 ScreenAdaptUtil::Screen() {
    return glm::vec2(Engine::UI::UIRoot::screenSize());
}

namespace {
// The length grows by design ratio / screen ratio when the screen's ratio falls short of the design's.
float Stretch(float length, float screenRatio, float designRatio) {
    return screenRatio < designRatio ? length * designRatio / screenRatio : length;
}
int Rounded(float length) {
    // Halves round away from zero, so 62.5 gives 63 and -62.5 gives -63, keeping mirrored offsets
    // symmetric.
    return static_cast<int>(std::lround(length));
}
}  // namespace

float ScreenAdaptUtil::LengthFromHeight(float length, glm::vec2 screen) {
    // The cast prevents an integer division, which would turn 1.778 into 1. On 1440 x 1080 the
    // ratio is 1.333, so a length of 300 becomes 400.
    return Stretch(length, screen.x / screen.y, static_cast<float>(width_designed) / height_designed);
}

int ScreenAdaptUtil::LengthFromHeight(int length, glm::vec2 screen) {
    return Rounded(LengthFromHeight(static_cast<float>(length), screen));
}

float ScreenAdaptUtil::LengthFromWidth(float length, glm::vec2 screen) {
    // On 2400 x 1080 the inverted ratio is 0.45 against 0.5625, so 100 becomes 125.
    return Stretch(length, screen.y / screen.x, static_cast<float>(height_designed) / width_designed);
}

int ScreenAdaptUtil::LengthFromWidth(int length, glm::vec2 screen) {
    return Rounded(LengthFromWidth(static_cast<float>(length), screen));
}

namespace Util {

void UIAdaptPosFromDesign::Awake() {
    glm::vec3 p = transform().localPosition();
    m_DesignPos = {p.x, p.y};
    const glm::vec2 screen = ScreenAdaptUtil::Screen();
    // A screen is either wider or narrower than the design, so at most one axis moves; z is kept.
    if (adaptX) p.x = ScreenAdaptUtil::LengthFromWidth(m_DesignPos.x, screen);
    if (adaptY) p.y = ScreenAdaptUtil::LengthFromHeight(m_DesignPos.y, screen);
    transform().SetLocalPosition(p);
}

}  // namespace Util
}  // namespace Game::UI
