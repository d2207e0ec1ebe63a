#pragma once
// An RGBA8 texture: pixels kept on the CPU, uploaded to GL the first time it is bound.
// Shared between materials through std::shared_ptr. Rows run bottom to top (GL order).
// An asset kind of Resources: Resources::Load<Texture>("art/ball") reads "art/ball.png" of the package.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/GLResource.h"
#include "engine/platform/Asset.h"

namespace Engine {

enum class TextureWrap { Repeat, Clamp };

class Texture final : public Asset {
public:
    Texture(int width, int height, std::vector<std::uint8_t> rgba);
    ~Texture();

    /// Pixels in top-to-bottom row order (as image files store them) are flipped on the way in.
    static std::shared_ptr<Texture> FromImageRows(int width, int height, const std::uint8_t* rgbaTopDown);
    /// Decodes a PNG (or any format stb_image reads) file; nullptr and a log line on failure.
    static std::shared_ptr<Texture> Load(const std::string& path);
    static std::shared_ptr<Texture> FromEncoded(const std::uint8_t* bytes, std::size_t size,
                                                const std::string& name);
    /// One pixel of a colour (components 0..255).
    static std::shared_ptr<Texture> Solid(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                          std::uint8_t a = 255);
    /// White disc whose alpha falls smoothly from 1 at the centre to 0 at the rim (blob shadows, glows).
    static std::shared_ptr<Texture> SoftDisc(int size, float hardness = 0.f);

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    const std::vector<std::uint8_t>& pixels() const { return m_Pixels; }
    std::vector<std::uint8_t>& mutablePixels() {
        m_Dirty = true;
        return m_Pixels;
    }

    // ---- as an asset kind of Resources ----
    static std::vector<std::string> FileExtensions() { return {".png", ".jpg", ".tga", ".bmp"}; }
    static std::shared_ptr<Texture> LoadFromFile(const std::string& file) { return Load(file); }

    TextureWrap wrap = TextureWrap::Repeat;
    bool smooth = true;  ///< linear filtering (else nearest)
    bool mipmaps = true;

    /// Binds to the texture unit, uploading first when needed. Needs a current GL context.
    /// Returns the GL name.
    unsigned Bind(int unit) const;

private:
    int m_Width;
    int m_Height;
    std::vector<std::uint8_t> m_Pixels;
    mutable unsigned m_Name = 0;
    mutable bool m_Dirty = true;
    mutable Detail::GLOwner m_Owner;
};

}  // namespace Engine
