/*
 * Draws one camera's view with OpenGL. RenderCamera sets the viewport and clears, stores the
 * camera, light, ambient and fog values in members, gathers visible meshes and particle effects
 * into one list, sorts it and draws it item by item. DrawMesh and DrawParticles read those
 * members, so they are valid only within that pass. Both send their blend, depth and culling
 * choices through ApplyMaterialState, which sets them afresh for each item. Meshes use one of
 * three variants of a shared shader, while particles are expanded into world-space quads on the
 * CPU and use their own.
 */
#include "engine/gfx/Renderer.h"

#include <algorithm>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/GfxModule.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/ParticleEffect.h"
#include "engine/gfx/ShaderProgram.h"

namespace Engine {
namespace {

// The attribute locations must match the vertex layout of the meshes. uTexST holds the texture
// scale in xy and the offset in zw: a coordinate of 0.5 with scale 2 and offset 0.25 becomes 1.25.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec4 uTexST;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUV;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUV = aUV * uTexST.xy + uTexST.zw;
    gl_Position = uViewProj * world;
}
)";

// Compiled three times: unlit, lit (LIT) and lit with a highlight (LIT and SPECULAR). Separate
// programs rather than branches, because a software rasteriser pays for both sides of a branch.
const char* kLitFragment = R"(
precision mediump float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUV;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uLightDir;     // towards the light
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;      // ambient of surfaces facing up
uniform vec3 uAmbientEquator;  // facing sideways
uniform vec3 uAmbientGround;   // facing down
uniform vec3 uCameraPos;
uniform float uSpecular;
uniform float uShininess;
uniform int uFogMode;          // 0 none, 1 linear, 2 exponential, 3 exponential squared
uniform vec3 uFogColor;
uniform vec3 uFogParams;       // density, start, end
uniform vec3 uViewOrigin;      // the camera's position and forward axis: fog grows with view depth
uniform vec3 uViewForward;
out vec4 fragColor;
void main() {
    vec4 base = texture(uTexture, vUV) * uColor;
#ifdef LIT
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float diffuse = max(dot(n, uLightDir), 0.0);
    vec3 ambient = n.y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y) : mix(uAmbientEquator, uAmbientGround, -n.y);
    base.rgb *= ambient + uLightColor * diffuse;
#ifdef SPECULAR
    vec3 toEye = normalize(uCameraPos - vWorld);
    vec3 halfway = normalize(uLightDir + toEye);
    float highlight = uSpecular * pow(max(dot(n, halfway), 0.0), uShininess);
    // A faint rim keeps the dark side of glossy objects from going flat.
    float rim = uSpecular * 0.25 * pow(1.0 - max(dot(n, toEye), 0.0), 3.0);
    base.rgb += uLightColor * highlight + vec3(rim);
#endif
#endif
    if (uFogMode != 0) {
        float depth = max(dot(vWorld - uViewOrigin, uViewForward), 0.0);
        float visible = uFogMode == 1 ? (uFogParams.z - depth) / max(uFogParams.z - uFogParams.y, 1e-5)
                      : uFogMode == 2 ? exp(-uFogParams.x * depth)
                                      : exp(-(uFogParams.x * depth) * (uFogParams.x * depth));
        base.rgb = mix(uFogColor, base.rgb, clamp(visible, 0.0, 1.0));
    }
    fragColor = base;
}
)";

// There is no model matrix because DrawParticles supplies corners already in world space. The
// three locations match the attributes set up in the Renderer constructor.
const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Neither lighting nor fog is applied here; the result is the texture tinted by the particle's
// current colour.
const char* kParticleFragment = R"(
precision mediump float;
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUV) * vColor;
}
)";

bool IsTransparent(const Material& m) {
    return m.transparent();
}

}  // namespace

// Owns one GL program and its uniform locations. A copy would delete the same program twice, so
// instances are held by unique_ptr. A location stays -1 when the variant has no such uniform, and
// GL ignores writes to -1, which lets DrawMesh set the same uniforms for all three mesh variants.
struct Renderer::Program {
    GLuint id = 0;
    GLint model = -1, viewProj = -1, normalMatrix = -1, texST = -1, texture = -1, color = -1, lightDir = -1,
          lightColor = -1, ambientSky = -1, ambientEquator = -1, ambientGround = -1, cameraPos = -1,
          specular = -1, shininess = -1, fogMode = -1, fogColor = -1, fogParams = -1, viewOrigin = -1,
          viewForward = -1;

