/*
 * Builds triangle meshes on the CPU and draws them through OpenGL. The shape builders only fill
 * `vertices` and `indices`; Draw creates the GL objects the first time there is something to draw
 * and copies the data again when the dirty flag is set. Most builders emit triangles in a
 * convenient order and then test each against an outward direction, swapping two indices where the
 * front would face the wrong way. Code that edits the vectors directly must call MarkDirty, or the
 * GPU keeps old data while Draw already uses the new index count.
 */
#include "engine/gfx/Mesh.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/gfx/GL.h"

namespace Engine {
namespace {
constexpr float kTwoPi = glm::two_pi<float>();

void AddTriangle(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    m.indices.insert(m.indices.end(), {a, b, c});
}
std::uint32_t Count(const Mesh& m) {
    return static_cast<std::uint32_t>(m.vertices.size());
}

/// Quad a-b-c-d (corners in order around the face), front side towards `normal`.
void AddFace(Mesh& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal) {
    // Taken before the four pushes, so it is the index of corner a.
    std::uint32_t base = Count(m);
    m.vertices.push_back({a, normal, {0, 0}});
    m.vertices.push_back({b, normal, {1, 0}});
    m.vertices.push_back({c, normal, {1, 1}});
    m.vertices.push_back({d, normal, {0, 1}});
    // Pick the winding so that the front faces `normal`.
    bool ccw = glm::dot(glm::cross(b - a, c - a), normal) > 0.f;
    // For Quad, b - a is (1,0,0) and c - a is (1,1,0), so the cross product is (0,0,1). Against
    // the normal (0,0,-1) the dot product is -1, and the reversed order 0,2,1 and 0,3,2 is used.
    if (ccw) {
        AddTriangle(m, base, base + 1, base + 2);
        AddTriangle(m, base, base + 2, base + 3);
    } else {
        AddTriangle(m, base, base + 2, base + 1);
        AddTriangle(m, base, base + 3, base + 2);
    }
}
}  // namespace

Mesh::~Mesh() {
    // GL names mean something only to the context that made them, so m_Owner decides whether they
    // may be deleted here.
    if (m_Owner.CanDelete()) {
        glDeleteVertexArrays(1, &m_Vao);
        glDeleteBuffers(1, &m_Vbo);
        glDeleteBuffers(1, &m_Ibo);
    }
}

void Mesh::Draw() const {
    // An empty mesh creates no GL objects and leaves the dirty flag set for a later draw.
    if (indices.empty()) return;
    if (!m_Owner.Uploaded()) {
        glGenVertexArrays(1, &m_Vao);
        glGenBuffers(1, &m_Vbo);
        glGenBuffers(1, &m_Ibo);
        m_Owner.MarkUploaded();
        // New buffers hold nothing, so the upload below has to run even if the flag had been
        // cleared.
        m_Dirty = true;
    }
    // Bound before the setup below, because the vertex array records the attribute pointers and
    // the index buffer binding. Later draws then need only this one bind.
    glBindVertexArray(m_Vao);
    if (m_Dirty) {
        m_Dirty = false;
        glBindBuffer(GL_ARRAY_BUFFER, m_Vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                     vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
        // Locations 0, 1 and 2 carry position, normal and uv; the bound program's vertex inputs
        // must use the same numbers. A change to Vertex has to be matched here.
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    }
    // With an index buffer bound, the null pointer means offset zero in that buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
}

// Measured from the model origin, not from the middle of the vertices, so an off-centre mesh gets
// a larger radius. Box gives about 0.866, an empty mesh 0.
float Mesh::BoundingRadius() const {
    float r = 0.f;
    for (const Vertex& v : vertices) r = std::max(r, glm::length(v.position));
    return r;
}

void Mesh::Append(const Mesh& other, const glm::mat4& matrix) {
    // The inverse transpose keeps normals perpendicular under uneven scale: with scale (2,1,1), a
    // normal along (1,1,0) turns to (0.5,1,0) before normalising. The matrix must be invertible,
    // so a scale of zero on an axis is not usable.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    // A negative determinant means a reflection, which reverses the winding; swapping the last two
    // indices of each triangle below restores the front side.
    const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0.f;
    // Shifts the appended indices past the existing vertices: after a Box with 24 vertices, index
    // 0 of `other` becomes 24.
    std::uint32_t base = Count(*this);
    for (Vertex v : other.vertices) {
        v.position = glm::vec3(matrix * glm::vec4(v.position, 1.f));
        v.normal = glm::normalize(normalMatrix * v.normal);
        vertices.push_back(v);
    }
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        if (mirrored)
            AddTriangle(*this, base + other.indices[i], base + other.indices[i + 2],
                        base + other.indices[i + 1]);
        else
            AddTriangle(*this, base + other.indices[i], base + other.indices[i + 1],
                        base + other.indices[i + 2]);
    }
    MarkDirty();
}

std::shared_ptr<Mesh> Mesh::Sphere(int segments, int rings) {
    // Fewer than 3 segments or 2 rings would enclose no volume.
    segments = std::max(3, segments);
    rings = std::max(2, rings);
    auto m = std::make_shared<Mesh>();
    m->name = "Sphere";
    for (int r = 0; r <= rings; ++r) {
        float v = static_cast<float>(r) / static_cast<float>(rings);
        float phi = (v - 0.5f) * glm::pi<float>();  // -pi/2 at the south pole
        // The loop includes `segments` itself, so the seam column exists twice, once with u = 0
        // and once with u = 1. Sharing it would squeeze the whole texture backwards into the last
        // strip. The defaults give 49 * 25 = 1225 vertices.
        for (int s = 0; s <= segments; ++s) {
            float u = static_cast<float>(s) / static_cast<float>(segments);
            float theta = u * kTwoPi;
            // On the equator, u = 0 gives (0,0,-1) and u = 0.25 gives (-1,0,0). The vector has
            // unit length, so it serves as the normal, and half of it as the position.
            glm::vec3 n{-std::sin(theta) * std::cos(phi), std::sin(phi), -std::cos(theta) * std::cos(phi)};
            m->vertices.push_back({n * 0.5f, n, {u, v}});
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            // a lies on ring r and b directly above it on ring r + 1, one row of vertices later.
            std::uint32_t a = static_cast<std::uint32_t>(r) * row + static_cast<std::uint32_t>(s);
            std::uint32_t b = a + row;
            // The pole rows would give degenerate triangles; the pass below orients the rest.
            if (r != 0) AddTriangle(*m, a, a + 1, b);
            if (r != rings - 1) AddTriangle(*m, a + 1, b + 1, b);
        }
    }
    // Make every triangle face outwards whatever the parametrisation above did.
    for (size_t i = 0; i + 2 < m->indices.size(); i += 3) {
        glm::vec3 a = m->vertices[m->indices[i]].position, b = m->vertices[m->indices[i + 1]].position,
                  c = m->vertices[m->indices[i + 2]].position;
        // The sphere is centred on the origin, so a + b + c points outwards and a negative dot
        // product marks a triangle facing inwards.
        if (glm::dot(glm::cross(b - a, c - a), a + b + c) < 0.f)
            std::swap(m->indices[i + 1], m->indices[i + 2]);
    }
    return m;
}

// Each face has its own four corners, 24 vertices in all, because corners shared between faces
// could not keep separate flat normals and uvs. On the four side faces u runs upwards, from a to
// b.
std::shared_ptr<Mesh> Mesh::Box() {
    auto m = std::make_shared<Mesh>();
    m->name = "Box";
    const float h = 0.5f;
    AddFace(*m, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, {1, 0, 0});
    AddFace(*m, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}, {-1, 0, 0});
    AddFace(*m, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, {0, 1, 0});
    AddFace(*m, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {0, -1, 0});
    AddFace(*m, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}, {0, 0, 1});
    AddFace(*m, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {0, 0, -1});
    return m;
}

