/*
 * Paints the story map as a picture from fixed tables, with noise as the only source of
 * irregularity. PaintLand first fills every pixel with sea, beach or the ground of the nearest
 * marker; Painter then draws small landmarks around the markers, and the dotted road goes on last
 * so that nothing covers it. Positions are fractions of the picture with y growing downwards, and
 * all stages read the same marker table, so moving a marker moves its land, landmarks and road
 * together. Later shapes cover earlier ones, so the order of the calls matters.
 */
#include "game/content/StoryMapLook.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Noise.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Vec2;
using engine::render::Paint;
using engine::render::PixelCanvas;

// The road winds up from the meadow at the bottom left to the hive at the top right.
constexpr std::array<Vec2, kStoryMapLevels> kMarkers = {{
    {0.08f, 0.80f}, {0.23f, 0.74f}, {0.38f, 0.80f}, {0.53f, 0.73f}, {0.68f, 0.80f},  // 1..5
    {0.88f, 0.66f},                                                                  // 6
    {0.74f, 0.46f}, {0.56f, 0.40f}, {0.38f, 0.47f}, {0.19f, 0.41f},                  // 7..10
    {0.13f, 0.16f}, {0.38f, 0.18f}, {0.70f, 0.18f},                                  // 11..13
}};

// Entry i is the ground around kMarkers[i]; PaintLand uses one index for both tables, so they must
// keep the same order.
constexpr Color kGround[kStoryMapLevels] = {
    {0.55f, 0.76f, 0.38f, 1},  // meadow
    {0.45f, 0.68f, 0.60f, 1},  // pond shallows
    {0.27f, 0.50f, 0.28f, 1},  // forest
    {0.49f, 0.66f, 0.34f, 1},  // clearing
    {0.62f, 0.72f, 0.36f, 1},  // orchard
    {0.88f, 0.74f, 0.45f, 1},  // desert
    {0.90f, 0.94f, 0.98f, 1},  // snowfield
    {0.40f, 0.72f, 0.72f, 1},  // lagoon
    {0.58f, 0.55f, 0.52f, 1},  // rocky pass
    {0.50f, 0.40f, 0.56f, 1},  // mushroom grove
    {0.92f, 0.78f, 0.50f, 1},  // dune sea
    {0.18f, 0.22f, 0.36f, 1},  // old forest at night
    {0.80f, 0.58f, 0.20f, 1},  // the hive
};

constexpr Color kOutline{0.10f, 0.10f, 0.12f, 1};

