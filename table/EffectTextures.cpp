#include "table/EffectTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include "table/KeptTextures.h"

namespace Game {
namespace {

constexpr float kTwoPi = glm::two_pi<float>();
const glm::vec3 kRimColour{0.04f, 0.04f, 0.07f};
constexpr float kRimAlpha = 0.85f;
constexpr float kRim = 0.04f;  ///< width of the dark rim round every bright stroke, in rho

/// Signed distance (in rho) of the point at polar (rho, angle) from a stroke along the circle of
/// radius `rc`, half as wide as `hw`, spanning `span` radians centred on `mid`, with round caps.
float ArcDistance(float rho, float angle, float rc, float hw, float mid, float span) {
    float off = std::remainder(angle - mid, kTwoPi);
    const float half = span * 0.5f;
    if (std::abs(off) <= half) return std::abs(rho - rc) - hw;
    const float end = mid + (off > 0.f ? half : -half);
    const glm::vec2 p{rho * std::cos(angle), rho * std::sin(angle)};
    const glm::vec2 e{rc * std::cos(end), rc * std::sin(end)};
    return glm::distance(p, e) - hw;
}

/// Signed distance of the point from a triangle spike along the direction `mid`: its base of half
/// width `halfBase` at rho `base`, its tip at rho `tip` (tip below base points inwards).
float SpikeDistance(float rho, float angle, float mid, float base, float tip, float halfBase) {
    const float off = std::remainder(angle - mid, kTwoPi);
    const glm::vec2 p{rho * std::cos(off), rho * std::sin(off)};  // spike along +x
    const glm::vec2 a{base, -halfBase}, b{base, halfBase}, c{tip, 0.f};
    auto edge = [&p](glm::vec2 from, glm::vec2 to) {
        const glm::vec2 d = to - from, n = glm::normalize(glm::vec2(d.y, -d.x));
        return glm::dot(p - from, n);
    };
    // With the tip beyond the base the corners run clockwise and the edge normals point inwards.
    const float s = (tip > base) ? -1.f : 1.f;
    return std::max({s * edge(a, b), s * edge(b, c), s * edge(c, a)});
}

/// Rasterises a radial effect: `distance` gives the signed distance (rho units) of a point from the
/// bright strokes; inside is white, a band of kRim round it is the dark rim. 4 x 4 samples a pixel.
std::shared_ptr<Engine::Texture> Strokes(int size, const std::function<float(float, float)>& distance) {
    std::vector<std::uint8_t> px(static_cast<size_t>(size) * static_cast<size_t>(size) * 4, 0);
    constexpr int kSub = 4;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float core = 0.f, rim = 0.f;
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx) {
                    const float u = (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSub) /
                                        static_cast<float>(size) * 2.f -
                                    1.f;
                    const float v = (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSub) /
                                        static_cast<float>(size) * 2.f -
                                    1.f;
                    const float rho = std::sqrt(u * u + v * v);
                    const float d = distance(rho, std::atan2(v, u));
                    core += d <= 0.f ? 1.f : 0.f;
                    rim += d <= kRim ? 1.f : 0.f;
                }
            core /= kSub * kSub;
            rim /= kSub * kSub;
            const float alpha = core + (rim - core) * kRimAlpha;
            const glm::vec3 colour =
                alpha > 0.f ? (core * glm::vec3(1.f) + (rim - core) * kRimAlpha * kRimColour) / alpha
                            : glm::vec3(0.f);
            const size_t i =
                (static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4;
            px[i] = static_cast<std::uint8_t>(std::lround(std::clamp(colour.r, 0.f, 1.f) * 255.f));
            px[i + 1] = static_cast<std::uint8_t>(std::lround(std::clamp(colour.g, 0.f, 1.f) * 255.f));
            px[i + 2] = static_cast<std::uint8_t>(std::lround(std::clamp(colour.b, 0.f, 1.f) * 255.f));
            px[i + 3] = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.f, 1.f) * 255.f));
        }
    auto tex = std::make_shared<Engine::Texture>(size, size, std::move(px));
    tex->wrap = Engine::TextureWrap::Clamp;
    return tex;
}

