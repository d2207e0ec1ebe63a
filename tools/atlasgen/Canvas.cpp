/*
 * Turns distance functions and paints into pixels. Fill samples a shape at every pixel centre,
 * converts the distance to coverage and hands the painted colour to Blend; Stroke reshapes the
 * distance and goes through Fill, while Mask feeds ready-made coverage to Blend. DrawText gets
 * such masks from stb_truetype, glyph by glyph. Bytes comes last, since it turns the premultiplied
 * pixels into straight colour for output.
 */
#include "tools/atlasgen/Canvas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace AtlasGen {

Color Hex(const std::string& s, float alpha) {
    // Two hex digits per channel: "#FF8000" starts at offset 1 and gives 1, 0.502 and 0. Text that
    // is too short or not hexadecimal makes substr or stoi throw.
    auto byte = [&](size_t i) { return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.f; };
    size_t o = !s.empty() && s[0] == '#' ? 1 : 0;
    return {byte(o), byte(o + 2), byte(o + 4), alpha};
}

Color Mix(const Color& a, const Color& b, float t) {
    // The clamp makes gradients hold their end colours outside their range.
    return a + (b - a) * std::clamp(t, 0.f, 1.f);
}

float RoundRect(Vec2 p, Vec2 c, Vec2 half, float r) {
    // With half size (10, 5) and radius 2, a point 12 right of the centre gives q = (4, -3) and a
    // distance of 4 + 0 - 2 = 2; the centre itself gives 0 - 3 - 2 = -5.
    Vec2 q = glm::abs(p - c) - half + Vec2(r);
    return glm::length(glm::max(q, Vec2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - r;
}

float Circle(Vec2 p, Vec2 c, float r) {
    return glm::length(p - c) - r;
}

float Capsule(Vec2 p, Vec2 a, Vec2 b, float r) {
    Vec2 pa = p - a, ba = b - a;
    // The lower bound avoids dividing by zero when a equals b; the capsule is then a circle.
    float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-6f), 0.f, 1.f);
    return glm::length(pa - ba * h) - r;
}

float Polygon(Vec2 p, const std::vector<Vec2>& v) {
    // d holds the squared distance until the single root at the end. The list must not be empty,
    // and neighbouring points must differ because the squared edge length is a divisor.
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vec2 e = v[j] - v[i], w = p - v[i];
        Vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.f, 1.f);
        d = std::min(d, glm::dot(b, b));
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        // Flips the sign for each edge crossed by a horizontal ray from p, so an odd number of
        // crossings means inside. One bound includes equality and the other does not, so a shared
        // corner is not counted twice.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

std::vector<Vec2> StarPoints(Vec2 c, float outer, float inner, int spikes, float rotation) {
    std::vector<Vec2> pts;
    for (int i = 0; i < spikes * 2; ++i) {
        // The quarter turn taken off puts the first outer point at the top, as y runs down. Five
        // spikes give ten points 36 degrees apart.
        float a =
            rotation + static_cast<float>(i) * 3.14159265f / static_cast<float>(spikes) - 3.14159265f * 0.5f;
        float r = i % 2 == 0 ? outer : inner;
        pts.push_back(c + Vec2(std::cos(a), std::sin(a)) * r);
    }
    return pts;
}

Paint Solid(const Color& c) {
    return [c](Vec2) { return c; };
}
Paint Vertical(const Color& top, const Color& bottom, float y0, float y1) {
    return [=](Vec2 p) { return Mix(top, bottom, (p.y - y0) / std::max(y1 - y0, 1e-3f)); };
}
Paint Radial(const Color& inner, const Color& outer, Vec2 c, float r) {
    return [=](Vec2 p) { return Mix(inner, outer, glm::length(p - c) / r); };
}

void Canvas::Blend(int x, int y, const Color& c, float cov) {
    float a = c.a * cov;
    if (a <= 0.f) return;
    Color& d = m_Px[static_cast<size_t>(y) * m_W + x];
    // Source-over on premultiplied values: white at alpha 0.5 over an empty pixel stores 0.5 in
    // all four channels. x and y must lie on the canvas, which both callers ensure.
    d = Color(glm::vec3(c) * a, a) + d * (1.f - a);
}

void Canvas::Fill(const Sdf& shape, const Paint& paint, float alpha) {
    for (int y = 0; y < m_H; ++y)
        for (int x = 0; x < m_W; ++x) {
            Vec2 p(x + 0.5f, y + 0.5f);
            // An outline through the pixel centre covers half of it; half a pixel further in gives
            // 1, half a pixel further out 0.
            float cov = std::clamp(0.5f - shape(p), 0.f, 1.f);
            if (cov > 0.f) Blend(x, y, paint(p), cov * alpha);
        }
}

