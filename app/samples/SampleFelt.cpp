/*
 * Paints a small felt image in memory and stretches it over the screen behind a sample's UI, so no
 * image file is needed.
 */
#include "app/samples/SampleFelt.h"

#include <algorithm>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"

namespace App {

std::shared_ptr<Engine::UI::UITextureData> FeltTexture() {
    auto t = std::make_shared<Engine::UI::UITextureData>();
    t->name = "felt";
    t->width = t->height = 128;
    t->rgba.resize(128 * 128 * 4);
    const glm::vec3 centre(0.13f, 0.47f, 0.32f), edge(0.03f, 0.16f, 0.12f);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            // 63.5 is the middle of pixels 0 to 127, and the factor 1.3 makes the glow fall off
            // faster vertically. At a side's middle d is about 0.71, giving a half blend; in a
            // corner it is about 1.16, so the clamp holds the edge colour.
            float d = glm::length(glm::vec2(x - 63.5f, (y - 63.5f) * 1.3f)) / 90.f;
            glm::vec3 c = glm::mix(centre, edge, std::clamp(d * d, 0.f, 1.f));
            size_t i = (static_cast<size_t>(y) * 128 + x) * 4;
            for (int k = 0; k < 3; ++k) t->rgba[i + k] = static_cast<std::uint8_t>(c[k] * 255.f);
            t->rgba[i + 3] = 255;
        }
    return t;
}

Engine::SceneObject& FeltUiRoot(Engine::Engine& engine) {
    using namespace Engine::UI;
    Engine::SceneObject& rootObject = engine.CreateObject("UI Root");
    rootObject.AddComponent<UIRoot>();
    engine.CreateObject("UI Camera", &rootObject).AddComponent<UICamera>();
    UIPanel& back = engine.CreateObject("Background", &rootObject).AddComponent<UIPanel>();
    UITexture& felt = engine.CreateObject("felt", &back.sceneObject()).AddComponent<UITexture>();
    felt.SetTexture(FeltTexture());
    // Zero offsets on all sides tie the felt to the root's edges.
    felt.SetAnchor(&rootObject, 0, 0, 0, 0);
    return rootObject;
}

}  // namespace App