std::shared_ptr<Mesh> Mesh::Frustum(float baseDiameter, float topDiameter, int segments) {
    segments = std::max(3, segments);
    auto m = std::make_shared<Mesh>();
    m->name = "Frustum";
    const float rb = baseDiameter * 0.5f, rt = topDiameter * 0.5f;
    // The side line moves by (rt - rb, 1) in radius and height, and (1, rb - rt) is perpendicular
    // to it. A cone with base 1 and top 0 has slope 0.5, so its normals tilt upwards.
    const float slope = rb - rt;  // normal tilt for a unit height
    for (int s = 0; s <= segments; ++s) {
        float u = static_cast<float>(s) / static_cast<float>(segments);
        float t = u * kTwoPi;
        glm::vec3 dir{std::cos(t), 0.f, std::sin(t)};
        glm::vec3 n = glm::normalize(glm::vec3(dir.x, slope, dir.z));
        // Bottom and top vertices alternate, so column s sits at indices 2s and 2s + 1, which the
        // side loop relies on.
        m->vertices.push_back({dir * rb + glm::vec3(0, -0.5f, 0), n, {u, 0.f}});
        m->vertices.push_back({dir * rt + glm::vec3(0, 0.5f, 0), n, {u, 1.f}});
    }
    for (int s = 0; s < segments; ++s) {
        std::uint32_t a = static_cast<std::uint32_t>(s) * 2;
        AddTriangle(*m, a, a + 1, a + 2);
        AddTriangle(*m, a + 1, a + 3, a + 2);
    }
    for (int cap = 0; cap < 2; ++cap) {
        float y = cap == 0 ? -0.5f : 0.5f;
        float r = cap == 0 ? rb : rt;
        // An end of zero diameter is a point and gets no cap.
        if (r <= 0.f) continue;
        glm::vec3 n{0.f, cap == 0 ? -1.f : 1.f, 0.f};
        std::uint32_t centre = Count(*m);
        // Caps have their own vertices, since the rim needs a straight up or down normal here and
        // a sideways one on the wall.
        m->vertices.push_back({{0, y, 0}, n, {0.5f, 0.5f}});
        for (int s = 0; s <= segments; ++s) {
            float t = static_cast<float>(s) / static_cast<float>(segments) * kTwoPi;
            m->vertices.push_back({{std::cos(t) * r, y, std::sin(t) * r},
                                   n,
                                   {0.5f + 0.5f * std::cos(t), 0.5f + 0.5f * std::sin(t)}});
        }
        // The rim repeats its first point at the end, so the last triangle can use centre +
        // segments + 1 without wrapping round.
        for (int s = 0; s < segments; ++s)
            AddTriangle(*m, centre, centre + 1 + static_cast<std::uint32_t>(s),
                        centre + 2 + static_cast<std::uint32_t>(s));
    }
    // Orient every triangle by its intended side: the outward side of the surface around the axis.
    for (size_t i = 0; i + 2 < m->indices.size(); i += 3) {
        const Vertex& va = m->vertices[m->indices[i]];
        glm::vec3 a = va.position, b = m->vertices[m->indices[i + 1]].position,
                  c = m->vertices[m->indices[i + 2]].position;
        // The summed vertex normals give the intended side for wall and caps alike. Zero-area
        // triangles at a pointed end give a dot product of 0 and stay as they are.
        glm::vec3 n =
            va.normal + m->vertices[m->indices[i + 1]].normal + m->vertices[m->indices[i + 2]].normal;
        if (glm::dot(glm::cross(b - a, c - a), n) < 0.f) std::swap(m->indices[i + 1], m->indices[i + 2]);
    }
    return m;
}

