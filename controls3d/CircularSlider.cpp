/*
 * Turns a held pointer into a two-axis displacement. A press on the pad's own collider selects it,
 * each hold moves the marker and raises CircularSliderPress, and a release returns marker and
 * displacements to rest. isSelected ties the three calls together: without it a hold does nothing
 * and a release only gives back canRotateCue.
 */
#include "controls3d/CircularSlider.h"

#include <algorithm>

#include "controls3d/MenuControllerLink.h"
#include "controls3d/VectorOperator.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/physics/Collider.h"

namespace Game {

void CircularSlider::ShowMarker(bool shown) {
    if (Engine::SceneObject* marker = touch.Get())
        if (auto* renderer = marker->GetComponent<Engine::MeshRenderer>()) renderer->SetEnabled(shown);
}

void CircularSlider::Awake() {
    ShowMarker(false);
}

void CircularSlider::Start() {
    if (Engine::SceneObject* marker = touch.Get()) strPosition = marker->transform().position();
}

bool CircularSlider::OnButtonDown(const Engine::RaycastHit& hit) {
    if (!hit.collider || hit.collider != sceneObject().GetComponent<Engine::Collider>()) return false;
    if (MenuControllerFields* controller = MenuControllerLink::controller()) controller->canRotateCue = false;
    isSelected = true;
    ShowMarker(true);
    return true;
}

bool CircularSlider::OnButton(const Engine::RaycastHit& hit) {
    if (!isSelected) return false;
    Engine::SceneObject* marker = touch.Get();
    if (marker) {
        const bool own = hit.collider && hit.collider == sceneObject().GetComponent<Engine::Collider>();
        if (own && glm::length(hit.point - strPosition) < radius) {
            marker->transform().SetPosition(hit.point);
        } else {
            // With v = (3, 4, 10) and a view along z, the depth is dropped and (3, 4, 0) remains;
            // its length 5 puts the marker at radius * (0.6, 0.8, 0) from rest. Without this,
            // depth would use up part of the radius.
            glm::vec3 v = hit.point - strPosition;
            if (const Engine::Camera* camera = cueCamera.Get()) {
                const glm::vec3 f = camera->transform().forward();
                v -= f * glm::dot(v, f);
            }
            const float length = glm::length(v);
            // A direction too short to normalise leaves the marker where it was.
            if (length > 1e-6f) marker->transform().SetPosition(strPosition + radius * (v / length));
        }
        // The marker's coordinates along the pad's right and forward axes, without scale.
        const glm::vec3 local = VectorOperator::getLocalPosition(transform(), marker->transform().position());
        // With radius 2, a marker 1 unit along the right axis gives 0.5.
        displacementX = std::clamp(local.x / radius, -1.f, 1.f);
        displacementZ = std::clamp(local.z / radius, -1.f, 1.f);
    }
    CircularSliderPress.Invoke(*this);
    return true;
}

bool CircularSlider::OnButtonUp() {
    // Comes before the selection test, so a pad that was not held gives the permission back too.
    if (MenuControllerFields* controller = MenuControllerLink::controller()) controller->canRotateCue = true;
    if (!isSelected) return false;
    isSelected = false;
    if (Engine::SceneObject* marker = touch.Get()) marker->transform().SetPosition(strPosition);
    ShowMarker(false);
    displacementX = displacementZ = 0.f;
    return true;
}

}  // namespace Game
