/*
 * Draws one named icon onto a canvas by layering shapes from back to front, usually a shadow, a
 * dark edge and then the face. Most coordinates are given on a 64-unit grid and scaled by the
 * canvas width, while a few simple pictures are sized from the canvas itself. Single-colour
 * symbols pass one combined distance function to Glyph, which adds shadow and edge; richer
 * pictures call Fill and Stroke with their own colours. Inside a shape, min joins parts and max
 * cuts them.
 */
#include "tools/atlasgen/Icons.h"

#include <cmath>
#include <stdexcept>

namespace AtlasGen {
namespace {

constexpr float kPi = 3.14159265f;

/// A glyph: a faint drop shadow, a dark edge so it reads on any background, then the tint.
void Glyph(Canvas& c, const Sdf& shape, const Color& tint) {
    // Sampling 2.5 pixels higher moves the shape down by as much, and subtracting from the
    // distance grows it, here by 1 pixel and for the edge by 1.8. These are pixels and do not
    // scale with the icon. The tint has to come last, as it covers the middle of both layers.
    c.Fill([&](Vec2 p) { return shape(p - Vec2(0, 2.5f)) - 1.f; }, Solid(Color(0, 0, 0, 0.22f)));
    c.Fill([&](Vec2 p) { return shape(p) - 1.8f; }, Solid(Color(0.05f, 0.09f, 0.18f, 0.55f)));
    c.Fill(shape, Solid(tint));
}

/// Ring segment between angles a0 and a1 (radians, 0 = +x, y down), of radius r and width w.
float Arc(Vec2 p, Vec2 c, float r, float w, float a0, float a1) {
    Vec2 d = p - c;
    float a = std::atan2(d.y, d.x);
    // atan2 yields -pi to pi, so angles below a0 are lifted by full turns before the comparison.
    // For a sweep from -pi/2 to 3pi/4, an angle of -3pi/4 becomes 5pi/4 and is outside. Angles are
    // only ever raised, so a0 must not be below -pi.
    auto inside = [&](float x) {
        while (x < a0) x += 2 * kPi;
        return x <= a1;
    };
    // Distance to a band around radius r: with r = 16 and w = 8 it is -4 on the middle line and 0
    // at radius 12 and 20.
    float ring = std::abs(glm::length(d) - r) - w * 0.5f;
    if (inside(a)) return ring;
    Vec2 e0 = c + Vec2(std::cos(a0), std::sin(a0)) * r, e1 = c + Vec2(std::cos(a1), std::sin(a1)) * r;
    // Beyond the sweep the nearer end point counts, which gives the segment round caps of half its
    // width.
    return std::min(glm::length(p - e0), glm::length(p - e1)) - w * 0.5f;
}

float Speaker(Vec2 p, float s) {
    std::vector<Vec2> cone = {{14 * s, 24 * s}, {24 * s, 24 * s}, {36 * s, 12 * s},
                              {36 * s, 52 * s}, {24 * s, 40 * s}, {14 * s, 40 * s}};
    // Growing the outline by 1.5 units also rounds the corners of the cone.
    return Polygon(p, cone) - 1.5f * s;
}

}  // namespace

void PaintIcon(Canvas& c, const std::string& icon, const std::string& tintHex) {
    // A canvas 128 wide gives s = 2, so P(32, 32) lands on (64, 64). That is the centre only on a
    // square canvas, which matters to icons that mix P with m.
    const float s = static_cast<float>(c.width()) / 64.f;
    const Vec2 m = c.center();
    // Parsed for every icon, even those with fixed colours, so the tint text must always be valid
    // hex.
    const Color tint = Hex(tintHex);
    auto P = [s](float x, float y) { return Vec2(x * s, y * s); };

    if (icon == "coin") {
        const float r = 28 * s;
        c.Fill([&](Vec2 p) { return Circle(p, m + P(0, 2.5f), r); }, Solid(Color(0, 0, 0, 0.25f)));
        c.Fill([&](Vec2 p) { return Circle(p, m, r); },
               Vertical(Hex("FFE58A"), Hex("E09A1A"), m.y - r, m.y + r));
        // Centred 1.5 units inside the edge with a width of 3, the rim ends exactly on the disc's
        // outline and does not stick out.
        c.Stroke([&](Vec2 p) { return Circle(p, m, r - 1.5f * s); }, 3 * s, Solid(Hex("9A620C")));
        c.Stroke([&](Vec2 p) { return Circle(p, m, r * 0.72f); }, 2.5f * s, Solid(Hex("C9850F", 0.8f)));
        // The result is not used: when no font is found, the coin is finished without its sign.
        DrawText(c, "$", m, 30 * s, Hex("A86A0C"));
        c.Fill([&](Vec2 p) { return Circle(p, m + P(-9, -11), 6 * s); },
               Radial(Color(1, 1, 1, 0.8f), Color(1, 1, 1, 0), m + P(-9, -11), 6 * s));
    } else if (icon == "energy") {
        std::vector<Vec2> bolt = {P(36, 4), P(14, 36), P(30, 36), P(24, 60), P(50, 24), P(34, 24), P(42, 4)};
        auto shape = [&](Vec2 p) { return Polygon(p, bolt) - 1.f * s; };
        c.Fill([&](Vec2 p) { return shape(p - P(0, 2.5f)); }, Solid(Color(0, 0, 0, 0.25f)));
        // The same bolt grown by 2.5 units; the gradient fill after it leaves just that margin
        // visible as the edge.
        c.Fill([&](Vec2 p) { return shape(p) - 2.5f * s; }, Solid(Hex("B8520A")));
        c.Fill(shape, Vertical(Hex("FFF27A"), Hex("FF9E1A"), 4 * s, 60 * s));
    } else if (icon == "sound" || icon == "sound_off") {
        bool off = icon == "sound_off";
        Glyph(
            c,
            [&](Vec2 p) {
                float d = Speaker(p, s);
                if (off) {
                    // The off state replaces the sound waves with a cross in the same place, right
                    // of the cone.
                    d = std::min(d, Capsule(p, P(42, 24), P(56, 40), 3 * s));
                    d = std::min(d, Capsule(p, P(56, 24), P(42, 40), 3 * s));
                } else {
                    // Both waves share a centre near the cone and open to the right, as angle 0
                    // points along +x.
                    d = std::min(d, Arc(p, P(34, 32), 10 * s, 5 * s, -0.9f, 0.9f));
                    d = std::min(d, Arc(p, P(34, 32), 20 * s, 5 * s, -0.85f, 0.85f));
                }
                return d;
            },
            tint);
    } else if (icon == "music" || icon == "music_off") {
        bool off = icon == "music_off";
        Glyph(
            c,
            [&](Vec2 p) {
                float d = Circle(p, P(20, 46), 8 * s);
                d = std::min(d, Circle(p, P(44, 40), 8 * s));
                d = std::min(d, RoundRect(p, P(26, 28), P(2.5f, 18), 1));
                d = std::min(d, RoundRect(p, P(50, 22), P(2.5f, 18), 1));
                // The beam runs from x = 23.5 to 52.5, the outer sides of the two stems, which are
                // 2.5 to each side of 26 and 50.
                d = std::min(d, Polygon(p, {P(23.5f, 10), P(52.5f, 4), P(52.5f, 13), P(23.5f, 19)}));
                if (off) d = std::min(d, Capsule(p, P(10, 8), P(56, 56), 3 * s));
                return d;
            },
            tint);
    } else if (icon == "settings") {
        Glyph(
            c,
            [&](Vec2 p) {
                Vec2 d = p - m;
                float a = std::atan2(d.y, d.x);
                float r = glm::length(d);
                // Eight teeth: the outline radius steps between 17 and 24 around the wheel.
                float tooth = std::cos(a * 8.f) > 0.35f ? 24.f * s : 18.f * s;
                float outer = r - tooth;
                // The max with the negated inner circle cuts the axle hole of radius 8 out of the
                // wheel.
                return std::max(outer, -(r - 8.f * s));
            },
            tint);
    } else if (icon == "back") {
        Glyph(
            c,
            [&](Vec2 p) {
                float d = Polygon(p, {P(8, 32), P(30, 12), P(30, 52)}) - 1.5f * s;
                // The shaft starts at x = 24, left of the head's base at 30, so the two overlap
                // without a seam.
                return std::min(d, RoundRect(p, P(39, 32), P(15, 6), 3 * s));
            },
            tint);
    } else if (icon == "undo") {
        Glyph(
            c,
            [&](Vec2 p) {
                // With y down the sweep runs from the top over the right side to the lower left.
                // It starts at (34, 20), the middle of the arrowhead's base, so the head continues
                // the arc to the left.
                float d = Arc(p, P(34, 36), 16 * s, 8 * s, -kPi * 0.5f, kPi * 0.75f);
                return std::min(d, Polygon(p, {P(34, 6), P(34, 34), P(14, 20)}) - 1.f * s);
            },
            tint);
    } else if (icon == "close") {
        Glyph(
            c,
            [&](Vec2 p) {
                return std::min(Capsule(p, P(16, 16), P(48, 48), 5 * s),
                                Capsule(p, P(48, 16), P(16, 48), 5 * s));
            },
            tint);
    } else if (icon == "check") {
        Glyph(
            c,
            [&](Vec2 p) {
                // Both strokes share the point (26, 48), where their round ends form the joint.
                return std::min(Capsule(p, P(12, 34), P(26, 48), 5 * s),
                                Capsule(p, P(26, 48), P(52, 18), 5 * s));
            },
            tint);
    } else if (icon == "play") {
        Glyph(
            c,
            [&](Vec2 p) {
                return Polygon(p, {P(20, 12), P(52, 32), P(20, 52)}) - 3 * s;
            },
            tint);
    } else if (icon == "menu") {
        Glyph(
            c,
            [&](Vec2 p) {
                float d = 1e9f;
                // Bars 8 high, 14 apart, leave gaps of 6; the large start value loses to the first
                // bar.
                for (float y : {18.f, 32.f, 46.f}) d = std::min(d, RoundRect(p, P(32, y), P(20, 4), 4 * s));
                return d;
            },
            tint);
    } else if (icon == "plus") {
        Glyph(
            c,
            [&](Vec2 p) {
                return std::min(RoundRect(p, m, P(20, 6), 4 * s), RoundRect(p, m, P(6, 20), 4 * s));
            },
            tint);
    } else if (icon == "arrow_left" || icon == "arrow_right" || icon == "arrow_up" || icon == "arrow_down") {
        // A chevron pointing right, turned as asked.
        float angle = icon == "arrow_right"  ? 0.f
                      : icon == "arrow_left" ? kPi
                      : icon == "arrow_up"   ? -kPi * 0.5f
                                             : kPi * 0.5f;
        Glyph(
            c,
            [&](Vec2 p) {
                Vec2 d = p - m;
                // Turns the sample point by the opposite angle, which turns the picture by the
                // angle itself. For "arrow_down" at s = 1, a point 10 below the centre becomes 10
                // to the right of it, which is the chevron's tip at (42, 32).
                Vec2 q(d.x * std::cos(-angle) - d.y * std::sin(-angle),
                       d.x * std::sin(-angle) + d.y * std::cos(-angle));
                q += m;
                return std::min(Capsule(q, P(22, 12), P(42, 32), 6 * s),
                                Capsule(q, P(42, 32), P(22, 52), 6 * s));
            },
            tint);
    } else if (icon == "lock") {
        const Color gold0 = Hex("FFE07A"), gold1 = Hex("D8961C"), edge = Hex("8A5A0C");
        auto body = [&](Vec2 p) { return RoundRect(p, P(32, 42), P(20, 16), 6 * s); };
        c.Fill(
            [&](Vec2 p) {
                // From -pi to 0 is the upper half of the ring, as y runs down. Body and shackle
                // are joined into one shadow, so it does not darken twice where they overlap.
                return std::min(body(p - P(0, 2.5f)), Arc(p - P(0, 2.5f), P(32, 26), 13 * s, 6 * s, -kPi, 0));
            },
            Solid(Color(0, 0, 0, 0.25f)));
        // The shackle is painted before the body, which then hides its lower ends. Width 7 grown
        // by 1.5 on both sides makes 10, leaving a dark rim of 2.5 around the light band of 5.
        c.Fill([&](Vec2 p) { return Arc(p, P(32, 26), 13 * s, 7 * s, -kPi, 0) - 1.5f * s; }, Solid(edge));
        c.Fill([&](Vec2 p) { return Arc(p, P(32, 26), 13 * s, 5 * s, -kPi, 0); }, Solid(Hex("C9CED6")));
        c.Fill([&](Vec2 p) { return body(p) - 1.5f * s; }, Solid(edge));
        c.Fill(body, Vertical(gold0, gold1, 26 * s, 58 * s));
        c.Fill(
            [&](Vec2 p) {
                return std::min(Circle(p, P(32, 39), 4.5f * s), RoundRect(p, P(32, 46), P(2, 6), 1.5f * s));
            },
            Solid(edge));
    } else if (icon == "spin") {
        const float r = 26 * s;
        c.Fill([&](Vec2 p) { return Circle(p, m + P(0, 2.5f), r); }, Solid(Color(0, 0, 0, 0.25f)));
        c.Fill([&](Vec2 p) { return Circle(p, m, r); },
               Radial(Hex("FFFFFF"), Hex("C9CDD4"), m + P(-8, -9), r * 1.6f));
        c.Stroke([&](Vec2 p) { return Circle(p, m, r); }, 2.f * s, Solid(Hex("7D8794")));
        c.Stroke(
            [&](Vec2 p) {
                // The smaller of the two offsets is zero on the vertical and the horizontal
                // through the centre, which draws a cross. The added term grows outside radius r -
                // 4 units and so ends the lines before the rim.
                return std::min(std::abs(p.x - m.x), std::abs(p.y - m.y)) +
                       std::max(0.f, Circle(p, m, r - 4 * s));
            },
            1.5f * s, Solid(Hex("9AA3AE", 0.6f)));
        c.Fill([&](Vec2 p) { return Circle(p, m + P(7, 8), 7 * s); }, Solid(Hex("E53935")));
    } else if (icon == "time") {
        const float r = 27 * s;
        c.Fill([&](Vec2 p) { return Circle(p, m + P(0, 2.5f), r); }, Solid(Color(0, 0, 0, 0.25f)));
        c.Fill([&](Vec2 p) { return Circle(p, m, r); },
               Vertical(Hex("6CCBFF"), Hex("2A7FE0"), m.y - r, m.y + r));
        c.Fill([&](Vec2 p) { return Circle(p, m, r - 5 * s); }, Solid(Hex("FFFFFF")));
        for (int i = 0; i < 12; ++i) {
            // Twelve marks 30 degrees apart, from 16 to 18 units out, inside the white face of
            // radius 22.
            float a = i * kPi / 6.f;
            Vec2 d(std::cos(a), std::sin(a));
            c.Fill([&](Vec2 p) { return Capsule(p, m + d * (r - 9 * s), m + d * (r - 11 * s), 1.2f * s); },
                   Solid(Hex("5A6B85")));
        }
        c.Fill(
            [&](Vec2 p) {
                return std::min(Capsule(p, m, m + P(0, -14), 2.5f * s),
                                Capsule(p, m, m + P(10, 4), 2.5f * s));
            },
            Solid(Hex("1E2C4A")));
        // Painted after the hands so that it covers the point where they meet.
        c.Fill([&](Vec2 p) { return Circle(p, m, 3 * s); }, Solid(Hex("E53935")));
    } else if (icon == "cue") {
        Vec2 a = P(10, 54), b = P(52, 12);
        c.Fill([&](Vec2 p) { return Capsule(p - P(0, 2.5f), a, b, 5 * s); }, Solid(Color(0, 0, 0, 0.25f)));
        c.Fill([&](Vec2 p) { return Capsule(p, a, b, 5.5f * s); }, Solid(Hex("5B3410")));
        c.Fill([&](Vec2 p) { return Capsule(p, a, b, 4 * s); },
               Vertical(Hex("F2C88A"), Hex("B97A34"), 12 * s, 54 * s));
        // Grip and tip are the first 35 and the last 7 percent of the same line. They keep the
        // shaft's radius, so they recolour it without changing its outline.
        c.Fill([&](Vec2 p) { return Capsule(p, a, a + (b - a) * 0.35f, 4 * s); }, Solid(Hex("3A2410")));
        c.Fill([&](Vec2 p) { return Capsule(p, b - (b - a) * 0.07f, b, 4 * s); }, Solid(Hex("2F7DE1")));
        c.Fill([&](Vec2 p) { return Circle(p, P(16, 18), 7 * s); },
               Radial(Hex("FFFFFF"), Hex("D5D9DF"), P(14, 16), 9 * s));
    } else if (icon == "dot") {
        // Measured in pixels from the canvas edge: the 2-pixel outline reaches one pixel past this
        // radius and leaves one free.
        c.Fill([&](Vec2 p) { return Circle(p, m, m.x - 2); },
               Radial(Hex("FF8A80"), Hex("D32F2F"), m - Vec2(m.x * 0.3f), m.x));
        c.Stroke([&](Vec2 p) { return Circle(p, m, m.x - 2); }, 2, Solid(Hex("FFFFFF")));
    } else if (icon == "ring") {
        // Half the stroke, 2 units, lies outside the radius, which is 4 pixels short of the edge,
        // so the ring fits on canvases up to 128 wide.
        c.Stroke([&](Vec2 p) { return Circle(p, m, m.x - 4); }, 4 * s, Solid(tint));
    } else if (icon == "glow") {
        // The alpha falls to 0 exactly at the circle's edge, so the glow has no visible border;
        // only the colour of the tint is used, not its alpha.
        c.Fill([&](Vec2 p) { return Circle(p, m, m.x); },
               Radial(Color(glm::vec3(tint), 0.9f), Color(glm::vec3(tint), 0.f), m, m.x));
    } else if (icon == "line") {
        // The corner radius equals half the bar's height, so its ends are half circles.
        c.Fill([&](Vec2 p) { return RoundRect(p, m, m - Vec2(1), m.y - 1); }, Solid(tint));
    } else if (icon == "bubble_arrow") {
        const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
        // Uses the real width and height, as this picture need not be square; the tip points down.
        std::vector<Vec2> tri = {{2, 0}, {w - 2, 0}, {w * 0.5f, h - 3}};
        c.Fill([&](Vec2 p) { return Polygon(p, tri); }, Solid(Hex("FFFFFF")));
        // A 3-pixel band along the outline, cut off above y = 3 so that the top side stays open
        // without a line across it.
        c.Fill([&](Vec2 p) { return std::max(std::abs(Polygon(p, tri)) - 1.5f, -(p.y - 3.f)); },
               Solid(Hex("B9C7D8")));
    } else {
        // Reached before anything is drawn, so a misspelt name leaves the canvas as it was.
        throw std::runtime_error("unknown icon " + icon);
    }
}

}  // namespace AtlasGen