// A t of 0 gives a and 1 gives b. Nothing is clamped here, so callers keep t within 0 to 1; alpha
// is blended too.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// A factor above 1 brightens and may push a channel past 1, so code that writes bytes has to clamp
// afterwards. Alpha is left alone.
Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// The land: each pixel belongs to the nearest marker (with noise on the borders), shaded
// darker near a border; the coast is where every marker is far.
void PaintLand(PixelCanvas& canvas) {
    const int w = canvas.Width(), h = canvas.Height();
    auto& px = canvas.MutablePixels();
    // Scaling dx by this measures both directions in picture heights; without it the regions would
    // be stretched along the longer side.
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Vec2 p{(static_cast<float>(x) + 0.5f) / static_cast<float>(w), (static_cast<float>(y) + 0.5f) / static_cast<float>(h)};
            // One noise value per pixel, centred by taking off 0.5 and shared by all markers in
            // the loop below.
            const float wobble = (engine::Noise::Perlin(p.x * 9, p.y * 9) - 0.5f) * 0.09f;
            float best = 1e9f, second = 1e9f;
            int owner = 0;
            for (int i = 0; i < kStoryMapLevels; ++i) {
                const float dx = (p.x - kMarkers[static_cast<size_t>(i)].x) * aspect;
                const float dy = p.y - kMarkers[static_cast<size_t>(i)].y;
                // Odd and even indexes get the wobble with opposite signs. Adding the same amount
                // to every distance would leave the borders straight; with a wobble of 0.02 an
                // even marker seems 0.02 nearer and an odd one 0.02 farther, which shifts the
                // border between them. Between two markers of equal parity it cancels out.
                const float d = std::sqrt(dx * dx + dy * dy) + wobble * (i % 2 ? 1.0f : -1.0f);
                if (d < best) {
                    // The old best must move to second before it is overwritten, because the
                    // border shading needs the two smallest distances.
                    second = best;
                    best = d;
                    owner = i;
                } else if (d < second) {
                    second = d;
                }
            }
            // The coast: a rounded island inside the picture's edge.
            const float edge = std::min({p.x, 1 - p.x, p.y, 1 - p.y}) + (engine::Noise::Perlin(p.x * 6 + 3, p.y * 6) - 0.5f) * 0.05f;
            // The bands run inwards by edge: sea below 0.035, beach up to 0.045, then land. Noise
            // is part of edge, so the shoreline wanders.
            Color c;
            if (edge < 0.035f) {
                // Noise can make edge negative near the rim, hence the clamp. Squaring keeps the
                // lighter water close to the shore: halfway there, 0.5 becomes a mix of only 0.25.
                const float shallow = std::clamp(edge / 0.035f, 0.0f, 1.0f);
                c = Mix(kStoryMapSea, Color{0.32f, 0.55f, 0.62f, 1}, shallow * shallow);
            } else if (edge < 0.045f) {
                c = Color{0.93f, 0.86f, 0.62f, 1};  // the beach
            } else {
                const float grain = 0.92f + 0.16f * engine::Noise::Perlin(p.x * 60, p.y * 60);
                c = Shade(kGround[owner], grain);
                // Zero where two regions meet and growing inwards. The next line darkens to 0.72
                // at the border and fades out by 0.012; at 0.006 the factor is 0.72 + 0.14 = 0.86.
                const float border = second - best;
                if (border < 0.012f) c = Shade(c, 0.72f + 0.28f * border / 0.012f);
            }
            const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
            // The clamp is needed because grain can exceed 1: snowfield blue 0.98 times 1.05 is
            // 1.029, or about 262 after scaling, which does not fit a byte.
            px[i] = static_cast<std::uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255);
            px[i + 1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255);
            px[i + 2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255);
            px[i + 3] = 255;
        }
    }
}

// Draws landmarks on a canvas it only refers to, so the canvas must outlive it. Centres go through
// At, which scales x by width and y by height, while sizes go through S, which uses height alone;
// this keeps circles round whatever the picture's shape.
struct Painter {
    PixelCanvas& c;
    float sx, sy;  // pixels per fraction
    Vec2 At(Vec2 f) const { return {f.x * sx, f.y * sy}; }
    float S(float fractionOfHeight) const { return fractionOfHeight * sy; }

