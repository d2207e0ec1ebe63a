/*
 * Looks the sprite up once at creation and turns it a little on each update, in proportion to the
 * frame's duration, so its speed does not depend on the frame rate.
 */
#include "ui/Generic/GenericActiveIndicatorWindow.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Game::UI::Generic {

void GenericActiveIndicatorWindow::OnInitProperty(UIWindowProperty& property) {
    property.windowType = UIWindowType::Popup2;
    property.bgMaskMode = UIWindowBgMaskMode::None;
}

void GenericActiveIndicatorWindow::OnInit() {
    m_SP_Indicator = Engine::Ref<Engine::SceneObject>(gameObject()->FindChild("indicator"));
}

void GenericActiveIndicatorWindow::OnUpdate() {
    Engine::SceneObject* indicator = m_SP_Indicator.Get();
    if (!IsShown() || !indicator) return;
    // A frame of 0.02 s gives -300 * 0.02 = -6 degrees, converted to the radians that angleAxis
    // expects.
    const float step = glm::radians(-kDegreesPerSecond * Engine::Time::deltaTime());  // clockwise on screen
    Engine::Transform& t = indicator->transform();
    t.SetLocalRotation(glm::angleAxis(step, glm::vec3(0, 0, 1)) * t.localRotation());
}

}  // namespace Game::UI::Generic
