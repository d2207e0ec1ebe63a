#pragma once
// The felt behind the sample screens: a radial gradient from a lit centre to dark edges.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UITexture.h"

namespace App {

std::shared_ptr<Engine::UI::UITextureData> FeltTexture();
/// A UI root with its camera and the felt filling the screen behind everything; returns the root.
Engine::SceneObject& FeltUiRoot(Engine::Engine& engine);

}  // namespace App