std::shared_ptr<Mesh> Mesh::Cylinder(int segments) {
    // Equal diameters make the slope 0, so the wall normals are horizontal.
    auto m = Frustum(1.f, 1.f, segments);
    m->name = "Cylinder";
    return m;
}

std::shared_ptr<Mesh> Mesh::Quad() {
    auto m = std::make_shared<Mesh>();
    m->name = "Quad";
    AddFace(*m, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, -1});
    // AddFace gives (0,0),(1,0),(1,1),(0,1) in corner order: u along +x, v along +y.
    return m;
}

std::shared_ptr<Mesh> Mesh::Disc(int segments) {
    // An inner diameter of 0 collapses the inner vertices onto the centre, and Ring drops the
    // triangles that lose their area.
    auto m = Ring(0.f, 1.f, segments);
    m->name = "Disc";
    return m;
}

std::shared_ptr<Mesh> Mesh::Ring(float innerDiameter, float outerDiameter, int segments) {
    segments = std::max(3, segments);
    auto m = std::make_shared<Mesh>();
    m->name = "Ring";
    const float ri = innerDiameter * 0.5f, ro = outerDiameter * 0.5f;
    const glm::vec3 up{0, 1, 0};
    for (int s = 0; s <= segments; ++s) {
        float t = static_cast<float>(s) / static_cast<float>(segments) * kTwoPi;
        glm::vec3 dir{std::cos(t), 0.f, std::sin(t)};
        // Projects the texture flat, with the outer edge on a circle of radius 0.5 around (0.5,
        // 0.5). For diameters 0.5 and 1, the inner vertex at t = 0 has k = 0.5 and uv (0.75, 0.5).
        // The test on ro avoids dividing by zero.
        auto uvOf = [&](float r) {
            float k = ro > 0 ? r / ro : 0.f;
            return glm::vec2(0.5f + 0.5f * dir.x * k, 0.5f + 0.5f * dir.z * k);
        };
        m->vertices.push_back({dir * ri, up, uvOf(ri)});
        m->vertices.push_back({dir * ro, up, uvOf(ro)});
    }
    for (int s = 0; s < segments; ++s) {
        std::uint32_t a = static_cast<std::uint32_t>(s) * 2;
        for (auto [i, j, k] : {std::tuple{a, a + 1, a + 2}, std::tuple{a + 1, a + 3, a + 2}}) {
            glm::vec3 pa = m->vertices[i].position, pb = m->vertices[j].position,
                      pc = m->vertices[k].position;
            glm::vec3 n = glm::cross(pb - pa, pc - pa);
            // For a disc, a and a + 2 are both the centre, so only the second triangle of each
            // sector remains.
            if (glm::length(n) < 1e-12f) continue;  // degenerate at the centre of a disc
            if (n.y > 0)
                AddTriangle(*m, i, j, k);
            else
                AddTriangle(*m, i, k, j);
        }
    }
    return m;
}

