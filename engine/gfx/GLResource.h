#pragma once
// Bookkeeping for GL object names owned by assets (meshes, textures). An asset can outlive the context
// that created it (a test holding a mesh after the engine is gone): it then only forgets its names.
#include "engine/gfx/Window.h"

namespace Engine::Detail {

struct GLOwner {
    int generation = 0;  ///< context generation that created the names; 0 = nothing uploaded

    bool Uploaded() const { return generation != 0 && generation == Window::CurrentContextGeneration(); }
    /// True when names exist in the live context and may be deleted.
    bool CanDelete() const { return Uploaded(); }
    void MarkUploaded() { generation = Window::CurrentContextGeneration(); }
};

}  // namespace Engine::Detail
