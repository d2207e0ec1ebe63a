#pragma once
// The sprite painters: each kind of sprite of the sources file is drawn here from its parameters.
#include <string>

#include <nlohmann/json.hpp>

#include "tools/atlasgen/Canvas.h"

namespace AtlasGen {

/// Draws the sprite described by `def` ("kind", "size" and the kind's own fields). Throws
/// std::runtime_error for an unknown kind or colour.
Canvas PaintSprite(const nlohmann::json& def);

}  // namespace AtlasGen
