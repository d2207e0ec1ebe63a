#pragma once
// Icon pictures: plain glyphs in a tint colour with a soft dark edge (sound, music, settings, back,
// undo, close, arrows...) and the coloured ones (coin, energy, lock, spin, clock, cue).
#include <string>

#include "tools/atlasgen/Canvas.h"

namespace AtlasGen {

/// Throws std::runtime_error for an unknown icon.
void PaintIcon(Canvas& c, const std::string& icon, const std::string& tintHex);

}  // namespace AtlasGen
