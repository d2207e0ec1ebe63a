/*
 * Owns the offscreen frame targets and runs a frame through them: cameras by depth, then overlays,
 * then a resolve and a copy to the window. The constructor leaves m_Window null in null mode or on
 * failure, and the drawing and reading methods test it before they touch GL or m_Renderer. Targets
 * are built lazily by RenderFrame and rebuilt when the drawable changes size. The single-sampled
 * target outlives the swap, which is what lets ReadLastFrameRGB and SaveScreenshot work between
 * frames.
 */
#include "engine/gfx/GfxModule.h"

#include <stb_image_write.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Screen.h"

namespace Engine {

GfxModule::GfxModule(const GfxOptions& options) : m_Options(options) {
    m_Size = {options.window.width, options.window.height};
    // Set before the early returns, so Screen has the requested size even when no window is made.
    Screen::SetSize(m_Size.x, m_Size.y);
    if (options.nullMode) return;
    m_Window = Window::Create(options.window);
    if (!m_Window) return;
    m_Renderer = std::make_unique<Renderer>();
    if (!m_Renderer->ok())
        Log::Error("GfxModule: the built-in shaders did not compile; nothing will be drawn");
    // Starts at 1 so that a query that writes nothing still leaves a usable limit.
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    int wanted = options.samples;
    // Zero or less asks for a choice by driver: 1 sample on a software rasteriser, 4 otherwise.
    if (wanted <= 0) {
        const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        const std::string name = renderer ? renderer : "";
        const bool software = name.find("llvmpipe") != std::string::npos ||
                              name.find("softpipe") != std::string::npos ||
                              name.find("Software") != std::string::npos;
        wanted = software ? 1 : 4;
    }
    // Asking for 8 where the driver allows 4 gives 4. The inner max keeps the upper bound at 1 or
    // more, since std::clamp is undefined when the bounds cross.
    m_Samples = std::clamp(wanted, 1, std::max(1, static_cast<int>(maxSamples)));
    m_Size = m_Window->drawableSize();
    Screen::SetSize(m_Size.x, m_Size.y);
}

GfxModule::~GfxModule() {
    if (m_Window) {
        // GL objects must go while the window's context still exists, so this happens here, before
        // the members are destroyed.
        m_Renderer.reset();
        DestroyTargets();
    }
}

GfxModule* GfxModule::Current() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->GetModule<GfxModule>() : nullptr;
}

void GfxModule::DestroyTargets() {
    if (m_Fbo) glDeleteFramebuffers(1, &m_Fbo);
    if (m_Color) glDeleteRenderbuffers(1, &m_Color);
    if (m_Depth) glDeleteRenderbuffers(1, &m_Depth);
    if (m_MsFbo) glDeleteFramebuffers(1, &m_MsFbo);
    if (m_MsColor) glDeleteRenderbuffers(1, &m_MsColor);
    if (m_MsDepth) glDeleteRenderbuffers(1, &m_MsDepth);
    // Zeroed names matter beyond cleanup: EnsureTargets rebuilds when m_Fbo is 0, and RenderFrame
    // takes a nonzero m_MsFbo to mean that multisampling is in use.
    m_Fbo = m_Color = m_Depth = m_MsFbo = m_MsColor = m_MsDepth = 0;
    m_TargetSize = {0, 0};
}

void GfxModule::EnsureTargets(glm::ivec2 size) {
    if (size == m_TargetSize && m_Fbo) return;
    DestroyTargets();
    // Builds one framebuffer with colour and depth-stencil storage; a sample count of 0 means
    // plain storage. Both targets share size and colour format, because a multisampled resolve
    // needs equal rectangles and, on OpenGL ES 3.0, equal formats.
    auto make = [&](unsigned& fbo, unsigned& color, unsigned& depth, int samples) {
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_RGBA8, size.x,
                                         size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_DEPTH24_STENCIL8,
                                         size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log::Error(Format("GfxModule: frame target {0}x{1} ({2} samples) is incomplete", size.x, size.y,
                              samples));
    };
    make(m_Fbo, m_Color, m_Depth, 1);
    if (m_Samples > 1) make(m_MsFbo, m_MsColor, m_MsDepth, m_Samples);
    // Recorded even after an incomplete target, so the error is logged once per rebuild and not on
    // each frame.
    m_TargetSize = size;
}

void GfxModule::OnFrameStart() {
    if (!m_Window) return;
    const glm::ivec2 size = m_Window->drawableSize();
    if (size.x <= 0 || size.y <= 0) return;  // minimised: keep the last size
    m_Size = size;
    Screen::SetSize(m_Size.x, m_Size.y);
}

void GfxModule::OnRender() {
    RenderFrame();
}

