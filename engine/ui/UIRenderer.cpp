/*
 * Turns the draw calls of the UI roots and of the immediate-mode GUI into OpenGL draws, and
 * connects the UI to the screen size and the touches. Attach installs the input callbacks, then
 * creates one UIRendererHook, which registers two overlay callbacks. The first syncs the screen
 * size, then builds and draws a call list per root; the second draws the GUI labels in pixels.
 * Both share one GLState, and call its Init before Draw because the GL context may have been
 * replaced. GLState finds fragment sources by name in ShaderSources and links each with the common
 * vertex shader on first use.
 */
#include "engine/ui/UIRenderer.h"

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/GfxModule.h"
#include "engine/gfx/Input.h"
#include "engine/gfx/ShaderProgram.h"
#include "engine/gfx/Window.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/TrueTypeFont.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIRoot.h"

namespace Engine::UI {
namespace {

// Positions arrive centred on the screen, so dividing by half its size gives clip space directly:
// with uHalfSize (960, 540), x = 480 lands at 0.5. vWorld keeps the undivided position because the
// fragment shader clips in UI units.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 uHalfSize;
out vec2 vWorld;
out vec2 vUV;
out vec4 vColor;
void main() {
    vWorld = aPosition.xy;
    vUV = aUV;
    vColor = aColor;
    gl_Position = vec4(aPosition.xy / uHalfSize, 0.0, 1.0);
}
)";

// The clip test takes the distance to the nearer edge on each axis. A fragment 5 units inside an
// edge with softness 20 keeps a quarter of its alpha, and near a corner the two factors multiply.
// Softness 0 skips the division and leaves a hard edge.
const char* kFragment = R"(#version 330 core
in vec2 vWorld;
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uClip;      // min.xy, max.xy in UI world units
uniform vec2 uSoftness;  // fading edge width
uniform float uClipped;
uniform float uGray;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTexture, vUV) * vColor;
    if (uClipped > 0.5) {
        vec2 inside = min(vWorld - uClip.xy, uClip.zw - vWorld);
        if (inside.x < 0.0 || inside.y < 0.0) discard;
        vec2 f = vec2(1.0);
        if (uSoftness.x > 0.0) f.x = clamp(inside.x / uSoftness.x, 0.0, 1.0);
        if (uSoftness.y > 0.0) f.y = clamp(inside.y / uSoftness.y, 0.0, 1.0);
        c.a *= f.x * f.y;
    }
    float luma = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    c.rgb = mix(c.rgb, vec3(luma), uGray);
    fragColor = c;
}
)";

/// Fragment shaders registered by name; the standard one is "".
std::map<std::string, std::string>& ShaderSources() {
    // A function-local static is built on the first call, so a shader can be registered even
    // during static initialisation of another source file.
    static std::map<std::string, std::string> sources = {{"", kFragment}};
    return sources;
}

/// One linked program with the locations of the standard uniforms and of the material's own.
struct Program {
    GLuint id = 0;
    GLint halfSize = -1, clip = -1, softness = -1, clipped = -1, gray = -1;
    std::map<std::string, GLint> extra;
    // Misses are cached too: a uniform the shader does not have gets -1, which glUniform calls
    // ignore, so a material value unknown to the shader has no effect.
    GLint Location(const std::string& name) {
        auto it = extra.find(name);
        if (it == extra.end()) it = extra.emplace(name, glGetUniformLocation(id, name.c_str())).first;
        return it->second;
    }
};

class GLState {
public:
    GLState() = default;
    GLState(const GLState&) = delete;
    GLState& operator=(const GLState&) = delete;
    ~GLState() {
        // Only through the context that made them; a later context never had these names.
        if (!m_Vao || m_Generation != Window::CurrentContextGeneration()) return;
        for (auto& [name, program] : m_Programs)
            if (program.id) glDeleteProgram(program.id);
        glDeleteVertexArrays(1, &m_Vao);
        glDeleteBuffers(1, &m_Vbo);
        glDeleteBuffers(1, &m_Ibo);
    }