/// What a texture is drawn from; each is drawn once per process and shared by every table after.
using Key = std::tuple<char, int, float, float, int>;

}  // namespace

std::shared_ptr<Engine::Texture> EffectTextures::Reticle(int size) {
    return KeptTexture<Key>({'r', size, 0.f, 0.f, 0}, [size] { return DrawReticle(size); });
}

std::shared_ptr<Engine::Texture> EffectTextures::DrawReticle(int size) {
    constexpr float kArc = glm::radians(62.f);
    return Strokes(size, [](float rho, float angle) {
        float d = 1e9f;
        for (int k = 0; k < 4; ++k) {
            const float mid = glm::quarter_pi<float>() + static_cast<float>(k) * glm::half_pi<float>();
            d = std::min(d, ArcDistance(rho, angle, 0.73f, 0.07f, mid, kArc));
            d = std::min(d, SpikeDistance(rho, angle, mid, 0.72f, kReticleClear + kRim + 0.01f, 0.1f));
        }
        return d;
    });
}

std::shared_ptr<Engine::Texture> EffectTextures::Crown(int size) {
    return KeptTexture<Key>({'c', size, 0.f, 0.f, 0}, [size] { return DrawCrown(size); });
}

std::shared_ptr<Engine::Texture> EffectTextures::DrawCrown(int size) {
    return Strokes(size, [](float rho, float angle) {
        float d = std::abs(rho - 0.60f) - 0.06f;
        for (int k = 0; k < 8; ++k) {
            const float mid = static_cast<float>(k) * glm::quarter_pi<float>();
            d = std::min(d, SpikeDistance(rho, angle, mid, 0.64f, 0.93f, 0.085f));
        }
        return d;
    });
}

std::shared_ptr<Engine::Texture> EffectTextures::Halo(float clear, int size) {
    return KeptTexture<Key>({'h', size, clear, 0.f, 0}, [=] { return DrawHalo(clear, size); });
}

std::shared_ptr<Engine::Texture> EffectTextures::DrawHalo(float clear, int size) {
    std::vector<std::uint8_t> px(static_cast<size_t>(size) * static_cast<size_t>(size) * 4, 255);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.f - 1.f;
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.f - 1.f;
            const float rho = std::sqrt(u * u + v * v);
            float a = 0.f;
            if (rho >= clear) {
                const float rise = std::clamp((rho - clear) / 0.035f, 0.f, 1.f);
                const float fall = std::exp(-std::pow((rho - clear - 0.035f) / 0.32f, 2.f));
                a = rise * fall * (1.f - glm::smoothstep(0.86f, 1.f, rho));
            }
            const size_t i =
                (static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4;
            px[i + 3] = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.f, 1.f) * 255.f));
        }
    auto tex = std::make_shared<Engine::Texture>(size, size, std::move(px));
    tex->wrap = Engine::TextureWrap::Clamp;
    return tex;
}

std::shared_ptr<Engine::Texture> EffectTextures::DashRing(float inner, float outer, int dashes, int size) {
    return KeptTexture<Key>({'d', size, inner, outer, dashes},
                            [=] { return DrawDashRing(inner, outer, dashes, size); });
}

std::shared_ptr<Engine::Texture> EffectTextures::DrawDashRing(float inner, float outer, int dashes,
                                                              int size) {
    const float rc = (inner + outer) * 0.5f, hw = std::max(0.01f, (outer - inner) * 0.5f - kRim);
    const float slot = kTwoPi / static_cast<float>(std::max(1, dashes));
    return Strokes(size, [=](float rho, float angle) {
        const float k = std::round(angle / slot);
        return ArcDistance(rho, angle, rc, hw, k * slot, slot * 0.5f);
    });
}

}  // namespace Game
