/*
 * Paints a sprite from its JSON description onto a fresh canvas, choosing a painter by the "kind"
 * field. A shape is a function from a point to a number that is negative inside: max of two shapes
 * gives their overlap, min their union, and a constant -1 covers the whole canvas. The painters
 * work in layers, so the order of the Fill and Stroke calls decides what ends up on top.
 * Measurements are in pixels, with y growing downwards, and mostly follow from the canvas size.
 * Colours come from a shared named palette, or are fixed in the painter where the picture calls
 * for it.
 */
#include "tools/atlasgen/Sprites.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include "tools/atlasgen/Icons.h"

namespace AtlasGen {
namespace {

// The top and bottom colours are the ends of a body's vertical gradient, and edge is its outline.
// The edge is not always the darkest of the three: for navy it is lighter than the body.
struct Swatch {
    Color top, bottom, edge;
};

/// The palette every sprite takes its colours from, so that the set looks like one family.
const Swatch& SwatchOf(const std::string& name) {
    // Built once, on the first call. The map lives until the program ends, so painters may hold on
    // to the returned reference.
    static const std::map<std::string, Swatch> palette = {
        {"green", {Hex("8BE060"), Hex("3FA535"), Hex("24701E")}},
        {"blue", {Hex("6CCBFF"), Hex("2A7FE0"), Hex("1A4F9C")}},
        {"orange", {Hex("FFCC5C"), Hex("F0881C"), Hex("A85A0A")}},
        {"red", {Hex("FF8576"), Hex("DE3B3B"), Hex("982020")}},
        {"grey", {Hex("D5DBE2"), Hex("9AA3AE"), Hex("646D78")}},
        {"purple", {Hex("B58CFF"), Hex("7446D6"), Hex("482A8E")}},
        {"navy", {Hex("2C4A82"), Hex("172B52"), Hex("6F93DA")}},
        {"cream", {Hex("FFF8EA"), Hex("F2E3C6"), Hex("D2B483")}},
        {"gold", {Hex("FFE182"), Hex("E0A526"), Hex("8A5F0E")}},
        {"dark", {Hex("1E2C4A"), Hex("142038"), Hex("0C1426")}},
        {"white", {Hex("FFFFFF"), Hex("FFFFFF"), Hex("CFD8E3")}},
    };
    auto it = palette.find(name);
    // A misspelt colour stops the run instead of falling back to some default that would go
    // unnoticed in the atlas.
    if (it == palette.end()) throw std::runtime_error("unknown colour " + name);
    return it->second;
}

Color BallColor(int n) {
    static const char* colors[] = {"F7F4EC", "FFCF2E", "2468E0", "E23A33", "7646C4",
                                   "FF8A22", "22A653", "9A2A3A", "222222"};
    // 0 the cue ball, 1 to 7 solids, 8 black, 9 to 15 stripes in the colours of 1 to 7.
    return Hex(colors[n > 8 ? n - 8 : n]);
}

// Keeps the bottom 6 rows of the canvas for the shadow and the thick lower edge. On a 100 pixel
// high canvas h is 94 and the body covers y 3 to 91; the edge copy shifted by 3 ends at 94 and the
// shadow shifted by 5 at 96, both still on the canvas.
void Button(Canvas& c, const Swatch& s) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height()) - 6.f;
    const Vec2 mid(w * 0.5f, h * 0.5f);
    const Vec2 half(w * 0.5f - 3.f, h * 0.5f - 3.f);
    // Low buttons become capsules, since the radius cannot exceed half the height; taller ones
    // keep corners of 30.
    const float r = std::min(half.y, 30.f);
    // Drop shadow below, then the body with its gradient, edge and gloss.
    c.Fill([&](Vec2 p) { return RoundRect(p, mid + Vec2(0, 5), half, r); }, Solid(Color(0, 0, 0, 0.28f)));
    // The same shape in the edge colour, 3 pixels lower. The body drawn next hides all but its
    // lower rim, which gives the button its thickness.
    c.Fill([&](Vec2 p) { return RoundRect(p, mid + Vec2(0, 3), half, r); }, Solid(s.edge));
    c.Fill([&](Vec2 p) { return RoundRect(p, mid, half, r); },
           Vertical(s.top, s.bottom, mid.y - half.y, mid.y + half.y));
    // The path is pulled in by half the stroke width, and the radius by the same amount, so the
    // corners stay concentric with the body.
    c.Stroke([&](Vec2 p) { return RoundRect(p, mid, half - Vec2(1.5f), r - 1.5f); }, 3.f, Solid(s.edge));
    const Vec2 glossHalf(half.x - 8.f, half.y * 0.42f);
    // The gloss starts 5 pixels below the body's top and ends just above its middle: with half.y
    // 44 it runs from y 8 to about 45.
    const Vec2 glossMid(mid.x, mid.y - half.y + 5.f + glossHalf.y);
    c.Fill([&](Vec2 p) { return RoundRect(p, glossMid, glossHalf, std::min(glossHalf.y, r - 6.f)); },
           Vertical(Color(1, 1, 1, 0.45f), Color(1, 1, 1, 0.08f), glossMid.y - glossHalf.y,
                    glossMid.y + glossHalf.y));
}