    /// `fs` without its version line; `defines` go between the two.
    Program(const char* vs, const char* fs, const char* defines) {
        // GLSL wants #version before anything else, so the defines cannot simply be put in front
        // of a source that already has that line.
        const std::string fragment = std::string("#version 330 core\n") + defines + fs;
        id = LinkProgram(vs, fragment.c_str(), "Renderer");
        if (!id) return;
        model = glGetUniformLocation(id, "uModel");
        viewProj = glGetUniformLocation(id, "uViewProj");
        normalMatrix = glGetUniformLocation(id, "uNormalMatrix");
        texST = glGetUniformLocation(id, "uTexST");
        texture = glGetUniformLocation(id, "uTexture");
        color = glGetUniformLocation(id, "uColor");
        lightDir = glGetUniformLocation(id, "uLightDir");
        lightColor = glGetUniformLocation(id, "uLightColor");
        ambientSky = glGetUniformLocation(id, "uAmbientSky");
        ambientEquator = glGetUniformLocation(id, "uAmbientEquator");
        ambientGround = glGetUniformLocation(id, "uAmbientGround");
        fogMode = glGetUniformLocation(id, "uFogMode");
        fogColor = glGetUniformLocation(id, "uFogColor");
        fogParams = glGetUniformLocation(id, "uFogParams");
        viewOrigin = glGetUniformLocation(id, "uViewOrigin");
        viewForward = glGetUniformLocation(id, "uViewForward");
        cameraPos = glGetUniformLocation(id, "uCameraPos");
        specular = glGetUniformLocation(id, "uSpecular");
        shininess = glGetUniformLocation(id, "uShininess");
    }
    ~Program() {
        if (id) glDeleteProgram(id);
    }
};

// Compiles the shaders and creates GL objects, so the context must already be current. The vertex
// array and buffer are created even if a shader fails, which lets the destructor delete them
// unconditionally.
Renderer::Renderer()
    : m_Unlit(std::make_unique<Program>(kLitVertex, kLitFragment, "")),
      m_Lit(std::make_unique<Program>(kLitVertex, kLitFragment, "#define LIT\n")),
      m_Specular(std::make_unique<Program>(kLitVertex, kLitFragment, "#define LIT\n#define SPECULAR\n")),
      m_Particle(std::make_unique<Program>(kParticleVertex, kParticleFragment, "")),
      m_White(Texture::Solid(255, 255, 255)),
      m_SoftDisc(Texture::SoftDisc(64)) {
    // One failed program disables the whole renderer: RenderCamera then returns before touching
    // any GL state.
    m_Ok = m_Unlit->id != 0 && m_Lit->id != 0 && m_Specular->id != 0 && m_Particle->id != 0;
    glGenVertexArrays(1, &m_ParticleVao);
    glGenBuffers(1, &m_ParticleVbo);
    glBindVertexArray(m_ParticleVao);
    // The buffer must be bound before the attribute pointers are set, because each pointer call
    // records the current buffer in the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, m_ParticleVbo);
    // Nine floats per vertex: position 3, texture coordinate 2, colour 4. The offsets are
    // therefore 0, 12 and 20 bytes. A change here must be matched in DrawParticles, in both its
    // push helper and its vertex count.
    const GLsizei stride = 9 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(5 * sizeof(float)));
    glBindVertexArray(0);
}

// Defined in this file because destroying the unique_ptr members needs the complete Program type.
// Those members are released after this body, so the context must stay current until the
// destructor has finished.
Renderer::~Renderer() {
    glDeleteBuffers(1, &m_ParticleVbo);
    glDeleteVertexArrays(1, &m_ParticleVao);
}

