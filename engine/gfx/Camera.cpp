/*
 * Maps points between world space, the camera's 0..1 viewport and screen pixels, and builds the GL
 * matrices. Screen conversions go through the viewport ones and read the size from Screen on each
 * call, so a resize needs no update here. Point conversions use the pose and the view's half
 * extents instead of the matrices, so a change to the projection must be made in both.
 */
#include "engine/gfx/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/gfx/Screen.h"

namespace Engine {

glm::vec4 Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    glm::vec4 r = glm::clamp(m_Rect, glm::vec4(0.f), glm::vec4(1.f));
    // The floor of one pixel keeps aspect() and the divisions by width and height finite when the
    // screen or the rectangle has no size.
    return {r.x * w, r.y * h, std::max(1.f, r.z * w), std::max(1.f, r.w * h)};
}

float Camera::aspect() const {
    glm::vec4 r = pixelRect();
    return r.z / r.w;
}

glm::mat4 Camera::projectionMatrix() const {
    if (m_Orthographic) {
        float h = m_OrthographicSize, w = h * aspect();
        return glm::ortho(-w, w, -h, h, m_Near, m_Far);
    }
    return glm::perspective(glm::radians(m_FieldOfView), aspect(), m_Near, m_Far);
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    glm::mat4 pose = glm::translate(glm::mat4(1.f), t.position()) * glm::mat4_cast(t.rotation());
    // The mirror comes after the inverse, in eye space: a point 10 units ahead has z = 10 there
    // and becomes -10, in front for GL.
    return glm::scale(glm::mat4(1.f), glm::vec3(1.f, 1.f, -1.f)) * glm::inverse(pose);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const Transform& t = transform();
    const glm::vec3 d = world - t.position();
    const glm::quat q = t.rotation();
    const float x = glm::dot(d, q * glm::vec3(1, 0, 0));
    const float y = glm::dot(d, q * glm::vec3(0, 1, 0));
    const float z = glm::dot(d, q * glm::vec3(0, 0, 1));
    float halfH = m_OrthographicSize;
    if (!m_Orthographic) {
        // A point at the camera's own depth has no projection; keep the division finite.
        float depth = std::abs(z) < 1e-7f ? (z < 0 ? -1e-7f : 1e-7f) : z;
        // Behind the camera halfH turns negative, so x and y come out mirrored; the returned z
        // keeps its sign to tell. At 90 degrees and depth 10, halfH is 10 and y = 5 maps to 0.75.
        halfH = depth * std::tan(glm::radians(m_FieldOfView) * 0.5f);
    }
    const float halfW = halfH * aspect();
    return {0.5f + 0.5f * x / halfW, 0.5f + 0.5f * y / halfH, z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec3 v = WorldToViewportPoint(world);
    glm::vec4 r = pixelRect();
    return {r.x + v.x * r.z, r.y + v.y * r.w, v.z};
}

// Inverse of WorldToViewportPoint: `distance` runs along the forward axis, not along the slanted
// ray.
glm::vec3 Camera::ViewportToWorldPointAt(glm::vec2 viewport, float distance) const {
    const Transform& t = transform();
    const glm::quat q = t.rotation();
    float halfH =
        m_Orthographic ? m_OrthographicSize : distance * std::tan(glm::radians(m_FieldOfView) * 0.5f);
    float halfW = halfH * aspect();
    float x = (viewport.x * 2.f - 1.f) * halfW;
    float y = (viewport.y * 2.f - 1.f) * halfH;
    return t.position() + q * glm::vec3(x, y, distance);
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    return ViewportToWorldPointAt({viewport.x, viewport.y}, viewport.z);
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    glm::vec4 r = pixelRect();
    return ViewportToWorldPointAt({(screen.x - r.x) / r.z, (screen.y - r.y) / r.w}, screen.z);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    glm::vec4 r = pixelRect();
    glm::vec2 vp{(screen.x - r.x) / r.z, (screen.y - r.y) / r.w};
    Ray ray;
    ray.origin = ViewportToWorldPointAt(vp, m_Near);
    if (m_Orthographic) {
        ray.direction = transform().forward();
    } else {
        // Perspective rays all start from the camera's position, so a point at depth 1 gives the
        // direction, even with a near plane of 0.
        ray.direction = glm::normalize(ViewportToWorldPointAt(vp, 1.f) - transform().position());
    }
    return ray;
}

Camera* Camera::main() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return nullptr;
    for (Camera* c : engine->FindObjectsOfType<Camera>())
        if (c->enabled() && c->sceneObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

}  // namespace Engine