// Two outlines follow the body inwards, at 1.5 and 8 pixels, and the radius shrinks by the same
// inset. The default radius of 26 gives corners of 24.5 and 18.
void Panel(Canvas& c, const Swatch& s, float radius) {
    const Vec2 mid = c.center();
    const Vec2 half = mid - Vec2(3.f);
    c.Fill([&](Vec2 p) { return RoundRect(p, mid, half, radius); },
           Vertical(s.top, s.bottom, 0, static_cast<float>(c.height())));
    c.Stroke([&](Vec2 p) { return RoundRect(p, mid, half - Vec2(1.5f), radius - 1.5f); }, 3.f, Solid(s.edge));
    c.Stroke([&](Vec2 p) { return RoundRect(p, mid, half - Vec2(8.f), radius - 8.f); }, 1.5f,
             Solid(Color(1, 1, 1, 0.16f)));
}

void Frame(Canvas& c, const Swatch& s) {
    const Vec2 mid = c.center();
    const Vec2 half = mid - Vec2(2.f);
    // Inside the outer rectangle and outside the inner one, so the middle of the canvas stays
    // unpainted. With half 48, a point 40 to the right of the centre gives max(-8, -4) = -4 and is
    // filled; one at 30 gives +6 and is left alone.
    auto ring = [&](Vec2 p) {
        return std::max(RoundRect(p, mid, half, 24.f), -RoundRect(p, mid, half - Vec2(12.f), 14.f));
    };
    c.Fill(ring, Vertical(s.top, s.bottom, 0, static_cast<float>(c.height())));
    c.Stroke([&](Vec2 p) { return RoundRect(p, mid, half - Vec2(1.f), 23.f); }, 2.f, Solid(s.edge));
    c.Stroke([&](Vec2 p) { return RoundRect(p, mid, half - Vec2(12.f), 14.f); }, 2.f, Solid(s.edge));
    // A pale line between the two rims, drawn last so that it lies over the gradient.
    c.Stroke([&](Vec2 p) { return RoundRect(p, mid, half - Vec2(5.f), 19.f); }, 1.5f,
             Solid(Color(1, 1, 1, 0.45f)));
}