std::shared_ptr<Mesh> Mesh::Extrusion(const std::vector<glm::vec2>& profile, float length) {
    auto m = std::make_shared<Mesh>();
    m->name = "Extrusion";
    const size_t n = profile.size();
    // Too few points for a polygon give an empty mesh, which Draw skips.
    if (n < 3) return m;
    const float h = length * 0.5f;
    // Signed area: positive for a counter-clockwise profile.
    float area = 0.f;
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2& a = profile[i];
        const glm::vec2& b = profile[(i + 1) % n];
        // The sum is twice the area, but only its sign matters. The square (0,0), (1,0), (1,1),
        // (0,1) adds 0 + 1 + 1 + 0 = 2, so it counts as counter-clockwise.
        area += a.x * b.y - b.x * a.y;
    }
    const float orientation = area >= 0.f ? 1.f : -1.f;
    float perimeter = 0.f;
    for (size_t i = 0; i < n; ++i) perimeter += glm::length(profile[(i + 1) % n] - profile[i]);
    float run = 0.f;
    for (size_t i = 0; i < n; ++i) {
        glm::vec2 a = profile[i], b = profile[(i + 1) % n];
        glm::vec2 e = b - a;
        float len = glm::length(e);
        // Repeated points are skipped, as an edge without length has no direction to normalise.
        if (len < 1e-6f) continue;
        // (e.y, -e.x) is the edge turned a quarter clockwise, which points outwards on a
        // counter-clockwise profile: the edge (1,0) gives (0,-1). The orientation factor flips it
        // for a clockwise one.
        glm::vec3 normal = glm::normalize(glm::vec3(e.y, -e.x, 0.f) * orientation);
        std::uint32_t base = Count(*m);
        // u follows the distance walked round the profile, so texture density is even across sides
        // of different length. On a unit square the second side runs from 0.25 to 0.5.
        float u0 = run / perimeter, u1 = (run + len) / perimeter;
        run += len;
        // Four new vertices per side keep the edges between sides hard.
        m->vertices.push_back({{a.x, a.y, -h}, normal, {u0, 0}});
        m->vertices.push_back({{b.x, b.y, -h}, normal, {u1, 0}});
        m->vertices.push_back({{b.x, b.y, h}, normal, {u1, 1}});
        m->vertices.push_back({{a.x, a.y, h}, normal, {u0, 1}});
        glm::vec3 p0{a.x, a.y, -h}, p1{b.x, b.y, -h}, p2{b.x, b.y, h};
        if (glm::dot(glm::cross(p1 - p0, p2 - p0), normal) > 0) {
            AddTriangle(*m, base, base + 1, base + 2);
            AddTriangle(*m, base, base + 2, base + 3);
        } else {
            AddTriangle(*m, base, base + 2, base + 1);
            AddTriangle(*m, base, base + 3, base + 2);
        }
    }
    // End caps: fan triangulation, fine for the convex profiles of cushions and rails.
    for (int cap = 0; cap < 2; ++cap) {
        float z = cap == 0 ? -h : h;
        glm::vec3 normal{0, 0, cap == 0 ? -1.f : 1.f};
        std::uint32_t base = Count(*m);
        // Cap uvs are the raw profile coordinates, so they can leave the 0 to 1 range and follow
        // the profile's size.
        for (const glm::vec2& p : profile) m->vertices.push_back({{p.x, p.y, z}, normal, {p.x, p.y}});
        // The fan starts at point 0 and makes n - 2 triangles.
        for (std::uint32_t i = 1; i + 1 < n; ++i) {
            glm::vec3 p0 = m->vertices[base].position, p1 = m->vertices[base + i].position,
                      p2 = m->vertices[base + i + 1].position;
            if (glm::dot(glm::cross(p1 - p0, p2 - p0), normal) > 0)
                AddTriangle(*m, base, base + i, base + i + 1);
            else
                AddTriangle(*m, base, base + i + 1, base + i);
        }
    }
    return m;
}

}  // namespace Engine