void Renderer::RenderCamera(Engine& engine, const Camera& camera, glm::ivec2 targetSize,
                            const RenderSettings& settings) {
    if (!m_Ok) return;
    const glm::vec4 r = camera.pixelRect();
    // The casts drop fractions, so a width of 640.5 becomes 640 pixels.
    const glm::ivec4 viewport{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.z),
                              static_cast<int>(r.w)};
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    // glClear ignores the viewport but obeys the scissor box. Without it, a camera covering part
    // of the target would clear all of it.
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
    // glClear also obeys the depth mask, so with depth writes off the depth buffer would keep its
    // old contents.
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags()) {
        case CameraClearFlags::SolidColor: {
            const glm::vec4& c = camera.backgroundColor();
            glClearColor(c.r, c.g, c.b, c.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        }
        // Keeps the colours already drawn but forgets their depth, so this camera's items appear
        // on top of them.
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        // Colour and depth both stay, so items here are still depth-tested against what was drawn
        // earlier.
        case CameraClearFlags::Nothing:
            break;
    }
    glDisable(GL_SCISSOR_TEST);
    (void)targetSize;

    // The matrix on the right applies first: world to camera, then camera to clip space.
    m_ViewProj = camera.projectionMatrix() * camera.worldToCameraMatrix();
    m_CameraPos = camera.transform().position();
    const glm::vec3 forward = camera.transform().forward();
    // Highlights need the direction to the eye. An orthographic camera looks along one direction
    // everywhere: put its eye far back along it instead of at its position.
    m_EyePos = camera.orthographic() ? m_CameraPos - forward * 1.0e4f : m_CameraPos;

    // Light: the first enabled directional light, else the settings' default.
    glm::vec3 travel = settings.defaultLightDirection;
    m_LightColor = settings.defaultLightColor;
    for (Light* light : engine.FindObjectsOfType<Light>()) {
        if (!light->enabled()) continue;
        travel = light->transform().forward();
        m_LightColor = light->color() * light->intensity();
        break;
    }
    // The shader wants the direction towards the light, hence the minus sign: light travelling
    // straight down gives (0, 1, 0). A zero vector cannot be normalised, so it falls back to that
    // same direction.
    m_LightDir = glm::length(travel) > 0 ? -glm::normalize(travel) : glm::vec3(0, 1, 0);
    if (settings.ambientMode == AmbientMode::Flat) {
        // One colour, a little more on surfaces facing up than on those facing down.
        m_AmbientSky = settings.ambientLight;
        m_AmbientEquator = settings.ambientLight * 0.8f;
        m_AmbientGround = settings.ambientLight * 0.6f;
    } else {
        m_AmbientSky = settings.ambientSkyColor * settings.ambientIntensity;
        m_AmbientEquator = settings.ambientEquatorColor * settings.ambientIntensity;
        m_AmbientGround = settings.ambientGroundColor * settings.ambientIntensity;
    }
    // These numbers must agree with the uFogMode branches in the fragment shader, where whatever
    // is not 0, 1 or 2 is treated as exponential squared.
    m_FogMode = !settings.fog                              ? 0
                : settings.fogMode == FogMode::Linear      ? 1
                : settings.fogMode == FogMode::Exponential ? 2
                                                           : 3;
    m_FogColor = settings.fogColor;
    // The shader reads these as x, y and z. In linear mode with start 10 and end 50, a point at
    // depth 30 keeps (50 - 30) / 40 = half of its own colour.
    m_FogParams = {settings.fogDensity, settings.fogStartDistance, settings.fogEndDistance};
    m_Forward = forward;

    const unsigned mask = camera.cullingMask();
    m_Items.clear();
    for (MeshRenderer* mr : engine.FindObjectsOfType<MeshRenderer>()) {
        if (!mr->enabled() || !mr->mesh() || !mr->sharedMaterial()) continue;
        // Each layer is one bit of the mask: layer 3 is visible when the bit with value 8 is set.
        if (!(mask & (1u << mr->sceneObject().layer()))) continue;
        const Material& m = *mr->sharedMaterial();
        glm::mat4 model = mr->transform().localToWorldMatrix();
        // The fourth column is the object's origin in world space. Sorting uses this point, not
        // the mesh's bounds, so large or overlapping transparent meshes can sort differently from
        // their nearest surfaces.
        glm::vec3 pos{model[3]};
        // A transparent material with a lower queue is raised to Transparent, so it draws after
        // the opaque queues and is sorted back to front. A higher queue is kept.
        const int queue =
            IsTransparent(m) ? std::max(m.renderQueue, int(RenderQueue::Transparent)) : m.renderQueue;
        // The distance is depth along the view axis, not the straight-line distance, so objects
        // side by side in a plane facing the camera compare as equal.
        m_Items.push_back(
            {queue, mr->sortingOrder(), glm::dot(pos - m_CameraPos, forward), mr, nullptr, model});
    }
    for (ParticleEffect* pe : engine.FindObjectsOfType<ParticleEffect>()) {
        if (!pe->enabled() || pe->particles().empty()) continue;
        if (!(mask & (1u << pe->sceneObject().layer()))) continue;
        glm::vec3 pos = pe->transform().position();
        // A whole effect is one item placed at its object's position, even if its particles have
        // drifted away. The null renderer pointer is what marks the item as particles in the draw
        // loop.
        m_Items.push_back(
            {RenderQueue::Transparent, 0, glm::dot(pos - m_CameraPos, forward), nullptr, pe, glm::mat4(1.f)});
    }
    // Queue comes first, then sorting order, and distance only breaks the remaining ties. In one
    // queue, order 0 draws before order 1 however far away either is. The stable sort keeps full
    // ties in the order they were gathered, so they do not swap between frames with the same
    // gathering order.
    std::stable_sort(m_Items.begin(), m_Items.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.order != b.order) return a.order < b.order;
        if (a.queue >= RenderQueue::Transparent) return a.distance > b.distance;  // back to front
        return a.distance < b.distance;                                           // front to back
    });

    glFrontFace(GL_CW);  // the z mirror of the view turns the meshes' counter-clockwise fronts clockwise
    for (const Item& item : m_Items) {
        if (item.renderer)
            DrawMesh(item, camera);
        else
            DrawParticles(*item.effect, camera);
    }
    glBindVertexArray(0);
    // The last item may have left depth writes off and blending on, and either would affect GL
    // work done after this pass.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glFrontFace(GL_CCW);
}

