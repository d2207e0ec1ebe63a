#pragma once
// Textures of the table's effects, drawn procedurally at load time, for a quad seen from the table
// camera straight above. All are square, white or gold with an alpha mask, and radially laid out: a
// texture coordinate's distance from the centre, rho, runs 0 (centre) to 1 (the middle of an edge).
// Each is drawn once per process (the first table's build) and shared by every table after. Each
// leaves a clear disc in the middle (alpha 0 for rho below `clear`), where the ball or the pocket
// mouth under it shows untouched.
#include <memory>

#include "engine/gfx/Texture.h"

namespace Game {

class EffectTextures {
public:
    /// The target-ball reticle: four white arcs with a dark rim between rho 0.62 and 0.84, each with an
    /// inward notch at its middle, so that it reads on the cloth and on balls of any colour.
    static std::shared_ptr<Engine::Texture> Reticle(int size = 256);
    /// The sequence ball's crown: a gold ring with a dark rim and eight outward spikes.
    static std::shared_ptr<Engine::Texture> Crown(int size = 256);
    /// A soft white halo: 0 below `clear`, rising steeply to 1 just outside it and fading out to the rim.
    static std::shared_ptr<Engine::Texture> Halo(float clear, int size = 256);
    /// A ring of `dashes` short bright dashes with a dark rim between rho `inner` and `outer`.
    static std::shared_ptr<Engine::Texture> DashRing(float inner, float outer, int dashes, int size = 256);

    /// The clear disc of Reticle, Crown and DashRing(inner, ...): the rho below which alpha is 0.
    static constexpr float kReticleClear = 0.56f;
    static constexpr float kCrownClear = 0.50f;

private:
    // The drawing itself; the public ones draw each texture once per process and share it after.
    static std::shared_ptr<Engine::Texture> DrawReticle(int size);
    static std::shared_ptr<Engine::Texture> DrawCrown(int size);
    static std::shared_ptr<Engine::Texture> DrawHalo(float clear, int size);
    static std::shared_ptr<Engine::Texture> DrawDashRing(float inner, float outer, int dashes, int size);
};

}  // namespace Game
