#include "ui/Util/UIRendererDepth.h"

#include <algorithm>

#include "engine/gfx/ParticleEffect.h"
#include "engine/ui/UIAtlas.h"

namespace Game::UI::Util {

void UIRendererDepth::Awake() {
    UIWidget::Awake();
    m_Renderer = Engine::Ref<Engine::ParticleEffect>(sceneObject().GetComponent<Engine::ParticleEffect>());
}

std::shared_ptr<Engine::UI::UITextureData> UIRendererDepth::mainTexture() const {
    return atlas ? atlas->texture() : nullptr;
}

void UIRendererDepth::OnFill(Engine::UI::UIGeometry& g) {
    const Engine::ParticleEffect* effect = m_Renderer.Get();
    if (!effect || effect->particles().empty()) return;
    glm::vec2 uv0(0.f), uv1(1.f);
    const Engine::UI::UISpriteData* sprite = atlas ? atlas->GetSprite(spriteName) : nullptr;
    const std::shared_ptr<Engine::UI::UITextureData> tex = mainTexture();
    if (sprite && tex && tex->width > 0 && tex->height > 0) {
        const float tw = static_cast<float>(tex->width), th = static_cast<float>(tex->height);
        uv0 = {static_cast<float>(sprite->x) / tw, 1.f - static_cast<float>(sprite->y + sprite->height) / th};
        uv1 = {static_cast<float>(sprite->x + sprite->width) / tw, 1.f - static_cast<float>(sprite->y) / th};
    }
    const Engine::ParticleSettings& s = effect->settings();
    // Sizes are world units, like the particles' positions; the quads are built in local space.
    const float scale = std::max(1e-6f, transform().lossyScale().x);
    for (const Engine::ParticleEffect::Particle& p : effect->particles()) {
        const float t = std::clamp(p.age / p.lifetime, 0.f, 1.f);
        const float half = (s.startSize + (s.endSize - s.startSize) * t) * 0.5f / scale;
        const glm::vec2 at(transform().InverseTransformPoint(p.position));
        g.AddQuad(at - half, at + half, uv0, uv1, (s.startColor + (s.endColor - s.startColor) * t) * color());
    }
}

}  // namespace Game::UI::Util
