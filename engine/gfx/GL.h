#pragma once
// The OpenGL entry points (3.3 core, loaded through the committed glad loader). Include this, never a
// system GL header. Code that draws must stay within what OpenGL ES 3.0 also offers.
#include <glad/gl.h>
