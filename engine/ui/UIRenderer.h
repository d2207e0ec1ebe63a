#pragma once
// UIRenderer: draws every UI root's draw list after the 3D cameras, as an overlay of the graphics
// module, with one shader (texture x vertex colour, soft clip rectangle, grey look) and one vertex
// buffer refilled each frame. It also connects the UI to the platform each frame: the screen size,
// the glyph raster scale, the touches of the input module and the input module's "is the pointer
// over the UI" query. Everything it does is skipped without a graphics module or in null mode.
#include <memory>
#include <string>

namespace Engine::UI {

class UIRoot;

class UIRenderer {
public:
    /// Connects the UI of the current engine to its graphics and input modules (once per module);
    /// called when a UI root wakes.
    static void Attach();

    /// Adds a fragment shader for widgets whose render callback names it (UIMaterial::shader).
    /// It sees what the standard one sees: `in vec2 vWorld` (UI world position), `in vec2 vUV`,
    /// `in vec4 vColor`, `uniform sampler2D uTexture`, `uniform vec4 uClip` (min.xy, max.xy),
    /// `uniform vec2 uSoftness`, `uniform float uClipped`, `uniform float uGray`, writes
    /// `out vec4 fragColor`, and gets each material value as a uniform of its name (float, vec4,
    /// mat4). GLSL 330 core, within what GLSL ES 3.00 also has.
    static void RegisterShader(const std::string& name, std::string fragmentSource);
    /// The standard fragment shader, to start a registered one from.
    static const char* StandardFragmentShader();
};

}  // namespace Engine::UI