void Bar(Canvas& c, const Swatch& s, bool inset) {
    const float h = static_cast<float>(c.height()), w = static_cast<float>(c.width());
    const Vec2 mid = c.center();
    const Vec2 half(w * 0.5f - 2.f, h * 0.5f - 2.f);
    const float r = std::min(half.x, half.y);  // a capsule along its long side
    c.Fill([&](Vec2 p) { return RoundRect(p, mid, half, r); }, Vertical(s.top, s.bottom, 2, h - 2));
    c.Stroke([&](Vec2 p) { return RoundRect(p, mid, half - Vec2(1.f), r - 1.f); }, 2.f, Solid(s.edge));
    // An inset bar gets a shadow that fades out at mid height, as if sunk into the surface,
    // whichever way it lies. The others get a highlight along their long side.
    if (inset) {
        c.Fill([&](Vec2 p) { return RoundRect(p, mid + Vec2(0, 2.f), half - Vec2(3.f), r - 3.f); },
               Vertical(Color(0, 0, 0, 0.35f), Color(0, 0, 0, 0.f), 2, mid.y));
    } else if (half.x >= half.y) {
        // Shortened by 0.6 of the half height at each end to stay clear of the round caps. A
        // 200x40 bar has half 98x18, so the highlight is 87.2x5.76 in half sizes.
        Vec2 gh(half.x - half.y * 0.6f, half.y * 0.32f);
        c.Fill([&](Vec2 p) { return RoundRect(p, Vec2(mid.x, mid.y - half.y * 0.42f), gh, gh.y); },
               Solid(Color(1, 1, 1, 0.35f)));
    } else {
        Vec2 gh(half.x * 0.32f, half.y - half.x * 0.6f);
        c.Fill([&](Vec2 p) { return RoundRect(p, Vec2(mid.x - half.x * 0.42f, mid.y), gh, gh.x); },
               Solid(Color(1, 1, 1, 0.35f)));
    }
}

/// A vertical strip of tick marks (the fine-aim ruler): a long tick every fifth.
void Ruler(Canvas& c, const Swatch& s) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.Fill([&](Vec2) { return -1.f; }, Vertical(s.top, s.bottom, 0, h));
    // One tick in the middle of every 12 pixel step, at y 6, 18, 30 and so on. The long ticks come
    // every 60 pixels, so a height that is a multiple of 60 can repeat without breaking the
    // rhythm.
    for (int i = 0; i * 12 < static_cast<int>(h); ++i) {
        const float y = 6.f + 12.f * static_cast<float>(i);
        const float len = i % 5 == 0 ? w * 0.7f : w * 0.4f;
        c.Fill(
            [&](Vec2 p) {
                return Capsule(p, Vec2(w * 0.5f - len * 0.5f, y), Vec2(w * 0.5f + len * 0.5f, y), 1.5f);
            },
            Solid(Color(1, 1, 1, i % 5 == 0 ? 0.9f : 0.6f)));
    }
    // Negative only within 3 pixels of the left or right side, so this darkens two thin strips and
    // leaves the ticks as they are.
    c.Fill([&](Vec2 p) { return std::min(p.x - 3.f, w - 3.f - p.x); }, Solid(Color(0, 0, 0, 0.35f)));
}

void Switch(Canvas& c, bool on) {
    const Swatch& s = SwatchOf(on ? "green" : "grey");
    const float h = static_cast<float>(c.height()), w = static_cast<float>(c.width());
    const Vec2 mid = c.center();
    const Vec2 half(w * 0.5f - 2.f, h * 0.5f - 2.f);
    // The gradient runs from bottom to top colour, the reverse of a button, so the track looks
    // hollow.
    c.Fill([&](Vec2 p) { return RoundRect(p, mid, half, half.y); }, Vertical(s.bottom, s.top, 0, h));
    c.Stroke([&](Vec2 p) { return RoundRect(p, mid, half - Vec2(1.f), half.y - 1.f); }, 2.f, Solid(s.edge));
    const float r = half.y - 4.f;
    // The knob sits on the centre of the track's round end. For 100x50, half.y is 23: x is 75 when
    // on and 25 when off, and the radius of 19 leaves 4 pixels of track around it.
    const Vec2 knob(on ? w - 2.f - half.y : 2.f + half.y, mid.y);
    c.Fill([&](Vec2 p) { return Circle(p, knob + Vec2(0, 2), r); }, Solid(Color(0, 0, 0, 0.25f)));
    c.Fill([&](Vec2 p) { return Circle(p, knob, r); },
           Vertical(Hex("FFFFFF"), Hex("E3E8EE"), knob.y - r, knob.y + r));
}

