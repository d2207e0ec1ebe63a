#pragma once
// A camera component: perspective or orthographic projection from its scene object's pose (looking
// along +z, up +y), a viewport rectangle, a clear and a culling mask over the 32 layers. Cameras are
// drawn in ascending `depth`. Screen points are pixels with the origin at the bottom left; a screen
// point's z is the distance in world units along the camera's forward axis.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ray.h"

namespace Engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera final : public Component {
public:
    // ---- projection ----
    bool orthographic() const { return m_Orthographic; }
    void SetOrthographic(bool ortho) { m_Orthographic = ortho; }
    /// Vertical field of view in degrees (perspective).
    float fieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }
    /// Half the height of the view in world units (orthographic).
    float orthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }
    float nearClipPlane() const { return m_Near; }
    float farClipPlane() const { return m_Far; }
    void SetNearClipPlane(float d) { m_Near = d; }
    void SetFarClipPlane(float d) { m_Far = d; }

    // ---- drawing ----
    CameraClearFlags clearFlags() const { return m_ClearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_ClearFlags = flags; }
    const glm::vec4& backgroundColor() const { return m_Background; }
    void SetBackgroundColor(const glm::vec4& rgba) { m_Background = rgba; }
    float depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    /// Bit n set: objects on layer n are drawn.
    unsigned cullingMask() const { return m_CullingMask; }
    void SetCullingMask(unsigned mask) { m_CullingMask = mask; }
    /// Viewport in fractions of the screen: x, y (bottom left), width, height.
    const glm::vec4& rect() const { return m_Rect; }
    void SetRect(const glm::vec4& rect) { m_Rect = rect; }

    // ---- sizes and matrices ----
    /// Viewport in pixels: x, y, width, height (from the current screen size).
    glm::vec4 pixelRect() const;
    float pixelWidth() const { return pixelRect().z; }
    float pixelHeight() const { return pixelRect().w; }
    float aspect() const;
    /// GL clip-space projection (right-handed, looking down -z).
    glm::mat4 projectionMatrix() const;
    /// World to GL eye space: the inverse of the camera's pose (scale ignored) with z mirrored, so the
    /// engine's left-handed world shows the right way round.
    glm::mat4 worldToCameraMatrix() const;

    // ---- conversions ----
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    /// Viewport points are 0..1 over the camera's rectangle; z as for screen points.
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    /// The ray from the near plane through the screen point.
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    /// The first enabled camera tagged "MainCamera" in the current engine, else nullptr.
    static Camera* main();

private:
    glm::vec3 ViewportToWorldPointAt(glm::vec2 viewport, float distance) const;

    bool m_Orthographic = false;
    float m_FieldOfView = 60.f;
    float m_OrthographicSize = 5.f;
    float m_Near = 0.3f;
    float m_Far = 1000.f;
    CameraClearFlags m_ClearFlags = CameraClearFlags::SolidColor;
    glm::vec4 m_Background{0.19f, 0.30f, 0.47f, 1.f};
    float m_Depth = 0.f;
    unsigned m_CullingMask = 0xFFFFFFFFu;
    glm::vec4 m_Rect{0.f, 0.f, 1.f, 1.f};
};

}  // namespace Engine
