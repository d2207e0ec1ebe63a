#pragma once
// UIRenderer: draws every UI root's draw list after the 3D cameras, as an overlay of the graphics
// module, with one shader (texture x vertex colour, soft clip rectangle, grey look) and one vertex
// buffer refilled each frame. It also connects the UI to the platform each frame: the screen size,
// the glyph raster scale, the touches of the input module and the input module's "is the pointer
// over the UI" query. Everything it does is skipped without a graphics module or in null mode.
#include <memory>

namespace Engine::UI {

class UIRoot;

class UIRenderer {
public:
    /// Connects the UI of the current engine to its graphics and input modules (once per module);
    /// called when a UI root wakes.
    static void Attach();
};

}  // namespace Engine::UI
