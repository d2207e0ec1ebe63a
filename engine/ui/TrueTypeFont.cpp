/*
 * Turns characters into textured quads: a character is looked up along a chain of memory-mapped
 * font files, drawn on first request into one shared page, and then served from a cache. Metrics
 * are in UI units, while bitmaps are drawn at those units times a process-wide raster scale and
 * scaled back on the way out. Page, pen and cache are valid only as a set, so one method resets
 * them together. A reset discards the drawn glyphs, so texture coordinates handed out earlier no
 * longer hold.
 */
#include "engine/ui/TrueTypeFont.h"

#include <fcntl.h>
#include <stb_truetype.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"

namespace Engine::UI {
namespace {
float g_RasterScale = 1.f;
constexpr int kPad = 2;
constexpr int kMaxPage = 4096;
}  // namespace

/// A font file mapped read-only: its pages are the file's own, shared with every process that reads
/// it and read in only as glyphs are looked up (the CJK fallback is 4 MB, most of which no label uses).
struct TrueTypeFont::Face {
    std::string path;
    const unsigned char* data = nullptr;
    size_t size = 0;
    stbtt_fontinfo info{};

    Face() = default;
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        if (data) ::munmap(const_cast<unsigned char*>(data), size);
    }
    bool Map(const std::string& file) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        struct stat st {};
        void* mapped = MAP_FAILED;
        // A zero length makes mmap fail, so an empty file is refused first. The descriptor can be
        // closed straight afterwards, as the mapping outlives it.
        if (::fstat(fd, &st) == 0 && st.st_size > 0)
            mapped = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        ::close(fd);
        if (mapped == MAP_FAILED) return false;
        path = file;
        data = static_cast<const unsigned char*>(mapped);
        size = static_cast<size_t>(st.st_size);
        return true;
    }
};

TrueTypeFont::TrueTypeFont(const std::vector<std::string>& regularPaths,
                           const std::vector<std::string>& boldPaths) {
    auto load = [this](const std::string& path) -> int {
        // A file named in both chains is mapped once and has the same index in both. Embolden
        // relies on this: it recognises a regular face used for bold text by finding its index in
        // m_Regular.
        for (size_t i = 0; i < m_Faces.size(); ++i)
            if (m_Faces[i]->path == path) return static_cast<int>(i);
        auto face = std::make_unique<Face>();
        if (!face->Map(path)) {
            Log::Warning("TrueTypeFont : cannot read font file " + path);
            return -1;
        }
        int offset = stbtt_GetFontOffsetForIndex(face->data, 0);
        if (offset < 0 || !stbtt_InitFont(&face->info, face->data, offset)) {
            Log::Warning("TrueTypeFont : not a TrueType font: " + path);
            return -1;
        }
        m_Faces.push_back(std::move(face));
        return static_cast<int>(m_Faces.size() - 1);
    };
    for (const auto& p : regularPaths)
        if (int i = load(p); i >= 0) m_Regular.push_back(i);
    for (const auto& p : boldPaths)
        if (int i = load(p); i >= 0) m_Bold.push_back(i);
    if (m_Bold.empty()) m_Bold = m_Regular;
    ResetPage(1024);
}

// Defined here because unique_ptr<Face> needs the complete Face to delete it, and the header only
// declares it.
TrueTypeFont::~TrueTypeFont() = default;

