#include "table/TableTextures.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/core/Log.h"
#include "table/KeptTextures.h"

namespace Game {
namespace {

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

/// Writes colour `c` at (x, y) of an RGBA image `width` pixels wide, fully opaque.
void PutOpaque(std::vector<std::uint8_t>& pixels, int width, int x, int y, const glm::vec3& c) {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    pixels[i] = ToByte(c.r);
    pixels[i + 1] = ToByte(c.g);
    pixels[i + 2] = ToByte(c.b);
    pixels[i + 3] = 255;
}

float Hash(int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.f;
}

/// Value noise, smooth between lattice points `cell` pixels apart.
float Noise(float x, float y) {
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float fx = x - static_cast<float>(ix), fy = y - static_cast<float>(iy);
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    float a = Hash(ix, iy), b = Hash(ix + 1, iy), c = Hash(ix, iy + 1), d = Hash(ix + 1, iy + 1);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

/// A number drawn once in a bold face, sampled as ink coverage in a unit box.
class NumberStamp {
public:
    explicit NumberStamp(int number) {
        static const std::vector<unsigned char> font = LoadFont();
        if (font.empty() || number <= 0) return;
        stbtt_fontinfo info{};
        if (!stbtt_InitFont(&info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0))) return;
        const float scale = stbtt_ScaleForPixelHeight(&info, 160.f);
        const std::string text = std::to_string(number);
        // Lay the digits out on a baseline and find the ink box.
        struct Glyph {
            int x0, y0, x1, y1;
            float pen;
            int cp;
        };
        std::vector<Glyph> glyphs;
        float pen = 0.f;
        int minX = 1 << 20, minY = 1 << 20, maxX = -(1 << 20), maxY = -(1 << 20);
        for (size_t i = 0; i < text.size(); ++i) {
            int cp = text[i];
            int advance = 0, lsb = 0;
            stbtt_GetCodepointHMetrics(&info, cp, &advance, &lsb);
            Glyph g{0, 0, 0, 0, pen, cp};
            stbtt_GetCodepointBitmapBox(&info, cp, scale, scale, &g.x0, &g.y0, &g.x1, &g.y1);
            int px = static_cast<int>(std::lround(pen));
            minX = std::min(minX, px + g.x0);
            maxX = std::max(maxX, px + g.x1);
            minY = std::min(minY, g.y0);
            maxY = std::max(maxY, g.y1);
            glyphs.push_back(g);
            pen += static_cast<float>(advance) * scale * 0.92f;  // digits a touch closer, as printed on balls
        }
        m_W = maxX - minX + 8;
        m_H = maxY - minY + 8;
        m_Ink.assign(static_cast<size_t>(m_W) * static_cast<size_t>(m_H), 0.f);
        for (const Glyph& g : glyphs) {
            int w = g.x1 - g.x0, h = g.y1 - g.y0;
            if (w <= 0 || h <= 0) continue;
            std::vector<unsigned char> bitmap(static_cast<size_t>(w) * static_cast<size_t>(h));
            stbtt_MakeCodepointBitmap(&info, bitmap.data(), w, h, w, scale, scale, g.cp);
            int ox = static_cast<int>(std::lround(g.pen)) + g.x0 - minX + 4, oy = g.y0 - minY + 4;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    float& ink = m_Ink[static_cast<size_t>(oy + y) * static_cast<size_t>(m_W) +
                                       static_cast<size_t>(ox + x)];
                    ink = std::max(ink, static_cast<float>(bitmap[static_cast<size_t>(y * w + x)]) / 255.f);
                }
        }
    }