// Layers go from base colour to stripe, number and light, so the shading also falls on the number.
// The radius comes from the width alone, which suits a square canvas. The cue ball, 0, gets no
// number even when numbers are asked for.
void Ball(Canvas& c, int n, bool number) {
    const Vec2 mid = c.center();
    const float r = mid.x - 2.f;
    const bool stripe = n > 8;
    const Color base = stripe ? Hex("F4F1E8") : BallColor(n);
    auto disc = [&](Vec2 p) { return Circle(p, mid, r); };
    c.Fill(disc, Solid(base));
    if (stripe) {
        // The max clips the band to the ball. With r 30 the band reaches 15.6 above and below the
        // centre, and the number's disc only 13.2, so the stripe's colour shows all round it.
        c.Fill([&](Vec2 p) { return std::max(disc(p), std::abs(p.y - mid.y) - r * 0.52f); },
               Solid(BallColor(n)));
    }
    if (number && n > 0) {
        c.Fill([&](Vec2 p) { return Circle(p, mid, r * 0.44f); }, Solid(Hex("FBFAF5")));
        // Two digits are set smaller so that they fit the same disc.
        DrawText(c, std::to_string(n), mid, r * (n >= 10 ? 0.62f : 0.7f), Hex("1B1B1B"));
    }
    // Light from the top left: a soft shade towards the bottom-right rim and a gloss spot.
    const Vec2 light = mid + Vec2(-r * 0.35f, -r * 0.4f);
    // The far rim is about 1.53 r from the light, short of the gradient's 1.9 r, so the shade
    // there stays below its full strength.
    c.Fill(disc, Radial(Color(0, 0, 0, 0.f), Color(0, 0, 0, 0.42f), light, r * 1.9f));
    c.Fill([&](Vec2 p) { return Circle(p, light, r * 0.3f); },
           Radial(Color(1, 1, 1, 0.85f), Color(1, 1, 1, 0.f), light, r * 0.3f));
    c.Stroke(disc, 1.5f, Solid(Color(0, 0, 0, 0.35f)));
}

void Star(Canvas& c, bool lit) {
    const Vec2 mid = c.center() + Vec2(0, 2.f);
    const float R = c.width() * 0.5f - 3.f;
    auto pts = StarPoints(mid, R, R * 0.5f, 5);
    // Taking 2 off the distance grows the star by 2 pixels and rounds its points.
    auto shape = [&](Vec2 p) { return Polygon(p, pts) - 2.f; };
    const Swatch& s = SwatchOf(lit ? "gold" : "grey");
    // Moving the sample point up by 3 moves the drawn shadow down by 3.
    c.Fill([&](Vec2 p) { return shape(p - Vec2(0, 3)); }, Solid(Color(0, 0, 0, 0.25f)));
    c.Fill(shape, Vertical(s.top, s.bottom, mid.y - R, mid.y + R));
    c.Stroke(shape, 3.f, Solid(s.edge));
    auto inner = StarPoints(mid + Vec2(0, -R * 0.08f), R * 0.55f, R * 0.28f, 5);
    c.Fill([&](Vec2 p) { return Polygon(p, inner); }, Solid(Color(1, 1, 1, lit ? 0.35f : 0.25f)));
}