    // A non-zero m_Vao of the current generation means the buffers exist, so the call is cheap on
    // later frames. After a context change all of them are made anew, and the old names are
    // overwritten without being deleted, since they belonged to the former context.
    bool Init() {
        if (m_Vao && m_Generation == Window::CurrentContextGeneration()) return true;
        m_Programs.clear();
        m_Indices.clear();  // the buffers of a new context start empty
        m_Generation = Window::CurrentContextGeneration();
        glGenVertexArrays(1, &m_Vao);
        glGenBuffers(1, &m_Vbo);
        glGenBuffers(1, &m_Ibo);
        glBindVertexArray(m_Vao);
        // glVertexAttribPointer captures the buffer bound at the time of the call, so m_Vbo has to
        // be bound first. Locations 0, 1 and 2 must match the layout in kVertex, and the offsets
        // those of UIVertex.
        glBindBuffer(GL_ARRAY_BUFFER, m_Vbo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UIVertex),
                              reinterpret_cast<void*>(offsetof(UIVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UIVertex),
                              reinterpret_cast<void*>(offsetof(UIVertex, uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UIVertex),
                              reinterpret_cast<void*>(offsetof(UIVertex, color)));
        // The index buffer binding is stored in the vertex array, so it is made while that array
        // is still bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Ibo);
        glBindVertexArray(0);
        m_White = UITextureData::White();
        return ProgramFor("") != nullptr;
    }

    /// Draws the calls; positions are in a space whose origin is the screen's centre, `halfSize` away
    /// from each edge.
    void Draw(const std::vector<UIDrawCall>& calls, glm::vec2 halfSize) {
        if (calls.empty()) return;
        std::vector<UIVertex> vertices;
        // The vertices of all calls go into one buffer, so a list needs a single upload; each call
        // then draws its own range. Every call must hold whole quads of four vertices, or the
        // ranges after it would shift.
        for (const UIDrawCall& c : calls)
            vertices.insert(vertices.end(), c.vertices.begin(), c.vertices.end());
        const size_t quads = vertices.size() / 4;
        // The index pattern is the same for any quads, so it is uploaded again only when a list
        // outgrows it, and then at twice the need: 5 quads need 30 indices, and 60 are made. Quad
        // 1 gets 4, 5, 6 and 4, 6, 7.
        if (m_Indices.size() < quads * 6) {
            m_Indices.clear();
            for (size_t q = 0; q < quads * 2; ++q) {
                auto b = static_cast<GLuint>(q * 4);
                m_Indices.insert(m_Indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
            }
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Ibo);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Indices.size() * sizeof(GLuint)),
                         m_Indices.data(), GL_STATIC_DRAW);
        }
        glBindVertexArray(m_Vao);
        glBindBuffer(GL_ARRAY_BUFFER, m_Vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UIVertex)),
                     vertices.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Ibo);
        // uTexture is not set here: a sampler uniform starts at 0, which is this texture unit.
        glActiveTexture(GL_TEXTURE0);
        size_t first = 0;
        for (const UIDrawCall& c : calls) {
            const size_t q = c.vertices.size() / 4;
            Program* p = ProgramFor(c.material.shader);
            if (!p) p = ProgramFor("");  // a broken or unknown shader draws as a plain widget
            if (p) {
                glUseProgram(p->id);
                glUniform2f(p->halfSize, halfSize.x, halfSize.y);
                // Without a texture the white one is bound, so the vertex colour shows unchanged.
                Bind(c.texture ? *c.texture : *m_White);
                glUniform1f(p->clipped, c.clipped ? 1.f : 0.f);
                glUniform4f(p->clip, c.clip.min.x, c.clip.min.y, c.clip.max.x, c.clip.max.y);
                glUniform2f(p->softness, c.softness.x, c.softness.y);
                glUniform1f(p->gray, c.material.GetFloat("_GrayScale"));
                // Material values come after the standard uniforms, so a material value named like
                // one of those replaces it for this call.
                for (const auto& [name, v] : c.material.floats) glUniform1f(p->Location(name), v);
                for (const auto& [name, v] : c.material.vectors)
                    glUniform4f(p->Location(name), v.x, v.y, v.z, v.w);
                for (const auto& [name, m] : c.material.matrices)
                    glUniformMatrix4fv(p->Location(name), 1, GL_FALSE, &m[0][0]);
                // The last argument is a byte offset into the index buffer: after 3 quads of
                // earlier calls it is 3 * 6 * 4 = 72.
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(q * 6), GL_UNSIGNED_INT,
                               reinterpret_cast<void*>(first * 6 * sizeof(GLuint)));
            }
            // Advances even when no program was found, because the skipped call's vertices are in
            // the buffer all the same.
            first += q;
        }
        glBindVertexArray(0);
        glUseProgram(0);
    }

