/*
 * Turns an atlas sprite into textured quads for a widget. OnFill looks the sprite up by name each
 * time, so a changed atlas or name shows at the next fill, and a missing sprite or texture draws
 * nothing. Sprite rectangles and borders are in texels with rows counted from the top, widget
 * rectangles in UI units counted upwards; uvAt bridges the two. Update lets the anchors settle the
 * size first, then applies the aspect ratio.
 */
#include "engine/ui/UISprite.h"

#include <cmath>

namespace Engine::UI {
namespace {

/// The sliced sprite's middle, and the texels around it that filtering blends in, are fully
/// transparent (a frame): its quad would cover the widget's inside and draw nothing.
bool HollowMiddle(const UISpriteData& s, const UITextureData& t) {
    // The middle is grown by this ring, so each border must be at least 4 texels wide; with a left
    // border of 3, x0 falls one texel outside the sprite and the quad is kept.
    constexpr int kRing = 4;  // texels beyond the middle that bilinear and mip filtering reach
    const int x0 = s.x + s.borderLeft - kRing, x1 = s.x + s.width - s.borderRight + kRing;
    const int y0 = s.y + s.borderTop - kRing, y1 = s.y + s.height - s.borderBottom + kRing;
    if (x0 < s.x || y0 < s.y || x1 > s.x + s.width || y1 > s.y + s.height || x1 <= x0 || y1 <= y0)
        return false;
    // Without a full copy of the pixels, 4 bytes each, emptiness can't be shown, so the quad
    // stays.
    if (t.rgba.size() < static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4) return false;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (t.rgba[(static_cast<size_t>(y) * static_cast<size_t>(t.width) + static_cast<size_t>(x)) * 4 +
                       3])
                return false;
    return true;
}

}  // namespace

bool UISprite::SetAtlas(const std::string& atlasName) {
    std::string path = atlasName.find('/') == std::string::npos ? "UI/Atlas/" + atlasName : atlasName;
    // The old atlas is replaced even when this gives null; the widget then draws nothing until
    // another atlas is set.
    m_Atlas = UIAtlas::Get(path);
    return m_Atlas != nullptr;
}

void UISprite::SetKeepAspectRatio(AspectRatioSource a) {
    m_KeepAspect = a;
    ApplyAspect();
}

void UISprite::ApplyAspect() {
    const UISpriteData* s = sprite();
    if (!s || m_KeepAspect == AspectRatioSource::Free) return;
    // A 200 x 100 sprite has ratio 2, so a width of 300 gives a height of 150. SetDimensions
    // returns early on an unchanged size, which keeps the per-frame call quiet.
    const float ratio = static_cast<float>(s->width) / static_cast<float>(s->height);
    if (m_KeepAspect == AspectRatioSource::BasedOnWidth) {
        SetDimensions(m_Width, static_cast<int>(std::lround(m_Width / ratio)));
    } else {
        SetDimensions(static_cast<int>(std::lround(m_Height * ratio)), m_Height);
    }
}

void UISprite::MakePixelPerfect() {
    if (const UISpriteData* s = sprite()) SetDimensions(s->width, s->height);
}

void UISprite::Update() {
    UIWidget::Update();
    ApplyAspect();
}

void UISprite::OnFill(UIGeometry& g) {
    const UISpriteData* s = sprite();
    const auto& tex = mainTexture();
    if (!s || !tex || tex->width <= 0 || tex->height <= 0) return;
    const float tw = static_cast<float>(tex->width), th = static_cast<float>(tex->height);
    // Texture coordinates count from the bottom; sprite rows from the top.
    auto uvAt = [&](float px, float pyFromTop) { return glm::vec2(px / tw, 1.f - pyFromTop / th); };
    const Rect r = localRect();
    const Color c(glm::vec3(m_Color), finalAlpha());

    // A sliced sprite without borders falls through to the single stretched quad below.
    if (m_Type == Type::Sliced && s->hasBorder()) {
        // Borders keep their pixel size, shrunk evenly when the widget is smaller than both together.
        float bl = static_cast<float>(s->borderLeft), br = static_cast<float>(s->borderRight);
        float bb = static_cast<float>(s->borderBottom), bt = static_cast<float>(s->borderTop);
        const glm::vec2 size = r.size();
        // Borders of 20 and 20 in a width of 30 scale by 0.75 to 15 each; the middle column is
        // then empty and gets skipped.
        float sx = bl + br > size.x ? size.x / (bl + br) : 1.f;
        float sy = bb + bt > size.y ? size.y / (bb + bt) : 1.f;
        const float xs[4] = {r.min.x, r.min.x + bl * sx, r.max.x - br * sx, r.max.x};
        const float ys[4] = {r.min.y, r.min.y + bb * sy, r.max.y - bt * sy, r.max.y};
        const float us[4] = {static_cast<float>(s->x), static_cast<float>(s->x + s->borderLeft),
                             static_cast<float>(s->x + s->width - s->borderRight),
                             static_cast<float>(s->x + s->width)};
        // Runs from the sprite's bottom row to its top row, to match ys.
        const float vs[4] = {static_cast<float>(s->y + s->height),
                             static_cast<float>(s->y + s->height - s->borderBottom),
                             static_cast<float>(s->y + s->borderTop), static_cast<float>(s->y)};
        const bool hollow = HollowMiddle(*s, *tex);
        for (int iy = 0; iy < 3; ++iy)
            for (int ix = 0; ix < 3; ++ix) {
                if (xs[ix + 1] <= xs[ix] || ys[iy + 1] <= ys[iy]) continue;
                if (hollow && ix == 1 && iy == 1) continue;  // no pixels to shade for nothing
                g.AddQuad({xs[ix], ys[iy]}, {xs[ix + 1], ys[iy + 1]}, uvAt(us[ix], vs[iy]),
                          uvAt(us[ix + 1], vs[iy + 1]), c);
            }
        return;
    }

    glm::vec2 p0 = r.min, p1 = r.max;
    glm::vec2 uv0 = uvAt(static_cast<float>(s->x), static_cast<float>(s->y + s->height));
    glm::vec2 uv1 = uvAt(static_cast<float>(s->x + s->width), static_cast<float>(s->y));
    if (m_Type == Type::Filled) {
        if (m_FillAmount <= 0.f) return;
        const int axis = m_FillDirection == FillDirection::Horizontal ? 0 : 1;
        const float f = m_FillAmount;
        // Position and texture coordinate are cut by the same share, so the image is cropped, not
        // squeezed. With x from -50 to 50 and f = 0.25, the plain fill covers -50 to -25, the
        // inverted one 25 to 50.
        if (!m_Invert) {
            p1[axis] = p0[axis] + (p1[axis] - p0[axis]) * f;
            uv1[axis] = uv0[axis] + (uv1[axis] - uv0[axis]) * f;
        } else {
            p0[axis] = p1[axis] - (p1[axis] - p0[axis]) * f;
            uv0[axis] = uv1[axis] - (uv1[axis] - uv0[axis]) * f;
        }
    }
    g.AddQuad(p0, p1, uv0, uv1, c);
}

}  // namespace Engine::UI