void Portrait(Canvas& c, const Swatch& s) {
    const Vec2 mid = c.center();
    const float r = mid.x - 3.f;
    auto disc = [&](Vec2 p) { return Circle(p, mid, r); };
    c.Fill(disc, Vertical(s.top, s.bottom, 0, static_cast<float>(c.height())));
    const Color skin = Hex("FFFFFF", 0.92f);
    // Shoulders: a large circle centred below the disc, clipped 1 pixel inside its rim. They start
    // 0.27 r below the centre and the head ends at 0.18 r, so the two translucent shapes do not
    // overlap and show a brighter patch.
    c.Fill([&](Vec2 p) { return std::max(disc(p) + 1.f, Circle(p, mid + Vec2(0, r * 1.05f), r * 0.78f)); },
           Solid(skin));
    c.Fill([&](Vec2 p) { return Circle(p, mid + Vec2(0, -r * 0.18f), r * 0.36f); }, Solid(skin));
    c.Stroke(disc, 5.f, Solid(Hex("FFFFFF")));
    c.Stroke([&](Vec2 p) { return Circle(p, mid, r + 1.f); }, 2.f, Solid(s.edge));
}

// Paints full-width fields first and narrower bands over them, then a common sheen and outline. A
// code without a case of its own gets the English flag.
void Flag(Canvas& c, int code) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Vec2 mid = c.center();
    const Vec2 half = mid - Vec2(3.f);
    auto body = [&](Vec2 p) { return RoundRect(p, mid, half, 8.f); };
    // Clips a band to the rounded flag, so the band functions need not care about corners; one
    // that returns -1 fills the whole flag.
    auto band = [&](const Color& col, auto inBand) {
        c.Fill([&](Vec2 p) { return std::max(body(p), inBand(p)); }, Solid(col));
    };
    switch (code) {
        case 6:  // Chinese: red with a large yellow star and four small ones
            band(Hex("DE2910"), [](Vec2) { return -1.f; });
            c.Fill(
                [&](Vec2 p) {
                    return Polygon(p, StarPoints({w * 0.22f, h * 0.32f}, h * 0.17f, h * 0.07f, 5));
                },
                Solid(Hex("FFDE00")));
            for (Vec2 o : {Vec2(0.38f, 0.14f), Vec2(0.45f, 0.26f), Vec2(0.45f, 0.42f), Vec2(0.38f, 0.54f)})
                c.Fill(
                    [&](Vec2 p) {
                        // Positions scale with width and height separately but radii with the
                        // height only, so the stars keep their shape on a wide flag.
                        return Polygon(p, StarPoints({w * o.x, h * o.y}, h * 0.06f, h * 0.025f, 5));
                    },
                    Solid(Hex("FFDE00")));
            break;
        case 34:  // Spanish: red, yellow (double height), red
            band(Hex("AA151B"), [](Vec2) { return -1.f; });
            // The middle half of the height: on a 60 pixel flag the stripes are 15, 30 and 15
            // high.
            band(Hex("F1BF00"), [&](Vec2 p) { return std::abs(p.y - mid.y) - h * 0.25f; });
            break;
        case 14:  // French: blue, white, red
            band(Hex("FFFFFF"), [](Vec2) { return -1.f; });
            band(Hex("0055A4"), [&](Vec2 p) { return p.x - w / 3.f; });
            band(Hex("EF4135"), [&](Vec2 p) { return w * 2.f / 3.f - p.x; });
            break;
        default:  // English: blue field, white and red crosses and diagonals
            band(Hex("012169"), [](Vec2) { return -1.f; });
            // One diagonal from the top left, then one from the bottom left, each a white line
            // with a thinner red one on it. The upright cross has to follow, as it covers the
            // place where they meet.
            for (float k : {1.f, -1.f}) {
                Vec2 a(0, k > 0 ? 0 : h), b(w, k > 0 ? h : 0);
                band(Hex("FFFFFF"), [&](Vec2 p) { return Capsule(p, a, b, h * 0.12f); });
                band(Hex("C8102E"), [&](Vec2 p) { return Capsule(p, a, b, h * 0.045f); });
            }
            band(Hex("FFFFFF"), [&](Vec2 p) {
                // The min joins an upright and a level bar into a cross. At h 60 the white arms
                // are 20.4 wide and the red ones 12, leaving 4.2 of white on each side.
                return std::min(std::abs(p.x - mid.x) - h * 0.17f, std::abs(p.y - mid.y) - h * 0.17f);
            });
            band(Hex("C8102E"), [&](Vec2 p) {
                return std::min(std::abs(p.x - mid.x) - h * 0.1f, std::abs(p.y - mid.y) - h * 0.1f);
            });
            break;
    }
    c.Fill(body, Vertical(Color(1, 1, 1, 0.18f), Color(0, 0, 0, 0.12f), 0, h));
    c.Stroke([&](Vec2 p) { return RoundRect(p, mid, half - Vec2(1.f), 7.f); }, 2.f,
             Solid(Color(0, 0, 0, 0.35f)));
}