    // f is the centre of the crown, not the foot. Shadow and trunk come first so the crown hides
    // the trunk's upper part, leaving 0.62r to 0.9r visible. The highlight sits up and to the
    // left, opposite the shadow. The 1.5 pixel minimum keeps outlines visible on small pictures.
    void Tree(Vec2 f, float size, Color leaves) {
        const Vec2 p = At(f);
        const float r = S(size);
        c.FillEllipse({p.x + r * 0.25f, p.y + r * 0.9f}, {r * 0.8f, r * 0.3f}, Color{0, 0, 0, 0.22f});
        c.FillRoundedRect({p.x - r * 0.14f, p.y}, {p.x + r * 0.14f, p.y + r * 0.9f}, r * 0.05f, Color{0.40f, 0.27f, 0.16f, 1});
        c.FillCircle(p, r * 0.62f, Paint::Radial({p.x - r * 0.2f, p.y - r * 0.25f}, r * 0.8f, Shade(leaves, 1.25f), leaves));
        c.StrokeCircle(p, r * 0.62f, std::max(1.5f, r * 0.08f), kOutline);
    }
    void Pine(Vec2 f, float size, Color needles) {
        const Vec2 p = At(f);
        const float r = S(size);
        // The base lies at 0.55r and the trunk runs from 0.4r to 0.8r, so filling the triangle
        // after the trunk hides the joint.
        const Vec2 tri[] = {{p.x, p.y - r}, {p.x + r * 0.55f, p.y + r * 0.55f}, {p.x - r * 0.55f, p.y + r * 0.55f}};
        c.FillRoundedRect({p.x - r * 0.1f, p.y + r * 0.4f}, {p.x + r * 0.1f, p.y + r * 0.8f}, 1, Color{0.38f, 0.26f, 0.16f, 1});
        c.FillPolygon(tri, needles);
        c.StrokePolygon(tri, std::max(1.5f, r * 0.08f), kOutline);
    }
    void Water(Vec2 f, Vec2 radii, Color water) {
        const Vec2 p = At(f);
        // Both radii are fractions of the height, unlike the centre, so a pond keeps its
        // proportions when the picture gets wider.
        const Vec2 r{S(radii.x), S(radii.y)};
        c.FillEllipse(p, r, Paint::Radial(p, r.x, Shade(water, 1.2f), water));
        c.StrokeEllipse(p, r, std::max(1.5f, S(0.006f)), Shade(water, 0.6f));
        c.StrokeEllipse({p.x - r.x * 0.2f, p.y - r.y * 0.2f}, {r.x * 0.35f, r.y * 0.25f}, std::max(1.0f, S(0.003f)),
                        Color{1, 1, 1, 0.45f});
    }
    void Rock(Vec2 f, float size) {
        const Vec2 p = At(f);
        const float r = S(size);
        const Vec2 pts[] = {{p.x - r, p.y + r * 0.5f}, {p.x - r * 0.6f, p.y - r * 0.4f}, {p.x + r * 0.1f, p.y - r * 0.7f},
                            {p.x + r, p.y - r * 0.1f}, {p.x + r * 0.8f, p.y + r * 0.5f}};
        // The gradient spans -r to r but the outline only -0.7r to 0.5r, so the rock shows the
        // part from 15% to 75% and neither end colour in full.
        c.FillPolygon(pts, Paint::Linear({p.x, p.y - r}, {p.x, p.y + r}, Color{0.72f, 0.70f, 0.68f, 1}, Color{0.45f, 0.43f, 0.42f, 1}));
        c.StrokePolygon(pts, std::max(1.5f, r * 0.1f), kOutline);
    }
    void Mushroom(Vec2 f, float size, Color cap) {
        const Vec2 p = At(f);
        const float r = S(size);
        c.FillRoundedRect({p.x - r * 0.2f, p.y - r * 0.1f}, {p.x + r * 0.2f, p.y + r * 0.7f}, r * 0.1f, Color{0.95f, 0.92f, 0.85f, 1});
        c.FillEllipse({p.x, p.y - r * 0.1f}, {r * 0.7f, r * 0.45f}, cap);
        c.StrokeEllipse({p.x, p.y - r * 0.1f}, {r * 0.7f, r * 0.45f}, std::max(1.5f, r * 0.08f), kOutline);
        c.FillCircle({p.x - r * 0.25f, p.y - r * 0.25f}, r * 0.12f, Color::White());
        c.FillCircle({p.x + r * 0.2f, p.y - r * 0.2f}, r * 0.09f, Color::White());
    }
    void Dune(Vec2 f, float size) {
        const Vec2 p = At(f);
        const float r = S(size);
        c.FillEllipse(p, {r * 1.3f, r * 0.45f}, Paint::Linear({p.x, p.y - r * 0.4f}, {p.x, p.y + r * 0.4f},
                                                              Color{0.98f, 0.86f, 0.58f, 1}, Color{0.80f, 0.62f, 0.36f, 1}));
        c.StrokeEllipse(p, {r * 1.3f, r * 0.45f}, std::max(1.0f, r * 0.05f), Color{0.62f, 0.46f, 0.26f, 1});
    }
    void Cactus(Vec2 f, float size) {
        const Vec2 p = At(f);
        const float r = S(size);
        const Color green{0.32f, 0.60f, 0.34f, 1};
        c.Line({p.x, p.y + r * 0.7f}, {p.x, p.y - r * 0.6f}, r * 0.3f, green);
        c.Polyline(std::array<Vec2, 3>{Vec2{p.x, p.y}, Vec2{p.x - r * 0.4f, p.y}, Vec2{p.x - r * 0.4f, p.y - r * 0.35f}}, r * 0.2f, green);
        c.Polyline(std::array<Vec2, 3>{Vec2{p.x, p.y + r * 0.2f}, Vec2{p.x + r * 0.4f, p.y + r * 0.2f}, Vec2{p.x + r * 0.4f, p.y - r * 0.2f}}, r * 0.2f, green);
    }
    void Flower(Vec2 f, Color petals) {
        const Vec2 p = At(f);
        const float r = S(0.010f);
        // Five petals at 72 degree steps. Each has radius 0.7r at distance r, so it stops 0.3r
        // short of the middle; the centre disc of 0.6r, painted last, closes that gap.
        for (int i = 0; i < 5; ++i) {
            const Vec2 o = engine::math::Rotate({r, 0}, 72.0f * static_cast<float>(i));
            c.FillCircle(p + o, r * 0.7f, petals);
        }
        c.FillCircle(p, r * 0.6f, Color{1, 0.85f, 0.2f, 1});
    }
    void Hive(Vec2 f, float size) {
        const Vec2 p = At(f);
        const float r = S(size);
        // Rings go from the bottom up, each overlapping the one below: radii r, 0.72r and 0.44r,
        // with centres raised by 0.45r each time.
        for (int ring = 0; ring < 3; ++ring) {
            const float rr = r * (1 - 0.28f * static_cast<float>(ring));
            c.FillEllipse({p.x, p.y - r * 0.45f * static_cast<float>(ring)}, {rr, rr * 0.5f},
                          Shade(Color{0.95f, 0.70f, 0.22f, 1}, 1 - 0.08f * static_cast<float>(ring)));
            c.StrokeEllipse({p.x, p.y - r * 0.45f * static_cast<float>(ring)}, {rr, rr * 0.5f}, std::max(1.5f, r * 0.05f), kOutline);
        }
        // The opening spans 0.01r to 0.29r below the centre, inside the lowest ring and clear of
        // the second, which ends at -0.09r.
        c.FillEllipse({p.x, p.y + r * 0.15f}, {r * 0.18f, r * 0.14f}, Color{0.15f, 0.08f, 0.03f, 1});
    }
    void Hexagon(Vec2 f, float size) {
        const Vec2 p = At(f);
        const float r = S(size);
        Vec2 pts[6];
        // Starting at 30 degrees puts corners at 90 and 270, so the cell stands on a point with
        // upright sides.
        for (int i = 0; i < 6; ++i) pts[i] = p + engine::math::Rotate({r, 0}, 60.0f * static_cast<float>(i) + 30);
        c.StrokePolygon(pts, std::max(1.0f, r * 0.12f), Color{0.55f, 0.36f, 0.10f, 0.8f});
    }
    void Star(Vec2 f) { c.FillCircle(At(f), S(0.004f), Color{1, 1, 0.85f, 0.9f}); }
};

}  // namespace

