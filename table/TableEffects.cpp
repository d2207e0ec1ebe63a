#include "table/TableEffects.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/platform/TemplateRegistry.h"
#include "table/CueControllerData.h"
#include "table/EffectMotion.h"
#include "table/EffectTextures.h"

namespace Game {
namespace {

/// One flat layer of an effect: a quad `halfSize` across from its centre, in its texture and colour,
/// turning and pulsing as its motion says.
struct Layer {
    std::shared_ptr<Engine::Texture> texture;
    glm::vec4 colour{1.f};
    Engine::BlendMode blend = Engine::BlendMode::Alpha;
    float halfSize = 1.f;
    EffectMotion::Settings motion;
};

struct Effect {
    std::vector<Layer> layers;
};

void BuildEffect(Engine::SceneObject& root, const Effect& effect) {
    Engine::Engine& engine = root.engine();
    int order = 0;
    for (const Layer& layer : effect.layers) {
        Engine::SceneObject& node = engine.CreateObject("Layer_" + std::to_string(order), &root);
        // Later layers a hair higher, so that they draw over the earlier ones from above.
        node.transform().SetLocalPosition({0.f, 0.002f * static_cast<float>(order), 0.f});
        Engine::SceneObject& quad = engine.CreateObject("Quad", &node);
        quad.transform().SetLocalEulerAngles({90.f, 0.f, 0.f});
        quad.transform().SetLocalScale({2.f * layer.halfSize, 2.f * layer.halfSize, 1.f});
        auto material = std::make_shared<Engine::Material>(Engine::ShaderKind::Unlit);
        material->mainTexture = layer.texture;
        material->color = layer.colour;
        material->MakeTransparent(layer.blend);
        material->doubleSided = true;
        auto& renderer = quad.AddComponent<Engine::MeshRenderer>(Engine::Mesh::Quad(), material);
        renderer.SetSortingOrder(order);
        auto& motion = node.AddComponent<EffectMotion>();
        motion.settings = layer.motion;
        motion.renderer = &renderer;
        ++order;
    }
}

float WidestPocket(const TableDescription& d) {
    float widest = 0.f;
    for (const TablePocket& p : d.pockets) widest = std::max(widest, p.radius);
    return widest > 0.f ? widest : 0.85f;
}

/// A soft glow that only pulses: added light, clear inside rho `clear` of its texture.
Layer Glow(float clear, const glm::vec4& colour, float halfSize, float pulseSeconds, float grow, float dim) {
    return {EffectTextures::Halo(clear),
            colour,
            Engine::BlendMode::Additive,
            halfSize,
            {0.f, pulseSeconds, 1.f, grow, dim, 1.f}};
}

/// A drawn figure that turns and pulses with its glow.
Layer Figure(std::shared_ptr<Engine::Texture> texture, const glm::vec4& colour, float halfSize, float spin,
             float pulseSeconds, float grow) {
    return {std::move(texture),
            colour,
            Engine::BlendMode::Alpha,
            halfSize,
            {spin, pulseSeconds, 1.f, grow, 0.8f, 1.f}};
}

// Sizes as multiples of the ball radius r or the widest pocket radius R, and the textures' clear
// discs in rho (EffectTextures): every layer stays clear of r (ball markers) or R (pocket glow).
constexpr float kTargetHalf = 2.1f;    ///< x r; the glow clears rho 0.48, the reticle 0.56
constexpr float kSequenceHalf = 2.3f;  ///< x r; the glow clears rho 0.44, the crown 0.50
constexpr float kPocketHalf = 2.4f;    ///< x R; the glow clears rho 0.43, the dashes 0.46

Effect TargetEffect(float r) {
    const float half = kTargetHalf * r;
    return {{Glow(0.48f, {0.55f, 0.9f, 1.f, 0.5f}, half, 1.2f, 1.1f, 0.45f),
             Figure(EffectTextures::Reticle(), {0.92f, 1.f, 1.f, 1.f}, half, 75.f, 1.2f, 1.1f)}};
}

Effect SequenceEffect(float r) {
    const float half = kSequenceHalf * r;
    return {{Glow(0.44f, {1.f, 0.78f, 0.2f, 0.9f}, half, 0.9f, 1.08f, 0.45f),
             Figure(EffectTextures::Crown(), {1.f, 0.82f, 0.25f, 1.f}, half, -55.f, 0.9f, 1.06f)}};
}

Effect PocketEffect(float R) {
    const float half = kPocketHalf * R;
    return {{Glow(0.43f, {1.f, 0.7f, 0.15f, 1.f}, half, 1.4f, 1.08f, 0.5f),
             Figure(EffectTextures::DashRing(0.46f, 0.60f, 10), {1.f, 0.87f, 0.38f, 1.f}, half, 40.f, 1.4f,
                    1.04f)}};
}

}  // namespace

void TableEffects::Register(const TableDescription& d) {
    const float r = d.ballRadius, R = WidestPocket(d);
    // The textures are drawn once per registration and shared by every instance.
    auto target = std::make_shared<Effect>(TargetEffect(r));
    auto sequence = std::make_shared<Effect>(SequenceEffect(r));
    auto pocket = std::make_shared<Effect>(PocketEffect(R));
    Engine::TemplateRegistry::Register(CueControllerData::targetBallEff,
                                       [target](Engine::SceneObject& root) { BuildEffect(root, *target); });
    Engine::TemplateRegistry::Register(CueControllerData::dbBallEff, [sequence](Engine::SceneObject& root) {
        BuildEffect(root, *sequence);
    });
    Engine::TemplateRegistry::Register(CueControllerData::dbHoleEff,
                                       [pocket](Engine::SceneObject& root) { BuildEffect(root, *pocket); });
}

}  // namespace Game