void GfxModule::RenderFrame() {
    if (!m_Window) return;
    m_Size = m_Window->drawableSize();
    // Returning here leaves the targets and the frame counter alone, so the previous frame can
    // still be read back.
    if (m_Size.x <= 0 || m_Size.y <= 0) return;  // minimised
    Screen::SetSize(m_Size.x, m_Size.y);
    EnsureTargets(m_Size);
    const unsigned drawFbo = m_MsFbo ? m_MsFbo : m_Fbo;
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo);
    glViewport(0, 0, m_Size.x, m_Size.y);

    std::vector<Camera*> cameras;
    Engine* engine = Engine::CurrentOrNull();
    if (engine) {
        cameras = engine->FindObjectsOfType<Camera>();
        std::erase_if(cameras, [](Camera* c) { return !c->enabled(); });
        // A stable sort keeps cameras of equal depth in the order they were found, so overlapping
        // ones do not swap places through sorting.
        std::stable_sort(cameras.begin(), cameras.end(),
                         [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    }
    // A first camera that clears the whole screen makes a clear of its own redundant; on a software
    // rasteriser a multisampled clear is a noticeable part of the frame.
    const bool firstClearsAll = !cameras.empty() &&
                                cameras.front()->clearFlags() == CameraClearFlags::SolidColor &&
                                cameras.front()->rect() == glm::vec4(0.f, 0.f, 1.f, 1.f);
    if (!firstClearsAll) {
        // glClear obeys the depth mask; with writes off the old depth values would stay.
        glDepthMask(GL_TRUE);
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    // Without an engine the list is empty, so the null pointer is not dereferenced.
    for (Camera* camera : cameras) m_Renderer->RenderCamera(*engine, *camera, m_Size, m_Settings);

    if (!m_Overlays.empty()) {
        // Overlays may add or remove overlays; walk a copy.
        std::vector<Overlay> overlays = m_Overlays;
        OverlayContext context{m_Size};
        for (const Overlay& o : overlays) {
            // Set again for each overlay, because the one before may have changed any of this
            // state.
            glBindFramebuffer(GL_FRAMEBUFFER, drawFbo);
            glViewport(0, 0, m_Size.x, m_Size.y);
            glDisable(GL_DEPTH_TEST);
            glDisable(GL_CULL_FACE);
            glDepthMask(GL_FALSE);
            glEnable(GL_BLEND);
            // Alpha has its own factors so that coverage adds up: 0.5 over a stored 0.5 gives
            // 0.75, where the colour factors would give 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            Engine::Guard("overlay renderer", [&] { o.fn(context); });
        }
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }

    if (m_MsFbo) {
        // Resolves the samples into m_Fbo first. Reading back needs a single-sampled target, and
        // the window's back buffer is undefined after a swap.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_MsFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Fbo);
        glBlitFramebuffer(0, 0, m_Size.x, m_Size.y, 0, 0, m_Size.x, m_Size.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, m_Size.x, m_Size.y, 0, 0, m_Size.x, m_Size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    m_Window->Swap();
    ++m_FramesRendered;
}

int GfxModule::AddOverlayRenderer(OverlayRenderer renderer, int order) {
    int id = m_NextOverlayId++;
    Overlay o{id, order, std::move(renderer)};
    // upper_bound places a newcomer after those of equal order, so ties run in the order added:
    // with orders 0, 0, 5 a new 0 goes in at index 2.
    auto at = std::upper_bound(m_Overlays.begin(), m_Overlays.end(), order,
                               [](int value, const Overlay& e) { return value < e.order; });
    m_Overlays.insert(at, std::move(o));
    return id;
}

void GfxModule::RemoveOverlayRenderer(int id) {
    // An unknown id removes nothing. A removal made from inside an overlay counts from the next
    // frame, as the current one walks a copy.
    std::erase_if(m_Overlays, [id](const Overlay& o) { return o.id == id; });
}

std::vector<unsigned char> GfxModule::ReadLastFrameRGB() const {
    if (!m_Window || !m_Fbo || m_FramesRendered == 0) return {};
    // Uses the size the target was built with; m_Size may already have changed since that frame
    // was drawn.
    const int w = m_TargetSize.x, h = m_TargetSize.y;
    // RGBA is the read format every GL (and GL ES) accepts; alpha is dropped on the way out, since
    // blended overlays leave it below 1 and a picture with it looks washed out.
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    std::vector<unsigned char> topDown(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    for (int y = 0; y < h; ++y) {
        // GL returns the bottom row first, so output row 0 of a 600-row frame comes from source
        // row 599.
        const unsigned char* src = rgba.data() + static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) * 4;
        unsigned char* dst = topDown.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * 3;
        for (int x = 0; x < w; ++x, src += 4, dst += 3) {
            dst[0] = src[0];
            dst[1] = src[1];
            dst[2] = src[2];
        }
    }
    return topDown;
}

bool GfxModule::SaveScreenshot(const std::string& path) const {
    std::vector<unsigned char> rgb = ReadLastFrameRGB();
    if (rgb.empty()) {
        Log::Error(Format("GfxModule.SaveScreenshot: no frame to save to \"{0}\"", path));
        return false;
    }
    // The last argument is the row stride in bytes, 2400 for a width of 800, and must match the
    // packed rows from ReadLastFrameRGB.
    if (!stbi_write_png(path.c_str(), m_TargetSize.x, m_TargetSize.y, 3, rgb.data(), m_TargetSize.x * 3)) {
        Log::Error(Format("GfxModule.SaveScreenshot: cannot write \"{0}\"", path));
        return false;
    }
    return true;
}

}  // namespace Engine
