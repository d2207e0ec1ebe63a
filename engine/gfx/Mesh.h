#pragma once
// Triangle meshes in model space, uploaded to GL on first draw. The built-in shapes follow the
// engine's conventions: unit size centred on the origin, y up, a quad facing -z (towards a camera that
// looks along +z), so a quad turned (90, 0, 0) faces up. Shared between renderers by std::shared_ptr.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/gfx/GLResource.h"

namespace Engine {

struct Vertex {
    glm::vec3 position{0.f};
    glm::vec3 normal{0.f, 1.f, 0.f};
    glm::vec2 uv{0.f};
};

class Mesh {
public:
    Mesh() = default;
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    std::string name;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  ///< triangles; each one counter-clockwise seen from its front

    /// After changing vertices or indices: the next draw uploads again.
    void MarkDirty() { m_Dirty = true; }
    /// Draws the triangles with the bound program; uploads first when needed (needs a GL context).
    void Draw() const;
    /// Radius of the bounding sphere around the origin.
    float BoundingRadius() const;

    // ---- built-in shapes ----
    /// Diameter 1. u runs once around (starting at -z, seam behind), v from the south pole to the north.
    static std::shared_ptr<Mesh> Sphere(int segments = 48, int rings = 24);
    static std::shared_ptr<Mesh> Box();
    /// Diameter 1, height 1, axis along y, with caps.
    static std::shared_ptr<Mesh> Cylinder(int segments = 32);
    /// Cone along y, base diameter `baseDiameter` at y = -0.5 and `topDiameter` at +0.5 (a cue, a taper).
    static std::shared_ptr<Mesh> Frustum(float baseDiameter, float topDiameter, int segments = 24);
    /// 1 by 1 in the x-y plane, facing -z.
    static std::shared_ptr<Mesh> Quad();
    /// Disc of diameter 1 in the x-z plane, facing up.
    static std::shared_ptr<Mesh> Disc(int segments = 32);
    /// Flat ring in the x-z plane facing up, diameters in model units.
    static std::shared_ptr<Mesh> Ring(float innerDiameter, float outerDiameter, int segments = 48);
    /// A prism: the closed polygon `profile` (x, y in the model's x-y plane, counter-clockwise) swept
    /// along z from -length/2 to +length/2, with end caps.
    static std::shared_ptr<Mesh> Extrusion(const std::vector<glm::vec2>& profile, float length);

    /// Appends `other` transformed by `matrix` (normals by its inverse transpose).
    void Append(const Mesh& other, const glm::mat4& matrix);

private:
    mutable unsigned m_Vao = 0, m_Vbo = 0, m_Ibo = 0;
    mutable bool m_Dirty = true;
    mutable Detail::GLOwner m_Owner;
};

}  // namespace Engine