private:
    // Returns null for a program that failed before. The pointer stays valid while other programs
    // are added, since std::map does not move its elements, but not past the clear in Init.
    Program* ProgramFor(const std::string& name) {
        if (auto it = m_Programs.find(name); it != m_Programs.end())
            return it->second.id ? &it->second : nullptr;
        Program& p = m_Programs[name];  // stays empty (and is not retried) when it fails
        auto src = ShaderSources().find(name);
        if (src == ShaderSources().end()) {
            Log::Error("UIRenderer : no UI shader named " + name);
            return nullptr;
        }
        GLuint id = LinkProgram(kVertex, src->second.c_str(), "UIRenderer : UI shader \"" + name + "\"");
        if (!id) return nullptr;
        p.id = id;
        p.halfSize = glGetUniformLocation(id, "uHalfSize");
        p.clip = glGetUniformLocation(id, "uClip");
        p.softness = glGetUniformLocation(id, "uSoftness");
        p.clipped = glGetUniformLocation(id, "uClipped");
        p.gray = glGetUniformLocation(id, "uGray");
        return &p;
    }

    // Leaves the texture bound, and uploads the pixels only when their version differs from the
    // uploaded one.
    static void Bind(UITextureData& t) {
        const int generation = Window::CurrentContextGeneration();
        if (t.contextGeneration != generation) {
            t.handle = 0;  // names of an earlier context are gone with it
            t.uploadedVersion = 0;
        }
        if (!t.handle) {
            glGenTextures(1, &t.handle);
            t.contextGeneration = generation;
        }
        glBindTexture(GL_TEXTURE_2D, t.handle);
        if (t.uploadedVersion != t.version && t.width > 0 && t.height > 0) {
            // Rows are stored from the top; GL wants the bottom row first. Row by row, straight from the
            // pixels: a flipped copy would hold a second page at every upload.
            const bool grey = t.channels == 2;
            const size_t row = static_cast<size_t>(t.width) * (grey ? 2 : 4);
            // Too few pixels for the stated size would make the row loop read past the end.
            // uploadedVersion stays as it was, so the next Bind tries again.
            if (t.rgba.size() < row * static_cast<size_t>(t.height)) return;
            const GLenum format = grey ? GL_RG : GL_RGBA;
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            // Allocates the storage without data; the loop then fills it, the first stored row of
            // a texture 4 high going to GL row 3.
            glTexImage2D(GL_TEXTURE_2D, 0, grey ? GL_RG8 : GL_RGBA8, t.width, t.height, 0, format,
                         GL_UNSIGNED_BYTE, nullptr);
            for (int y = 0; y < t.height; ++y)
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, t.height - 1 - y, t.width, 1, format, GL_UNSIGNED_BYTE,
                                t.rgba.data() + static_cast<size_t>(y) * row);
            // A grey page samples as grey, grey, grey, alpha, as the shader expects of RGBA.
            const GLint swizzle[4] = {GL_RED, grey ? GL_RED : GL_GREEN, grey ? GL_RED : GL_BLUE,
                                      grey ? GL_GREEN : GL_ALPHA};
            glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            if (t.mipmaps) {
                // Built after the last row is in place, as the smaller levels are computed from
                // the full image.
                glGenerateMipmap(GL_TEXTURE_2D);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
            } else {
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            }
            t.uploadedVersion = t.version;
        }
    }

    GLuint m_Vao = 0, m_Vbo = 0, m_Ibo = 0;
    int m_Generation = 0;
    std::map<std::string, Program> m_Programs;
    // Copy of what m_Ibo holds; its size tells Draw how many quads are covered, so it must be
    // emptied whenever the buffer is made anew.
    std::vector<GLuint> m_Indices;
    std::shared_ptr<UITextureData> m_White;
};

// Keeps the last size when the framebuffer is empty. The size is set first because
// pixelSizeAdjustment reads it. The raster scale is pixels per UI unit: at 1280x720 one pixel is
// 1.5 units, which gives about 0.67.
void SyncScreen(glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0) return;
    UIRoot::SetScreenSize(size);
    if (UIRoot* root = UIRoot::Find()) TrueTypeFont::SetRasterScale(1.f / root->pixelSizeAdjustment());
}

}  // namespace