    /// Ink at (x, y) in the circle's frame (-1..1 across the circle, y up); the ink box is centred with
    /// its height `height` circle units (narrowed if the number is wide).
    float Coverage(float x, float y, float height) const {
        if (m_Ink.empty()) return 0.f;
        const float inkH = static_cast<float>(m_H - 8), inkW = static_cast<float>(m_W - 8);
        float pixelsPerUnit = inkH / height;
        if (inkW / pixelsPerUnit > 1.5f) pixelsPerUnit = inkW / 1.5f;
        float px = static_cast<float>(m_W) * 0.5f + x * pixelsPerUnit - 0.5f;
        float py = static_cast<float>(m_H) * 0.5f - y * pixelsPerUnit - 0.5f;
        int ix = static_cast<int>(std::floor(px)), iy = static_cast<int>(std::floor(py));
        float fx = px - static_cast<float>(ix), fy = py - static_cast<float>(iy);
        auto at = [&](int a, int b) {
            if (a < 0 || b < 0 || a >= m_W || b >= m_H) return 0.f;
            return m_Ink[static_cast<size_t>(b) * static_cast<size_t>(m_W) + static_cast<size_t>(a)];
        };
        float top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * fx;
        float bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * fx;
        return top + (bottom - top) * fy;
    }

private:
    static std::vector<unsigned char> LoadFont() {
        for (const char* path : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                 "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
            std::ifstream in(path, std::ios::binary);
            if (in) return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        }
        Engine::Log::Warning("TableTextures: no DejaVu font found; the balls carry no numbers");
        return {};
    }

    int m_W = 0, m_H = 0;
    std::vector<float> m_Ink;
};

}  // namespace

std::shared_ptr<Engine::Texture> TableTextures::Ball(const TableBall& ball, int width) {
    const int w = std::max(16, width), h = w / 2;
    std::vector<std::uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    const glm::vec3 white{0.97f, 0.96f, 0.92f};
    const bool numbered = ball.kind != 0 && ball.number > 0;
    const bool striped = ball.kind == -1;
    const float pixelAngle = glm::pi<float>() / static_cast<float>(h);
    const float circleAngle = glm::radians(25.f);
    const float bandAngle = glm::radians(31.f);
    const NumberStamp stamp(numbered ? ball.number : 0);
    const glm::vec3 centres[2] = {{-1.f, 0.f, 0.f}, {1.f, 0.f, 0.f}};
    auto coverage = [&](float distance) { return std::clamp(distance / pixelAngle + 0.5f, 0.f, 1.f); };

    for (int y = 0; y < h; ++y) {
        float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
        float phi = (v - 0.5f) * glm::pi<float>();
        for (int x = 0; x < w; ++x) {
            float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
            float theta = u * glm::two_pi<float>();
            // The sphere mesh's parametrisation.
            glm::vec3 n{-std::sin(theta) * std::cos(phi), std::sin(phi), -std::cos(theta) * std::cos(phi)};
            glm::vec3 c = striped ? white : ball.color;
            if (striped) c = glm::mix(white, ball.color, coverage(bandAngle - std::abs(phi)));
            if (numbered) {
                for (const glm::vec3& centre : centres) {
                    float along = glm::dot(n, centre);
                    if (along <= 0.f) continue;
                    float angle = std::acos(std::min(1.f, along));
                    float inCircle = coverage(circleAngle - angle);
                    if (inCircle <= 0.f) continue;
                    c = glm::mix(c, white, inCircle);
                    // Tangent frame: right as a viewer looking at the circle sees it, up along +y.
                    glm::vec3 up{0.f, 1.f, 0.f};
                    glm::vec3 right = glm::cross(up, -centre);
                    float s = std::sin(circleAngle);
                    float ink = stamp.Coverage(glm::dot(n, right) / s, glm::dot(n, up) / s, 1.08f);
                    c = glm::mix(c, glm::vec3(0.05f), ink * inCircle);
                }
            }
            PutOpaque(pixels, w, x, y, c);
        }
    }
    auto texture = std::make_shared<Engine::Texture>(w, h, std::move(pixels));
    texture->SetName("Ball_" + std::to_string(ball.id));
    texture->wrap = Engine::TextureWrap::Clamp;
    return texture;
}

namespace {

/// What each texture is drawn from (the ball's id names it, so it is part of the key): a table
/// described with other colours gets textures of its own.
using TextureKey = std::tuple<char, int, int, int, float, float, float>;

constexpr int kSharedBallWidth = 128;

}  // namespace

