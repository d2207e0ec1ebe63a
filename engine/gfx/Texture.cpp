/*
 * Keeps RGBA pixels in memory, bottom row first as GL expects, and creates the GL texture only
 * when Bind first needs it. The factory methods make no GL calls: they decode or compute pixels
 * and pass them to the constructor. Bind uploads when the texture has no GL object yet or is
 * marked dirty, and otherwise just binds it.
 */
#include "engine/gfx/Texture.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/gfx/GL.h"

namespace Engine {

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : m_Width(std::max(1, width)), m_Height(std::max(1, height)), m_Pixels(std::move(rgba)) {
    // Makes the buffer match the clamped size, because glTexImage2D reads width * height * 4
    // bytes. Missing bytes become 255 and surplus ones are dropped.
    m_Pixels.resize(static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height) * 4, 255);
}

Texture::~Texture() {
    if (m_Name && m_Owner.CanDelete()) glDeleteTextures(1, &m_Name);
}

// Copies the rows in reverse, since images store the top row first: with height 4, source row 0
// lands in row 3. The caller keeps ownership of its buffer.
std::shared_ptr<Texture> Texture::FromImageRows(int width, int height, const std::uint8_t* rgbaTopDown) {
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(pixels.data() + static_cast<size_t>(height - 1 - y) * row,
                    rgbaTopDown + static_cast<size_t>(y) * row, row);
    return std::make_shared<Texture>(width, height, std::move(pixels));
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    int w = 0, h = 0, n = 0;
    // The final 4 asks for four channels whatever the file holds; n receives the file's own count.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data) {
        Log::Error(Format("Texture.Load: cannot read \"{0}\": {1}", path, stbi_failure_reason()));
        return nullptr;
    }
    auto texture = FromImageRows(w, h, data);
    stbi_image_free(data);
    texture->SetName(std::filesystem::path(path).stem().string());
    return texture;
}

std::shared_ptr<Texture> Texture::FromEncoded(const std::uint8_t* bytes, std::size_t size,
                                              const std::string& name) {
    int w = 0, h = 0, n = 0;
    stbi_uc* data = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &n, 4);
    if (!data) {
        Log::Error(Format("Texture.FromEncoded: cannot decode \"{0}\": {1}", name, stbi_failure_reason()));
        return nullptr;
    }
    auto texture = FromImageRows(w, h, data);
    stbi_image_free(data);
    texture->SetName(name);
    return texture;
}

std::shared_ptr<Texture> Texture::Solid(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    auto texture = std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>{r, g, b, a});
    texture->mipmaps = false;
    return texture;
}

std::shared_ptr<Texture> Texture::SoftDisc(int size, float hardness) {
    size = std::max(2, size);
    std::vector<std::uint8_t> pixels(static_cast<size_t>(size) * static_cast<size_t>(size) * 4, 255);
    const float h = std::clamp(hardness, 0.f, 0.99f);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.f - 1.f;
            float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.f - 1.f;
            // The disc ends a texel inside the border, so a clamped quad shows no edge.
            float d = std::sqrt(dx * dx + dy * dy) / (1.f - 2.f / static_cast<float>(size));
            // The alpha is full out to h of the radius, then falls to 0 at the rim: with h 0.5, a
            // distance of 0.75 gives t = 0.5. Capping h at 0.99 keeps the divisor above zero.
            float t = std::clamp((1.f - d) / (1.f - h), 0.f, 1.f);
            float a = t * t * (3.f - 2.f * t);  // smoothstep
            // Only alpha is written. Colour stays white throughout, so filtering brings no dark
            // fringe and the tint comes from the vertex colour.
            pixels[(static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4 + 3] =
                static_cast<std::uint8_t>(std::lround(a * 255.f));
        }
    }
    auto texture = std::make_shared<Texture>(size, size, std::move(pixels));
    texture->wrap = TextureWrap::Clamp;
    texture->SetName("SoftDisc");
    return texture;
}

unsigned Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    // A new GL name has no contents, so the dirty flag is set to force an upload below.
    if (!m_Owner.Uploaded()) {
        m_Name = 0;
        glGenTextures(1, &m_Name);
        m_Owner.MarkUploaded();
        m_Dirty = true;
    }
    glBindTexture(GL_TEXTURE_2D, m_Name);
    // Wrap, filter and mipmap settings are applied only along with an upload, so changing them
    // later has no effect until the texture is dirty again.
    if (m_Dirty) {
        m_Dirty = false;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_Width, m_Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     m_Pixels.data());
        const GLint wrapMode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
        GLint minFilter = smooth ? (mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR)
                                 : (mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
        // The mipmap filters need the full chain of levels; without it the texture would be
        // incomplete and could not be sampled properly.
        if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    }
    return m_Name;
}

}  // namespace Engine
