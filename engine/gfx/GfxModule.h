#pragma once
// The graphics module: owns the window and GL context, draws every enabled camera in ascending depth
// after LateUpdate (OnRender), then the overlay renderers (the UI), then shows the frame.
//
// Frames are drawn into an offscreen target (multisampled when `samples` > 1) and copied to the window,
// so the last frame can be read back at any time and screenshots show exactly what the window shows.
// In null mode there is no window and nothing is drawn; cameras still answer their maths.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/gfx/Window.h"

namespace Engine {

class Renderer;

struct GfxOptions {
    bool nullMode = false;  ///< no window, no drawing (unit tests that do not render)
    WindowOptions window;
    int samples = 4;  ///< multisampling of the frame target; 1 turns it off
};

/// What an overlay renderer gets: the frame target is bound, viewport full, depth test and face
/// culling off, alpha blending on (src alpha, one minus src alpha).
struct OverlayContext {
    glm::ivec2 framebufferSize{0};
};
using OverlayRenderer = std::function<void(const OverlayContext&)>;

class Material;

/// Where the ambient light comes from.
enum class AmbientMode {
    Skybox,    ///< the sky, equator and ground colours stand in for the skybox (it is not drawn)
    Trilight,  ///< surfaces facing up get the sky colour, sideways the equator's, down the ground's
    Flat,      ///< one colour, `ambientLight`, a little brighter on surfaces facing up
};

/// How fog thickens with the distance along the camera's view.
enum class FogMode {
    Linear,              ///< none before fogStartDistance, full at fogEndDistance
    Exponential,         ///< visibility exp(-density * distance)
    ExponentialSquared,  ///< visibility exp(-(density * distance)^2)
};

/// Global lighting and fog settings of the 3D cameras (the widget overlay is never lit or fogged).
struct RenderSettings {
    AmbientMode ambientMode = AmbientMode::Flat;
    glm::vec3 ambientLight{0.35f};
    glm::vec3 ambientSkyColor{0.35f};
    glm::vec3 ambientEquatorColor{0.28f};
    glm::vec3 ambientGroundColor{0.21f};
    /// Scales the sky, equator and ground colours (Skybox and Trilight modes).
    float ambientIntensity = 1.f;
    /// Kept for the scenes that name one; the renderer draws no skybox (cameras clear to a colour).
    std::shared_ptr<Material> skybox;

    bool fog = false;
    glm::vec3 fogColor{0.5f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0.f;
    float fogEndDistance = 300.f;

    /// Used when no Light component is enabled: direction the light travels, colour.
    glm::vec3 defaultLightDirection{0.3f, -1.f, 0.4f};
    glm::vec3 defaultLightColor{0.85f};
};

class GfxModule final : public EngineModule {
public:
    explicit GfxModule(const GfxOptions& options = {});
    ~GfxModule() override;

    /// False when the window or context could not be made (a log line says why); nothing is drawn.
    bool ready() const { return m_Window != nullptr; }
    bool nullMode() const { return m_Options.nullMode; }
    Window* window() const { return m_Window.get(); }
    glm::ivec2 framebufferSize() const { return m_Size; }
    RenderSettings& renderSettings() { return m_Settings; }

    /// Takes the drawable's size now, so components see a resize in the frame it happens.
    void OnFrameStart() override;
    void OnRender() override;
    /// Draws and shows one frame now (the engine's OnRender does the same; benchmarks call it).
    void RenderFrame();

    /// Overlays run in ascending `order` after all cameras; returns an id for RemoveOverlayRenderer.
    int AddOverlayRenderer(OverlayRenderer renderer, int order = 0);
    void RemoveOverlayRenderer(int id);

    /// The last frame drawn, RGB, rows top to bottom; empty before the first frame or in null mode.
    std::vector<unsigned char> ReadLastFrameRGB() const;
    /// Writes the last frame as an RGB PNG; false (and a log line) when there is none or writing fails.
    bool SaveScreenshot(const std::string& path) const;
    /// Frames drawn so far.
    long framesRendered() const { return m_FramesRendered; }
    /// Samples per pixel of the frame target in use.
    int samples() const { return m_Samples; }

    static GfxModule* Current();

private:
    void EnsureTargets(glm::ivec2 size);
    void DestroyTargets();

    GfxOptions m_Options;
    std::unique_ptr<Window> m_Window;
    std::unique_ptr<Renderer> m_Renderer;
    RenderSettings m_Settings;
    glm::ivec2 m_Size{0};
    glm::ivec2 m_TargetSize{0};
    unsigned m_MsFbo = 0, m_MsColor = 0, m_MsDepth = 0;  ///< multisampled target (when samples > 1)
    unsigned m_Fbo = 0, m_Color = 0, m_Depth = 0;        ///< resolved frame, read back for screenshots
    int m_Samples = 1;
    struct Overlay {
        int id;
        int order;
        OverlayRenderer fn;
    };
    std::vector<Overlay> m_Overlays;
    int m_NextOverlayId = 1;
    long m_FramesRendered = 0;
};

}  // namespace Engine