// Sets each of these states either way instead of only switching things on, so an item cannot
// inherit a setting from the one drawn before it.
void Renderer::ApplyMaterialState(const Material& m) {
    if (m.depthTest)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    // Accepting equal depth lets geometry drawn again at exactly the same depth show up.
    glDepthFunc(GL_LEQUAL);
    // This matters only with the depth test on, as GL writes no depth while the test is disabled.
    glDepthMask(m.depthWrite ? GL_TRUE : GL_FALSE);
    if (m.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    switch (m.blend) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            break;
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            // Alpha gets its own factors so that coverage builds up in the target: drawing alpha
            // 0.5 over alpha 0.5 stores 0.5 + 0.5 * 0.5 = 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            // Adds the colour scaled by its alpha and leaves the target's alpha as it was, so
            // glows do not make a translucent target more opaque.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
    }
}

void Renderer::DrawMesh(const Item& item, const Camera& /*camera*/) {
    const Material& m = *item.renderer->sharedMaterial();
    // Unlit wins even if the material has a specular value. Otherwise any specular above zero
    // picks the dearer highlight variant.
    const Program& p = m.shader == ShaderKind::Unlit ? *m_Unlit : m.specular > 0.f ? *m_Specular : *m_Lit;
    glUseProgram(p.id);
    ApplyMaterialState(m);
    glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(item.model));
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(m_ViewProj));
    // The inverse transpose keeps normals perpendicular to surfaces under uneven scale: a scale of
    // (2, 1, 1) becomes (0.5, 1, 1). Lengths may change, which the lit shader corrects by
    // normalising.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4f(p.texST, m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
                m.mainTextureOffset.y);
    glm::vec4 c = m.EffectiveColor();
    glUniform4f(p.color, c.r, c.g, c.b, c.a);
    glUniform3fv(p.lightDir, 1, glm::value_ptr(m_LightDir));
    glUniform3fv(p.lightColor, 1, glm::value_ptr(m_LightColor));
    glUniform3fv(p.ambientSky, 1, glm::value_ptr(m_AmbientSky));
    glUniform3fv(p.ambientEquator, 1, glm::value_ptr(m_AmbientEquator));
    glUniform3fv(p.ambientGround, 1, glm::value_ptr(m_AmbientGround));
    glUniform1i(p.fogMode, m_FogMode);
    glUniform3fv(p.fogColor, 1, glm::value_ptr(m_FogColor));
    glUniform3fv(p.fogParams, 1, glm::value_ptr(m_FogParams));
    // Fog measures from the real camera position while highlights use m_EyePos. With an
    // orthographic camera the latter lies 10000 units further back, which would add that much to
    // each fog depth.
    glUniform3fv(p.viewOrigin, 1, glm::value_ptr(m_CameraPos));
    glUniform3fv(p.viewForward, 1, glm::value_ptr(m_Forward));
    glUniform3fv(p.cameraPos, 1, glm::value_ptr(m_EyePos));
    glUniform1f(p.specular, m.specular);
    // GLSL leaves pow(0, 0) undefined, and the highlight's base is 0 on surfaces turned away, so
    // the exponent is kept at 1 or more.
    glUniform1f(p.shininess, std::max(1.f, m.shininess));
    // The sampler's 0 and the unit passed to Bind must match. Without a texture, the white one
    // leaves the material colour unchanged when multiplied.
    glUniform1i(p.texture, 0);
    (m.mainTexture ? m.mainTexture : m_White)->Bind(0);
    item.renderer->mesh()->Draw();
}

