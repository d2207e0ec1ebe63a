#pragma once
// Textures of the table, drawn procedurally at load time: the 16 balls (colour, stripe band, number
// circles with the digits), the cloth, the rail wood and the balls' blob shadow.
#include <memory>

#include <glm/glm.hpp>

#include "engine/gfx/Texture.h"
#include "table/TableDescription.h"

namespace Game {

class TableTextures {
public:
    /// Ball texture for the ball's sphere mesh (Engine::Mesh::Sphere mapping), 2:1. Numbered balls carry
    /// their number in two circles on the equator, centred on the model's -x and +x axes, upright along +y.
    static std::shared_ptr<Engine::Texture> Ball(const TableBall& ball, int width = 512);
    /// The textures a table draws with (the balls at 128 x 64, about a texel a pixel on screen; the
    /// cloth and wood at their default sizes), made on the first ask and kept for the process: every
    /// table built after the first shares them instead of drawing its balls, cloth and wood again. Any
    /// thread: the cache is locked.
    static std::shared_ptr<Engine::Texture> SharedBall(const TableBall& ball);
    static std::shared_ptr<Engine::Texture> SharedCloth(const glm::vec3& color);
    static std::shared_ptr<Engine::Texture> SharedWood(const glm::vec3& color);
    /// Felt in `color` with a soft pool of light in the middle, for a quad of the bed's size.
    static std::shared_ptr<Engine::Texture> Cloth(const glm::vec3& color, int width = 1024, int height = 512);
    /// Wood grain running along v.
    static std::shared_ptr<Engine::Texture> Wood(const glm::vec3& color, int width = 256, int height = 256);
    /// A soft dark blob: solid over the middle 30% of the texture, fading out to its middle half (the
    /// shadow quad is 2.4 units wide, so the solid part is about a ball across).
    static std::shared_ptr<Engine::Texture> BallShadow(int size = 128);
};

}  // namespace Game
