#pragma once
// The 3D pass of one camera: collects the enabled mesh renderers and particle effects on the camera's
// layers, draws the opaque ones front-to-back by queue, then the transparent ones back to front.
// Owned by GfxModule; needs its GL context current. Internal to engine/gfx.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"

namespace Engine {

class Camera;
class Material;
class Mesh;
class Texture;
class MeshRenderer;
class ParticleEffect;
struct RenderSettings;

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool ok() const { return m_Ok; }
    /// Draws `camera` into the bound framebuffer of `targetSize` pixels (viewport and clear included).
    void RenderCamera(Engine& engine, const Camera& camera, glm::ivec2 targetSize,
                      const RenderSettings& settings);

private:
    struct Program;
    struct Item {
        int queue;
        int order;
        float distance;
        const MeshRenderer* renderer;
        const ParticleEffect* effect;
        glm::mat4 model;
    };
    void ApplyMaterialState(const Material& material);
    void DrawMesh(const Item& item, const Camera& camera);
    void DrawParticles(const ParticleEffect& effect, const Camera& camera);

    std::unique_ptr<Program> m_Unlit;
    std::unique_ptr<Program> m_Lit;
    std::unique_ptr<Program> m_Specular;
    std::unique_ptr<Program> m_Particle;
    std::shared_ptr<Texture> m_White;
    std::shared_ptr<Texture> m_SoftDisc;
    unsigned m_ParticleVao = 0, m_ParticleVbo = 0;
    std::vector<float> m_ParticleVerts;
    std::vector<Item> m_Items;
    glm::mat4 m_ViewProj{1.f};
    glm::vec3 m_CameraPos{0.f};
    glm::vec3 m_EyePos{0.f};  ///< where highlights see the eye (far back for orthographic cameras)
    glm::vec3 m_LightDir{0.f, 1.f, 0.f};
    glm::vec3 m_LightColor{1.f};
    glm::vec3 m_AmbientSky{0.3f};
    glm::vec3 m_AmbientEquator{0.24f};
    glm::vec3 m_AmbientGround{0.18f};
    int m_FogMode = 0;  ///< as the shader's uFogMode: 0 none, 1 linear, 2 exponential, 3 squared
    glm::vec3 m_FogColor{0.5f};
    glm::vec3 m_FogParams{0.f};  ///< density, start, end
    glm::vec3 m_Forward{0.f, 0.f, 1.f};
    bool m_Ok = false;
};

}  // namespace Engine