std::shared_ptr<TrueTypeFont> TrueTypeFont::Default() {
    static std::shared_ptr<TrueTypeFont> cached;
    static bool tried = false;
    if (tried) return cached;  // without font files, say so once, not for every label
    tried = true;
    auto env = [](const char* name, const char* fallback) {
        const char* v = std::getenv(name);
        return std::string(v && *v ? v : fallback);
    };
    std::string regular = env("POOL_UI_FONT", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    std::string bold = env("POOL_UI_FONT_BOLD", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    std::string cjk = env("POOL_UI_FONT_CJK", "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf");
    auto font = std::make_shared<TrueTypeFont>(std::vector{regular, cjk}, std::vector{bold, cjk});
    if (!font->valid()) {
        Log::Error("TrueTypeFont : no font file could be read; labels stay empty");
        return nullptr;
    }
    cached = font;
    return font;
}

void TrueTypeFont::SetRasterScale(float pixelsPerUnit) {
    // No reset is needed: the pixel size is part of the cache key, so pictures of the old scale
    // stay beside the new ones.
    g_RasterScale = std::clamp(pixelsPerUnit, 0.25f, 4.f);
}

// The texture object is kept across resets, so holders of the pointer see the new page. This
// method raises `generation`, as old coordinates stop holding; drawing a single glyph raises
// `version` alone.
void TrueTypeFont::ResetPage(int size) {
    if (!m_Texture) m_Texture = std::make_shared<UITextureData>();
    m_Texture->name = "glyphs";
    m_Texture->width = m_Texture->height = size;
    // Glyphs are white: the page keeps grey and alpha only, grey 255 over each glyph's box and 0 in
    // the gaps (what filtering at a glyph's edge blends in), alpha its coverage.
    m_Texture->channels = 2;
    m_Texture->rgba.assign(static_cast<size_t>(size) * size * 2, 0);
    // A solid white block for underlines and strikes at the top-left corner.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const size_t i = (static_cast<size_t>(y) * size + x) * 2;
            m_Texture->rgba[i] = m_Texture->rgba[i + 1] = 255;
        }
    ++m_Texture->version;
    ++m_Texture->generation;
    // The pen starts right of the white block, and the row height of 4 keeps the next row below
    // it.
    m_PenX = 4 + kPad;
    m_PenY = 0;
    m_RowHeight = 4;
    m_Pictures.clear();
}

// The middle of the 4x4 white block, so that filtering reads white texels only. It depends on the
// page size: x is 2/1024 on the first page and 2/2048 once that has doubled.
glm::vec2 TrueTypeFont::solidUV() const {
    return {2.f / static_cast<float>(m_Texture->width), 1.f - 2.f / static_cast<float>(m_Texture->height)};
}

int TrueTypeFont::FaceFor(char32_t ch, bool bold, int& glyph) const {
    const std::vector<int>& chain = bold ? m_Bold : m_Regular;
    for (int f : chain) {
        // Index 0 is TrueType's missing glyph, so it means that this face lacks the character and
        // the next is asked.
        glyph = stbtt_FindGlyphIndex(&m_Faces[f]->info, static_cast<int>(ch));
        if (glyph) return f;
    }
    glyph = 0;
    return -1;
}

// The first regular face sets the ascent for both styles. With ascent 1900 and descent -500 in
// font units, size 24 gives a scale of 24/2400 = 0.01 and an ascent of 19.
float TrueTypeFont::Ascent(int size) const {
    if (m_Regular.empty()) return static_cast<float>(size) * 0.8f;
    const stbtt_fontinfo& info = m_Faces[m_Regular.front()]->info;
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    return static_cast<float>(ascent) * stbtt_ScaleForPixelHeight(&info, static_cast<float>(size));
}

// The thickening follows the pixel size and is at least 1: 18 pixels give 1, 27 give 2 (1.5 rounds
// away from zero), 45 give 3.
int TrueTypeFont::Embolden(int face, bool bold, int pixelSize) const {
    if (!bold || std::find(m_Regular.begin(), m_Regular.end(), face) == m_Regular.end()) return 0;
    return std::max(1, static_cast<int>(std::lround(pixelSize / 18.f)));
}

const TrueTypeFont::Picture* TrueTypeFont::Rasterise(int face, int glyph, int pixelSize, int embolden) {
    // Bits 0-15 hold the pixel size, 16-31 the glyph, 40-47 the thickening and 48 upwards the
    // face, so keys stay distinct while the pixel size is below 65536. Thickening belongs in the
    // key because one face can serve the same glyph both plain and bold.
    unsigned long long key = (static_cast<unsigned long long>(face) << 48) |
                             (static_cast<unsigned long long>(embolden & 0xFF) << 40) |
                             (static_cast<unsigned long long>(glyph) << 16) |
                             static_cast<unsigned>(pixelSize);
    if (auto it = m_Pictures.find(key); it != m_Pictures.end()) return &it->second;

    const stbtt_fontinfo& info = m_Faces[face]->info;
    const float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(pixelSize));
    int x0, y0, x1, y1;
    stbtt_GetGlyphBitmapBox(&info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    Picture pic{};
    const int outlineW = x1 - x0, outlineH = y1 - y0;
    // A thickened glyph grows by `embolden` pixels to the right and upwards; the baseline stays.
    const int w = outlineW + embolden, h = outlineH + embolden;
    if (outlineW <= 0 || outlineH <= 0) {
        pic.hasQuad = false;
        return &m_Pictures.emplace(key, pic).first->second;
    }
    int page = m_Texture->width;
    if (m_PenX + w + kPad > page) {
        m_PenX = 0;
        m_PenY += m_RowHeight + kPad;
        m_RowHeight = 0;
    }
    if (m_PenY + h + kPad > page) {
        // The page is full: start a larger one; labels notice the new texture version and refill.
        ResetPage(std::min(page * 2, kMaxPage));
        page = m_Texture->width;
    }
    std::vector<unsigned char> bitmap(static_cast<size_t>(w) * h);
    // Drawing starts `embolden` rows down and leaves as many columns free on the right: the room
    // the strokes grow into.
    stbtt_MakeGlyphBitmap(&info, bitmap.data() + static_cast<size_t>(embolden) * w, outlineW, outlineH, w,
                          scale, scale, glyph);
    if (embolden > 0) {
        // Each pixel takes the strongest coverage of the outline within `embolden` pixels to its left
        // and below it: the strokes widen evenly.
        std::vector<unsigned char> spread(bitmap.size(), 0);
        // The second buffer is needed because writing in place would read pixels already widened
        // and smear them along the row.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                unsigned char best = 0;
                for (int dy = 0; dy <= embolden && y + dy < h; ++dy)
                    for (int dx = 0; dx <= embolden && x - dx >= 0; ++dx)
                        best = std::max(best, bitmap[static_cast<size_t>(y + dy) * w + (x - dx)]);
                spread[static_cast<size_t>(y) * w + x] = best;
            }
        bitmap.swap(spread);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = (static_cast<size_t>(m_PenY + y) * page + (m_PenX + x)) * 2;
            m_Texture->rgba[i] = 255;
            m_Texture->rgba[i + 1] = bitmap[static_cast<size_t>(y) * w + x];
        }
    ++m_Texture->version;
    const float inv = 1.f / static_cast<float>(page);
    pic.hasQuad = true;
    // The glyph box counts y downwards from the baseline, the quad upwards. A box from (1,-20) to
    // (13,0) thickened by 2 gives v0 = (1,0) and v1 = (15,22), the same 14 by 22 as the bitmap.
    pic.v0 = {static_cast<float>(x0), static_cast<float>(-y1)};
    pic.v1 = {static_cast<float>(x1 + embolden), static_cast<float>(-y0 + embolden)};
    // Rows are stored from the top, texture coordinates count from the bottom.
    pic.uv0 = {m_PenX * inv, 1.f - (m_PenY + h) * inv};
    pic.uv1 = {(m_PenX + w) * inv, 1.f - m_PenY * inv};
    m_PenX += w + kPad;
    m_RowHeight = std::max(m_RowHeight, h);
    // The pointer survives later insertions but not ResetPage, so the caller copies what it needs
    // before another glyph is drawn.
    return &m_Pictures.emplace(key, pic).first->second;
}

