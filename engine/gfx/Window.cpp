#include "engine/gfx/Window.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/gfx/GL.h"

namespace Engine {
namespace {
int g_ContextGeneration = 0;  ///< generation of the live context, 0 while none exists
int g_NextGeneration = 1;
}  // namespace

int Window::CurrentContextGeneration() {
    return g_ContextGeneration;
}

void Window::ChooseVideoDriver() {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if (chosen && *chosen) return;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((x11 && *x11) || (wayland && *wayland)) return;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
}

std::unique_ptr<Window> Window::Create(const WindowOptions& options) {
    ChooseVideoDriver();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(Format("Window.Create: SDL video init failed: {0}", SDL_GetError()));
        return nullptr;
    }
    static const bool driverLoaded = SDL_GL_LoadLibrary(nullptr) == 0;  // held for the process, see ~Window
    if (!driverLoaded) {
        Log::Error(Format("Window.Create: no OpenGL library: {0}", SDL_GetError()));
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    std::unique_ptr<Window> window(new Window());
    window->m_Window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
    if (!window->m_Window) {
        Log::Error(Format("Window.Create: SDL_CreateWindow failed: {0}", SDL_GetError()));
        return nullptr;
    }
    window->m_Context = SDL_GL_CreateContext(window->m_Window);
    if (!window->m_Context) {
        Log::Error(Format("Window.Create: no OpenGL 3.3 core context: {0}", SDL_GetError()));
        return nullptr;  // the destructor closes the window
    }
    SDL_GL_MakeCurrent(window->m_Window, window->m_Context);
    if (!gladLoadGL(reinterpret_cast<GLADloadfunc>(SDL_GL_GetProcAddress))) {
        Log::Error("Window.Create: the OpenGL loader found no usable entry points");
        return nullptr;
    }
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    g_ContextGeneration = g_NextGeneration++;
    return window;
}

Window::~Window() {
    if (m_Context) {
        SDL_GL_DeleteContext(m_Context);
        g_ContextGeneration = 0;
    }
    if (m_Window) SDL_DestroyWindow(m_Window);
    // SDL's video subsystem and the GL driver stay loaded for the rest of the process: unloading
    // the driver while it still holds allocations leaves them unattributable to any library, and
    // the next window (tests open many) would load it all again.
}

glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_Window, &w, &h);
    return {w, h};
}

void Window::Swap() {
    SDL_GL_SwapWindow(m_Window);
}

std::string Window::videoDriver() const {
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

}  // namespace Engine
