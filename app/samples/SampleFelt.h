#pragma once
// The felt behind the sample screens: a radial gradient from a lit centre to dark edges.
#include <memory>

#include "engine/ui/UITexture.h"

namespace App {

std::shared_ptr<Engine::UI::UITextureData> FeltTexture();

}  // namespace App
