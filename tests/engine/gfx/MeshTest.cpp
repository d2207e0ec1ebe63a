/*
 * Checks the geometry of the built-in mesh builders from their vertices and indices, without a GL
 * context. Indices are read in threes, and the cross product of two triangle edges shows which way
 * the winding faces. Closed shapes are compared with the direction from the origin, flat ones with
 * a fixed front vector, since their own centre gives no outside.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/gfx/Mesh.h"

using namespace Engine;

namespace {

struct ShapeCase {
    const char* name;
    // A function instead of a finished mesh, so that building happens inside the test and not
    // during static initialisation.
    std::shared_ptr<Mesh> (*make)();
    float radius;  ///< expected bounding radius
};

// The radius is the distance to the farthest vertex. Box: half a unit cube's diagonal, sqrt(3) / 2
// = 0.866. Prism: corner (1, -0.5) at half the depth of 2, so sqrt(1 + 0.25 + 1) = 1.5.
const ShapeCase kShapes[] = {
    {"Sphere", [] { return Mesh::Sphere(); }, 0.5f},
    {"Box", [] { return Mesh::Box(); }, 0.8660254f},
    {"Cylinder", [] { return Mesh::Cylinder(); }, 0.70710678f},
    {"Frustum", [] { return Mesh::Frustum(1.f, 0.4f); }, 0.70710678f},
    {"Prism",
     [] {
         return Mesh::Extrusion({{-1, -0.5f}, {1, -0.5f}, {0.7f, 0.5f}, {-0.7f, 0.5f}}, 2.f);
     },
     1.5f},
};

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTest, EveryTriangleOfAClosedShapeFacesOutwards) {
    auto mesh = GetParam().make();
    ASSERT_FALSE(mesh->indices.empty());
    // The loop below reads i + 1 and i + 2, which needs whole triangles.
    ASSERT_EQ(mesh->indices.size() % 3, 0u);
    // Outward for a convex shape around the origin: the winding normal points away from the centre.
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
        const Vertex& a = mesh->vertices[mesh->indices[i]];
        const Vertex& b = mesh->vertices[mesh->indices[i + 1]];
        const Vertex& c = mesh->vertices[mesh->indices[i + 2]];
        glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        glm::vec3 centroid = (a.position + b.position + c.position) / 3.f;
        // Strictly greater than zero also rejects triangles without area, whose cross product is
        // zero.
        ASSERT_GT(glm::dot(n, centroid), 0.f) << "triangle " << i / 3;
        // The stored normals agree with the winding.
        ASSERT_GT(glm::dot(n, a.normal + b.normal + c.normal), 0.f) << "triangle " << i / 3;
    }
    for (const Vertex& v : mesh->vertices) ASSERT_NEAR(glm::length(v.normal), 1.f, 1e-4f);
    EXPECT_NEAR(mesh->BoundingRadius(), GetParam().radius, 1e-3f);
}

// The name becomes part of the test name, so entries in kShapes need unique names of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(BuiltIn, ShapeTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

TEST(MeshTest, FlatShapesFaceTheirDocumentedSide) {
    struct Flat {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        glm::vec3 front;
    };
    const Flat flats[] = {{"Quad", Mesh::Quad(), {0, 0, -1}},
                          {"Disc", Mesh::Disc(), {0, 1, 0}},
                          {"Ring", Mesh::Ring(0.5f, 1.f), {0, 1, 0}}};
    for (const Flat& f : flats) {
        SCOPED_TRACE(f.name);
        ASSERT_FALSE(f.mesh->indices.empty());
        for (size_t i = 0; i < f.mesh->indices.size(); i += 3) {
            glm::vec3 a = f.mesh->vertices[f.mesh->indices[i]].position;
            glm::vec3 b = f.mesh->vertices[f.mesh->indices[i + 1]].position;
            glm::vec3 c = f.mesh->vertices[f.mesh->indices[i + 2]].position;
            ASSERT_GT(glm::dot(glm::cross(b - a, c - a), f.front), 0.f);
        }
    }
}

TEST(MeshTest, AppendWithAMirrorKeepsTrianglesFacingOut) {
    Mesh merged;
    // A negative scale on one axis mirrors the mesh and reverses its winding, so Append has to
    // turn the index order round to keep the faces outward.
    merged.Append(*Mesh::Box(), glm::scale(glm::mat4(1.f), glm::vec3(-2.f, 1.f, 1.f)));
    ASSERT_EQ(merged.indices.size(), Mesh::Box()->indices.size());
    for (size_t i = 0; i < merged.indices.size(); i += 3) {
        glm::vec3 a = merged.vertices[merged.indices[i]].position,
                  b = merged.vertices[merged.indices[i + 1]].position,
                  c = merged.vertices[merged.indices[i + 2]].position;
        // The sum is three times the centroid; the sign is all that matters here.
        ASSERT_GT(glm::dot(glm::cross(b - a, c - a), a + b + c), 0.f);
    }
}

}  // namespace