// Gives other code the same positions that the painting uses, so whatever is placed on them lines
// up with the land and road.
const std::array<Vec2, kStoryMapLevels> kStoryMapMarkers = kMarkers;

// Land has to come first because it overwrites every pixel, alpha included. Landmarks are not
// clipped to their region, so their offsets must stay small enough to remain on the right ground.
PixelCanvas PaintStoryMap(int width, int height) {
    PixelCanvas canvas(width, height);
    PaintLand(canvas);
    Painter d{canvas, static_cast<float>(width), static_cast<float>(height)};
    // Offsets from a marker, as fractions of the picture; each stretch gets a few landmarks.
    auto near = [](int level, float dx, float dy) { return kMarkers[static_cast<size_t>(level - 1)] + Vec2{dx, dy}; };

    for (const Vec2& o : {Vec2{-0.04f, -0.07f}, Vec2{0.05f, -0.06f}, Vec2{0.03f, 0.08f}, Vec2{-0.05f, 0.06f}})
        d.Flower(near(1, o.x, o.y), o.x < 0 ? Color{1, 0.5f, 0.6f, 1} : Color{1, 1, 1, 1});
    d.Water(near(2, 0.0f, -0.10f), {0.06f, 0.03f}, {0.30f, 0.58f, 0.82f, 1});
    d.Water(near(2, 0.035f, 0.09f), {0.035f, 0.018f}, {0.30f, 0.58f, 0.82f, 1});
    for (const Vec2& o : {Vec2{-0.03f, -0.10f}, Vec2{0.035f, -0.09f}, Vec2{0.04f, 0.06f}, Vec2{-0.04f, 0.07f}})
        d.Tree(near(3, o.x, o.y), 0.045f, {0.16f, 0.42f, 0.20f, 1});
    d.Tree(near(4, -0.045f, -0.09f), 0.04f, {0.30f, 0.55f, 0.25f, 1});
    d.Rock(near(4, 0.04f, 0.08f), 0.015f);
    for (const Vec2& o : {Vec2{-0.04f, -0.09f}, Vec2{0.04f, -0.08f}, Vec2{0.045f, 0.07f}}) {
        d.Tree(near(5, o.x, o.y), 0.038f, {0.38f, 0.62f, 0.26f, 1});
        // The two red fruits are placed relative to each tree and painted straight after it, so
        // they lie on top of its crown.
        d.c.FillCircle(d.At(near(5, o.x - 0.006f, o.y - 0.01f)), d.S(0.007f), Color{0.9f, 0.2f, 0.15f, 1});
        d.c.FillCircle(d.At(near(5, o.x + 0.008f, o.y + 0.004f)), d.S(0.007f), Color{0.9f, 0.2f, 0.15f, 1});
    }
    d.Cactus(near(6, -0.05f, -0.07f), 0.05f);
    d.Dune(near(6, 0.02f, 0.09f), 0.045f);
    for (const Vec2& o : {Vec2{-0.04f, -0.09f}, Vec2{0.05f, -0.05f}, Vec2{0.04f, 0.08f}})
        d.Pine(near(7, o.x, o.y), 0.045f, {0.55f, 0.70f, 0.72f, 1});
    d.Water(near(8, 0.0f, -0.10f), {0.07f, 0.035f}, {0.20f, 0.60f, 0.70f, 1});
    d.Tree(near(8, 0.05f, 0.08f), 0.035f, {0.30f, 0.62f, 0.40f, 1});
    for (const Vec2& o : {Vec2{-0.04f, -0.08f}, Vec2{0.045f, -0.07f}, Vec2{0.03f, 0.08f}, Vec2{-0.05f, 0.06f}})
        d.Rock(near(9, o.x, o.y), 0.022f);
    for (const Vec2& o : {Vec2{-0.04f, -0.08f}, Vec2{0.045f, -0.07f}, Vec2{0.04f, 0.08f}})
        d.Mushroom(near(10, o.x, o.y), 0.035f, {0.85f, 0.25f, 0.35f, 1});
    d.Dune(near(11, 0.05f, 0.06f), 0.04f);
    d.Dune(near(11, -0.01f, 0.10f), 0.035f);
    for (const Vec2& o : {Vec2{-0.045f, 0.07f}, Vec2{0.05f, 0.06f}, Vec2{0.06f, -0.06f}})
        d.Tree(near(12, o.x, o.y), 0.04f, {0.12f, 0.20f, 0.26f, 1});
    for (const Vec2& o : {Vec2{-0.06f, -0.08f}, Vec2{0.0f, -0.11f}, Vec2{0.04f, -0.09f}, Vec2{-0.02f, -0.05f}})
        d.Star(near(12, o.x, o.y));
    for (const Vec2& o : {Vec2{-0.07f, 0.06f}, Vec2{0.07f, 0.07f}, Vec2{-0.08f, -0.04f}, Vec2{0.09f, -0.03f}, Vec2{0.0f, 0.11f}})
        d.Hexagon(near(13, o.x, o.y), 0.022f);
    d.Hive(near(13, 0.12f, -0.02f), 0.07f);

    // The road: a dotted trail from marker to marker.
    for (int i = 0; i + 1 < kStoryMapLevels; ++i) {
        const Vec2 a = d.At(kMarkers[static_cast<size_t>(i)]);
        const Vec2 b = d.At(kMarkers[static_cast<size_t>(i + 1)]);
        const float length = (b - a).Magnitude();
        const float step = d.S(0.028f);
        // Starting half a step in keeps dots off the marker itself, and two markers at the same
        // spot would draw nothing, so t / length never divides by zero. In a 1500 by 1000 picture
        // the first stretch is about 233 pixels and the step 28, giving eight dots from 14 to 210.
        for (float t = step * 0.5f; t < length; t += step) {
            const Vec2 p = a + (b - a) * (t / length);
            d.c.FillCircle(p, d.S(0.0075f), Color{0.98f, 0.93f, 0.78f, 1});
            d.c.StrokeCircle(p, d.S(0.0075f), std::max(1.0f, d.S(0.0025f)), Color{0.35f, 0.25f, 0.15f, 0.9f});
        }
    }
    return canvas;
}

}  // namespace game::content