void Canvas::Stroke(const Sdf& shape, float width, const Paint& paint, float alpha) {
    // For width 4 the new distance is -2 on the outline and 0 at 2 pixels to either side.
    Fill([&](Vec2 p) { return std::abs(shape(p)) - width * 0.5f; }, paint, alpha);
}

void Canvas::Mask(const std::vector<unsigned char>& cov, int w, int h, int x0, int y0, const Color& c) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int px = x0 + x, py = y0 + y;
            if (px < 0 || py < 0 || px >= m_W || py >= m_H) continue;
            Blend(px, py, c, cov[static_cast<size_t>(y) * w + x] / 255.f);
        }
}

std::vector<unsigned char> Canvas::Bytes() const {
    std::vector<unsigned char> out(m_Px.size() * 4);
    for (size_t i = 0; i < m_Px.size(); ++i) {
        const Color& p = m_Px[i];
        // Divides the alpha out again: (0.25, 0, 0, 0.5) becomes the bytes 128, 0, 0, 128. Empty
        // pixels become black instead of dividing by zero.
        glm::vec3 rgb = p.a > 0.f ? glm::vec3(p) / p.a : glm::vec3(0.f);
        for (int k = 0; k < 3; ++k)
            out[i * 4 + k] = static_cast<unsigned char>(std::lround(std::clamp(rgb[k], 0.f, 1.f) * 255.f));
        out[i * 4 + 3] = static_cast<unsigned char>(std::lround(std::clamp(p.a, 0.f, 1.f) * 255.f));
    }
    return out;
}

namespace {
struct Font {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    bool ok = false;
};
const Font& BoldFont() {
    // Loaded once on first use, and a failed load is remembered too. info points into data, so the
    // bytes must live as long as info; moving the vector keeps its buffer.
    static Font font = [] {
        Font f;
        const char* env = std::getenv("POOL_UI_FONT_BOLD");
        std::ifstream in(env && *env ? env : "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                         std::ios::binary);
        if (!in) return f;
        f.data.assign(std::istreambuf_iterator<char>(in), {});
        f.ok = stbtt_InitFont(&f.info, f.data.data(), stbtt_GetFontOffsetForIndex(f.data.data(), 0)) != 0;
        return f;
    }();
    return font;
}
}  // namespace

bool DrawText(Canvas& c, const std::string& text, Vec2 center, float pixelHeight, const Color& color) {
    const Font& f = BoldFont();
    if (!f.ok) return false;
    const float scale = stbtt_ScaleForPixelHeight(&f.info, pixelHeight);
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&f.info, &ascent, &descent, &gap);
    // Measure the ink box of the digits so the text sits optically centred.
    float width = 0.f;
    for (char ch : text) {
        int adv, lsb;
        stbtt_GetCodepointHMetrics(&f.info, ch, &adv, &lsb);
        width += static_cast<float>(adv) * scale;
    }
    int x0, y0, x1, y1;
    // Only '0' is measured, so texts of one size share a baseline whatever letters they hold: ink
    // 20 high around y = 32 puts it at 42.
    stbtt_GetCodepointBitmapBox(&f.info, '0', scale, scale, &x0, &y0, &x1, &y1);
    const float inkHeight = static_cast<float>(y1 - y0);
    float penX = center.x - width * 0.5f;
    const float baseline = center.y + inkHeight * 0.5f;
    for (char ch : text) {
        int w, h, xo, yo;
        unsigned char* bm = stbtt_GetCodepointBitmap(&f.info, scale, scale, ch, &w, &h, &xo, &yo);
        // Glyphs without ink, such as a space, yield no bitmap but still advance the pen below.
        if (bm) {
            std::vector<unsigned char> cov(bm, bm + static_cast<size_t>(w) * h);
            // Rounded for this glyph only; penX keeps its fraction, so rounding errors do not add
            // up along the text.
            c.Mask(cov, w, h, static_cast<int>(std::lround(penX)) + xo,
                   static_cast<int>(std::lround(baseline)) + yo, color);
            stbtt_FreeBitmap(bm, nullptr);
        }
        int adv, lsb;
        stbtt_GetCodepointHMetrics(&f.info, ch, &adv, &lsb);
        penX += static_cast<float>(adv) * scale;
    }
    return true;
}

}  // namespace AtlasGen