// Rebuilds the effect's geometry for this camera and draws it in a single call. Particles keep
// their stored order and are not sorted among themselves.
void Renderer::DrawParticles(const ParticleEffect& effect, const Camera& camera) {
    const ParticleSettings& s = effect.settings();
    const glm::quat q = camera.transform().rotation();
    // The camera's own right and up axes, in world space, make the quads parallel to the image
    // plane.
    const glm::vec3 right = q * glm::vec3(1, 0, 0), up = q * glm::vec3(0, 1, 0);
    // Clearing keeps the vector's capacity, so later effects and frames can reuse the memory.
    m_ParticleVerts.clear();
    auto push = [&](glm::vec3 p, float u, float v, const glm::vec4& c) {
        m_ParticleVerts.insert(m_ParticleVerts.end(), {p.x, p.y, p.z, u, v, c.r, c.g, c.b, c.a});
    };
    for (const ParticleEffect::Particle& pt : effect.particles()) {
        float t = std::clamp(pt.age / pt.lifetime, 0.f, 1.f);
        // Half the interpolated size, since corners are offset from the centre. From 0.5 to 0.1 at
        // mid-life the size is 0.3 and the offset 0.15.
        float half = 0.5f * (s.startSize + (s.endSize - s.startSize) * t);
        glm::vec4 c = s.startColor + (s.endColor - s.startColor) * t;
        // a and b are the bottom left and right corners, d and e the top left and right. The quad
        // is split along a to e into triangles a-b-e and a-e-d.
        glm::vec3 a = pt.position - right * half - up * half, b = pt.position + right * half - up * half;
        glm::vec3 d = pt.position - right * half + up * half, e = pt.position + right * half + up * half;
        push(a, 0, 0, c);
        push(b, 1, 0, c);
        push(e, 1, 1, c);
        push(a, 0, 0, c);
        push(e, 1, 1, c);
        push(d, 0, 1, c);
    }
    const Program& p = *m_Particle;
    glUseProgram(p.id);
    // A temporary material lets particles share the state code of the meshes. Being double-sided,
    // the quads are not culled whatever their winding.
    Material state(ShaderKind::Unlit);
    state.MakeTransparent(s.blend);
    state.doubleSided = true;
    ApplyMaterialState(state);
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(m_ViewProj));
    glUniform1i(p.texture, 0);
    (s.texture ? s.texture : m_SoftDisc)->Bind(0);
    glBindVertexArray(m_ParticleVao);
    // The vertex array does not remember the GL_ARRAY_BUFFER binding, so it has to be bound again
    // for the upload.
    glBindBuffer(GL_ARRAY_BUFFER, m_ParticleVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_ParticleVerts.size() * sizeof(float)),
                 m_ParticleVerts.data(), GL_STREAM_DRAW);
    // Six vertices of nine floats per particle: 10 particles give 540 floats and 60 vertices.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_ParticleVerts.size() / 9));
}

}  // namespace Engine
