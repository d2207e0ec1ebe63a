#pragma once
// UIRendererDepth: a widget that draws the particle effect on its object among the widgets of its
// panel, at its own depth, so an effect sorts with the widgets it decorates. Each live particle is one
// quad of the sprite `spriteName` of `atlas` (untextured without one), sized and coloured over its
// life as the effect's settings say. The geometry is rebuilt every frame; nothing is drawn while no
// particle lives. Main thread.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/UIWidget.h"

namespace Engine {
class ParticleEffect;
namespace UI {
class UIAtlas;
}
}  // namespace Engine

namespace Game::UI::Util {

class UIRendererDepth final : public Engine::UI::UIWidget {
public:
    std::shared_ptr<Engine::UI::UIAtlas> atlas;
    std::string spriteName;

    /// The particle effect drawn (the one on the same object, taken on wake).
    Engine::ParticleEffect* particleRenderer() const { return m_Renderer.Get(); }

    void Awake() override;
    void OnFill(Engine::UI::UIGeometry& geometry) override;
    std::shared_ptr<Engine::UI::UITextureData> mainTexture() const override;

private:
    Engine::Ref<Engine::ParticleEffect> m_Renderer;
};

}  // namespace Game::UI::Util
