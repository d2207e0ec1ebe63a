/*
 * Samples the first touch once per frame and logs its beginning and its end; any other phase
 * changes nothing.
 */
#include "controls3d/test.h"

#include "controls3d/ControlText.h"
#include "engine/core/Log.h"
#include "engine/gfx/Input.h"

namespace Game {

void test::LateUpdate() {
    Engine::Touch touch;  // no touch: began, at the origin
    // Index 0 is the first finger; further fingers are ignored.
    if (Engine::Input::touchCount() > 0) touch = Engine::Input::GetTouch(0);
    if (touch.phase == Engine::TouchPhase::Began) {
        m_PositionBegan = touch.position;
        Engine::Log::Info("TouchBegan:" + ControlText::Vector(m_PositionBegan));
    } else if (touch.phase == Engine::TouchPhase::Ended) {
        m_PostionEnd = touch.position;
        Engine::Log::Info("TouchEnd:" + ControlText::Vector(m_PositionBegan));
    }
}

}  // namespace Game