/// Lives on a hidden object of the engine for as long as the engine: holds the overlay registration
/// and the GL objects of the UI shader.
class UIRendererHook : public Component {
public:
    void Awake() override {
        m_Gfx = sceneObject().engine().GetModule<GfxModule>();
        if (!m_Gfx) return;
        // The callbacks hold the state by shared pointer and do not touch this component, so the
        // GL objects last as long as any of them does.
        auto state = m_State;
        m_Overlay = m_Gfx->AddOverlayRenderer(
            [state](const OverlayContext& ctx) {
                SyncScreen(ctx.framebufferSize);
                Engine* e = Engine::CurrentOrNull();
                if (!e || !state->Init()) return;
                // Every root gets its own list and half size, in UI units.
                for (UIRoot* root : e->FindObjectsOfType<UIRoot>())
                    state->Draw(UIDrawList::Build(*root),
                                glm::vec2(root->activeWidth(), root->activeHeight()) * 0.5f);
            },
            100);
        // The immediate-mode GUI pass: over the widgets, in screen pixels.
        m_GuiOverlay = m_Gfx->AddOverlayRenderer(
            [state](const OverlayContext& ctx) {
                Engine* e = Engine::CurrentOrNull();
                if (!e || ctx.framebufferSize.x <= 0 || ctx.framebufferSize.y <= 0) return;
                const glm::vec2 screen(ctx.framebufferSize);
                Gui gui = ImmediateGui::RunPass(*e, screen);
                // The pass has already run at this point; only the font lookup and the drawing are
                // skipped when it left no labels.
                if (gui.labels().empty()) return;
                auto font = TrueTypeFont::Default();
                if (!font || !state->Init()) return;
                // Half the framebuffer size makes one unit equal one pixel here, unlike the UI
                // units of the roots.
                state->Draw(ImmediateGui::BuildDrawCalls(gui, *font), screen * 0.5f);
            },
            200);
    }
    void OnDestroy() override {
        // A handle of 0 means nothing was registered, as when Awake found no graphics module.
        if (m_Gfx && m_Overlay) m_Gfx->RemoveOverlayRenderer(m_Overlay);
        if (m_Gfx && m_GuiOverlay) m_Gfx->RemoveOverlayRenderer(m_GuiOverlay);
        m_Overlay = m_GuiOverlay = 0;
    }

private:
    GfxModule* m_Gfx = nullptr;  ///< the engine's module; modules outlive every object
    int m_Overlay = 0;
    int m_GuiOverlay = 0;
    std::shared_ptr<GLState> m_State = std::make_shared<GLState>();
};

void UIRenderer::RegisterShader(const std::string& name, std::string fragmentSource) {
    // The empty name is the fallback for shaders that fail, so its source has to stay the built-in
    // one.
    if (name.empty()) {
        Log::Error("UIRenderer : the standard UI shader cannot be replaced");
        return;
    }
    // Programs are linked on first use, so a shader registered after the first frame still counts.
    ShaderSources()[name] = std::move(fragmentSource);
}

const char* UIRenderer::StandardFragmentShader() {
    return kFragment;
}

void UIRenderer::Attach() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return;
    // Done before the graphics checks below, so touches reach the UI even in null mode. Further
    // roots waking just install the same callbacks again.
    if (engine->GetModule<Input>()) {
        // Touches of the input module reach the UI camera; the game asks the camera about the UI.
        UICamera::touchSource = [](UICamera& camera) {
            for (const Touch& t : Input::touches())
                if (t.phase != TouchPhase::Stationary) camera.SubmitTouch(t.fingerId, t.phase, t.position);
        };
        Input::SetPointerOverUIQuery([](glm::vec2 p) {
            UICamera* camera = UICamera::main();
            return camera && camera->IsOverUI(p);
        });
    }
    GfxModule* gfx = engine->GetModule<GfxModule>();
    if (!gfx || !gfx->ready() || gfx->nullMode()) return;
    SyncScreen(gfx->framebufferSize());
    // One hook serves all roots; a second would draw everything twice.
    if (engine->FindObjectOfType<UIRendererHook>(true)) return;
    SceneObject& o = engine->CreateObject("[UIRenderer]");
    // The hook has to survive scene loads, since its destruction unregisters both overlays.
    engine->KeepAcrossLoads(o);
    o.AddComponent<UIRendererHook>();
}

}  // namespace Engine::UI
