/*
 * Holds one process-wide screen size, 1280 by 720 until set, with neither side ever below 1.
 */
#include "engine/gfx/Screen.h"

namespace Engine {
namespace {
int g_Width = 1280;
int g_Height = 720;
}  // namespace

int Screen::width() {
    return g_Width;
}
int Screen::height() {
    return g_Height;
}
void Screen::SetSize(int width, int height) {
    g_Width = width > 0 ? width : 1;
    g_Height = height > 0 ? height : 1;
}

}  // namespace Engine