void Ribbon(Canvas& c, const Swatch& s) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // Both ends are notched 11 pixels deep at mid height. The width has to exceed 28, or the
    // notches would meet.
    std::vector<Vec2> pts = {{3, 3},         {w - 3, 3}, {w - 14, h * 0.5f},
                             {w - 3, h - 3}, {3, h - 3}, {14, h * 0.5f}};
    auto shape = [&](Vec2 p) { return Polygon(p, pts); };
    c.Fill(shape, Vertical(s.top, s.bottom, 0, h));
    c.Stroke(shape, 2.f, Solid(s.edge));
}

void Bubble(Canvas& c) {
    const Vec2 mid = c.center();
    // The margin of 4 leaves room for the shadow, which sits 3 pixels lower.
    const Vec2 half = mid - Vec2(4.f);
    c.Fill([&](Vec2 p) { return RoundRect(p, mid + Vec2(0, 3), half, 22.f); }, Solid(Color(0, 0, 0, 0.2f)));
    c.Fill([&](Vec2 p) { return RoundRect(p, mid, half, 22.f); }, Solid(Hex("FFFFFF")));
    c.Stroke([&](Vec2 p) { return RoundRect(p, mid, half - Vec2(1.5f), 20.5f); }, 3.f, Solid(Hex("B9C7D8")));
}

}  // namespace

// "kind" and "size" are required, and at() throws without them; other fields mostly have defaults.
// The colour is looked up only in the branches that use it, so a ball or a switch ignores the
// field.
Canvas PaintSprite(const nlohmann::json& def) {
    const std::string kind = def.at("kind").get<std::string>();
    const int w = def.at("size")[0].get<int>();
    const int h = def.at("size")[1].get<int>();
    const std::string color = def.value("color", std::string("blue"));
    Canvas c(w, h);
    if (kind == "button") {
        Button(c, SwatchOf(color));
    } else if (kind == "panel") {
        Panel(c, SwatchOf(color), def.value("radius", 26.f));
    } else if (kind == "frame") {
        Frame(c, SwatchOf(color));
    } else if (kind == "bar") {
        Bar(c, SwatchOf(color), def.value("inset", false));
    } else if (kind == "ruler") {
        Ruler(c, SwatchOf(color));
    } else if (kind == "switch") {
        Switch(c, def.value("on", false));
    } else if (kind == "ball") {
        Ball(c, def.value("number", 0), def.value("showNumber", true));
    } else if (kind == "star") {
        Star(c, def.value("lit", true));
    } else if (kind == "portrait") {
        Portrait(c, SwatchOf(color));
    } else if (kind == "flag") {
        Flag(c, def.value("code", 10));
    } else if (kind == "ribbon") {
        Ribbon(c, SwatchOf(color));
    } else if (kind == "bubble") {
        Bubble(c);
    } else if (kind == "solid") {
        const Swatch& s = SwatchOf(color);
        c.Fill([](Vec2) { return -1.f; }, Solid(def.value("black", false) ? Color(0, 0, 0, 1) : s.top));
    } else if (kind == "icon") {
        PaintIcon(c, def.at("icon").get<std::string>(), def.value("tint", std::string("FFFFFF")));
    } else {
        throw std::runtime_error("unknown sprite kind " + kind);
    }
    return c;
}

}  // namespace AtlasGen