std::shared_ptr<Engine::Texture> TableTextures::SharedBall(const TableBall& ball) {
    return KeptTexture<TextureKey>(
        {'b', ball.id, ball.kind, ball.number, ball.color.r, ball.color.g, ball.color.b},
        // 128 x 64: a ball is about 25 pixels across at 1280 x 720 and 38 at 1920 x 1080, so the
        // half of the texture it shows has a texel or more per pixel; the finer levels of a
        // larger texture would never be sampled (8 MB of pixels for the 16 balls at 512 x 256).
        [&] { return Ball(ball, kSharedBallWidth); });
}

std::shared_ptr<Engine::Texture> TableTextures::SharedCloth(const glm::vec3& color) {
    return KeptTexture<TextureKey>({'c', 0, 0, 0, color.r, color.g, color.b}, [&] { return Cloth(color); });
}

std::shared_ptr<Engine::Texture> TableTextures::SharedWood(const glm::vec3& color) {
    return KeptTexture<TextureKey>({'w', 0, 0, 0, color.r, color.g, color.b}, [&] { return Wood(color); });
}

std::shared_ptr<Engine::Texture> TableTextures::Cloth(const glm::vec3& color, int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        float ny = (static_cast<float>(y) + 0.5f) / static_cast<float>(height) * 2.f - 1.f;
        for (int x = 0; x < width; ++x) {
            float nx = (static_cast<float>(x) + 0.5f) / static_cast<float>(width) * 2.f - 1.f;
            // The lamp over the table: brighter in the middle, falling off towards the cushions.
            float pool = 1.08f - 0.16f * (nx * nx * 0.8f + ny * ny);
            float felt = 0.97f + 0.05f * Noise(static_cast<float>(x) * 0.35f, static_cast<float>(y) * 0.35f) +
                         0.03f * (Hash(x, y) - 0.5f);
            glm::vec3 c = color * pool * felt;
            PutOpaque(pixels, width, x, y, c);
        }
    }
    auto texture = std::make_shared<Engine::Texture>(width, height, std::move(pixels));
    texture->SetName("Cloth");
    texture->mipmaps = false;  // the table camera looks straight down: about one texel a pixel
    texture->wrap = Engine::TextureWrap::Clamp;
    return texture;
}

std::shared_ptr<Engine::Texture> TableTextures::Wood(const glm::vec3& color, int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float fx = static_cast<float>(x);
            // Grain lines run along v; a slow wobble keeps them from looking ruled.
            float wobble = 6.f * Noise(fx * 0.02f, static_cast<float>(y) * 0.01f);
            float grain = 0.5f + 0.5f * std::sin((fx + wobble) * 0.45f + 3.f * Noise(fx * 0.05f, 0.f));
            float fine = Noise(fx * 0.8f, static_cast<float>(y) * 0.05f);
            float k = 0.82f + 0.14f * grain + 0.08f * fine;
            glm::vec3 c = color * k;
            PutOpaque(pixels, width, x, y, c);
        }
    }
    auto texture = std::make_shared<Engine::Texture>(width, height, std::move(pixels));
    texture->SetName("Wood");
    return texture;
}

std::shared_ptr<Engine::Texture> TableTextures::BallShadow(int size) {
    std::vector<std::uint8_t> pixels(static_cast<size_t>(size) * static_cast<size_t>(size) * 4, 0);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.f - 1.f;
            float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.f - 1.f;
            float d = std::sqrt(dx * dx + dy * dy) / 0.42f;  // 1 at the blob's rim
            // Dark under the ball (its rim is at d = 0.7), a soft penumbra out to d = 1.2.
            float t = std::clamp((1.2f - d) / 0.6f, 0.f, 1.f);
            float a = t * t * (3.f - 2.f * t);
            pixels[(static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4 + 3] =
                ToByte(a);
        }
    }
    auto texture = std::make_shared<Engine::Texture>(size, size, std::move(pixels));
    texture->SetName("BallShadow");
    texture->wrap = Engine::TextureWrap::Clamp;
    return texture;
}

}  // namespace Game
