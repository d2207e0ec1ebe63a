#pragma once
// Size of the screen (the window's drawable area) in pixels. The graphics module keeps it current;
// tests without a window may set it. Main thread only.

namespace Engine {

class Screen {
public:
    static int width();
    static int height();
    /// Set by the graphics module every frame; tests set it directly.
    static void SetSize(int width, int height);
};

}  // namespace Engine
