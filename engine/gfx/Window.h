#pragma once
// The SDL window with its OpenGL 3.3 core context. One per process. Without a display and without
// SDL_VIDEODRIVER set, SDL is pointed at its offscreen driver (EGL), which renders the same pictures.
#include <memory>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace Engine {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    std::string title = "Pool";
    bool resizable = true;
    bool vsync = false;  ///< the launcher caps the frame rate itself
};

class Window {
public:
    /// Opens the window and makes its context current; nullptr (and a log line) on failure.
    static std::unique_ptr<Window> Create(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return m_Window; }
    /// Size of the drawable area in pixels (can differ from the window size on high-DPI screens).
    glm::ivec2 drawableSize() const;
    /// Shows the default framebuffer's back buffer.
    void Swap();
    /// Name of the SDL video driver in use ("x11", "wayland", "offscreen", ...).
    std::string videoDriver() const;
    /// Increases with every context created in this process; GL objects remember it so that they are
    /// never deleted through a context that no longer exists.
    static int CurrentContextGeneration();

    /// Points SDL at the offscreen driver when no display exists and nothing was chosen.
    static void ChooseVideoDriver();

private:
    Window() = default;
    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
};

}  // namespace Engine