bool TrueTypeFont::GetGlyph(char32_t ch, int size, bool bold, GlyphInfo& out) {
    int glyph = 0;
    int face = FaceFor(ch, bold, glyph);
    if (face < 0) return false;
    const stbtt_fontinfo& info = m_Faces[face]->info;
    int advance, lsb;
    stbtt_GetGlyphHMetrics(&info, glyph, &advance, &lsb);
    out.advance = static_cast<float>(advance) * stbtt_ScaleForPixelHeight(&info, static_cast<float>(size));
    // Size 13 at scale 1.25 makes 16.25 and is drawn at 16 pixels; toUnits = 13/16 = 0.8125 then
    // brings the quad and the thickening back to units.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(size * g_RasterScale)));
    const int embolden = Embolden(face, bold, pixelSize);
    const Picture* pic = Rasterise(face, glyph, pixelSize, embolden);
    const float toUnits = static_cast<float>(size) / static_cast<float>(pixelSize);
    out.advance += static_cast<float>(embolden) * toUnits;
    out.hasQuad = pic->hasQuad;
    if (pic->hasQuad) {
        out.v0 = pic->v0 * toUnits;
        out.v1 = pic->v1 * toUnits;
        out.uv0 = pic->uv0;
        out.uv1 = pic->uv1;
    }
    return true;
}

float TrueTypeFont::GetKerning(char32_t prev, char32_t ch, int size, bool bold) {
    int g1 = 0, g2 = 0;
    int f1 = FaceFor(prev, bold, g1);
    int f2 = FaceFor(ch, bold, g2);
    // Glyph indices and kerning belong to one face, so a pair taken from two faces gets none.
    if (f1 < 0 || f1 != f2) return 0.f;
    const stbtt_fontinfo& info = m_Faces[f1]->info;
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&info, g1, g2)) *
           stbtt_ScaleForPixelHeight(&info, static_cast<float>(size));
}

}  // namespace Engine::UI
