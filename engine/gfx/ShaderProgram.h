#pragma once
// Compiling and linking a GL program from vertex and fragment sources, shared by the 3D renderer and
// the widget renderer. Call with the context current, on the main thread.
#include <string_view>

#include "engine/gfx/GL.h"

namespace Engine {

/// The linked program, or 0 after logging why, naming `owner` ("Renderer", "UIRenderer").
GLuint LinkProgram(const char* vertexSource, const char* fragmentSource, std::string_view owner);

}  // namespace Engine
