/*
 * Paints the pages of a comic as layered shapes, with no stored pictures. PaintComicPage picks a
 * scene by number and lays it down from back to front: sky, hills, then creatures and light, with
 * the ink frame last. Places are fractions of the page and sizes scale with its height, so one
 * composition serves other resolutions. The scattered insects and flowers come from generators
 * with fixed seeds, so a page looks the same each time it is painted.
 */
#include "game/content/ComicPages.h"

#include <cmath>

#include "engine/core/Random.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Vec2;
using engine::render::Paint;
using engine::render::PixelCanvas;

constexpr Color kInk{0.06f, 0.05f, 0.08f, 1};

// Fills the whole canvas, so it must come first on a page; anything painted before it would be
// covered.
void Sky(PixelCanvas& c, Color top, Color bottom) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    c.FillRoundedRect({0, 0}, {w, h}, 0, Paint::Linear({0, 0}, {0, h}, top, bottom));
}

void Hills(PixelCanvas& c, float horizon, Color near, Color far) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    c.FillEllipse({w * 0.2f, horizon + h * 0.12f}, {w * 0.55f, h * 0.22f}, far);
    c.FillEllipse({w * 0.85f, horizon + h * 0.16f}, {w * 0.5f, h * 0.24f}, far);
    c.FillRoundedRect({0, horizon + h * 0.14f}, {w, h}, 0, near);
}

// A small round fire spirit with big eyes: the hero.
void Hero(PixelCanvas& c, Vec2 at, float r, float glow) {
    // Glow widens the halo and strengthens it together: 1.6 gives a radius of 3.2 r and an alpha
    // of 0.88 at the centre. Zero leaves the halo out.
    if (glow > 0) c.FillCircle(at, r * (1.6f + glow), Paint::Radial(at, r * (1.6f + glow), {1, 0.75f, 0.3f, 0.55f * glow}, {1, 0.6f, 0.2f, 0}));
    // The ink disc is 4 percent larger than the body painted over it, so only a thin dark rim
    // stays visible.
    c.FillCircle(at, r * 1.04f, kInk);
    c.FillCircle(at, r, Paint::Radial({at.x - r * 0.3f, at.y - r * 0.35f}, r * 1.3f, {1, 0.86f, 0.4f, 1}, {0.95f, 0.42f, 0.08f, 1}));
    const Vec2 flame[] = {{at.x - r * 0.5f, at.y - r * 0.7f}, {at.x, at.y - r * 1.8f}, {at.x + r * 0.5f, at.y - r * 0.7f}};
    c.FillPolygon(flame, Color{1, 0.6f, 0.15f, 1});
    c.Eyes({at.x, at.y - r * 0.05f}, r * 0.72f, r * 0.26f, {0.4f, 0});
}

void Insect(PixelCanvas& c, Vec2 at, float size, Color body) {
    c.FillEllipse({at.x - size * 0.5f, at.y - size * 0.5f}, {size * 0.7f, size * 0.35f}, Color{0.9f, 0.92f, 1, 0.5f}, -30);
    c.FillEllipse({at.x + size * 0.5f, at.y - size * 0.5f}, {size * 0.7f, size * 0.35f}, Color{0.9f, 0.92f, 1, 0.5f}, 30);
    c.FillEllipse(at, {size * 0.55f, size * 0.75f}, body);
}

void Swarm(PixelCanvas& c, Vec2 centre, Vec2 spread, int count, float size, unsigned seed) {
    unsigned s = seed;
    auto next = [&s] {
        // The unsigned arithmetic wraps round by design. The result uses the middle bits, since
        // the lowest bits of such a generator repeat after a few steps, and lies between 0 and 1
        // inclusive.
        s = s * 1664525u + 1013904223u;
        return static_cast<float>((s >> 8) & 0xFFFF) / 65535.0f;
    };
    for (int i = 0; i < count; ++i) {
        // The square root spreads the insects evenly over the ellipse; without it they would crowd
        // at the centre. A draw of 0.25 gives half the radius, which encloses a quarter of the
        // area.
        const float a = next() * 6.2832f, d = std::sqrt(next());
        const Vec2 at{centre.x + std::cos(a) * spread.x * d, centre.y + std::sin(a) * spread.y * d};
        Insect(c, at, size * (0.7f + 0.6f * next()), i % 3 == 0 ? Color{0.75f, 0.18f, 0.12f, 1} : Color{0.2f, 0.12f, 0.1f, 1});
    }
}

void Hive(PixelCanvas& c, Vec2 at, float r) {
    for (int band = 0; band < 4; ++band) {
        const float y = at.y - r * 0.9f + band * r * 0.55f;
        // The half-widths from top to bottom come to 0.55, 0.78, 0.86 and 0.79 of r, so the hive
        // bulges below its middle.
        const float rw = r * (0.55f + 0.15f * static_cast<float>(band < 2 ? band : 3 - band) + band * 0.08f);
        c.FillEllipse({at.x, y}, {rw, r * 0.34f}, band % 2 ? Color{0.86f, 0.55f, 0.1f, 1} : Color{0.95f, 0.68f, 0.18f, 1});
    }
    c.FillEllipse({at.x, at.y + r * 0.6f}, {r * 0.18f, r * 0.14f}, kInk);
}

void Flowers(PixelCanvas& c, float from, float to, int count) {
    const float w = static_cast<float>(c.Width());
    const Color petals[] = {{1, 0.85f, 0.3f, 1}, {0.95f, 0.5f, 0.6f, 1}, {0.95f, 0.95f, 1, 1}, {0.6f, 0.6f, 1, 1}};
    unsigned s = 12345;
    auto next = [&s] {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>((s >> 8) & 0xFFFF) / 65535.0f;
    };
    for (int i = 0; i < count; ++i) {
        const float x = w * (0.03f + 0.94f * next());
        const float y = from + (to - from) * next();
        // On a page 540 high the radius lies between about 6.2 and 12.7 pixels. The 3 is a fixed
        // minimum that does not scale.
        const float r = 3 + 0.012f * static_cast<float>(c.Height()) * (0.5f + next());
        c.FillCircle({x, y}, r, petals[i % 4]);
        c.FillCircle({x, y}, r * 0.4f, Color{1, 0.95f, 0.5f, 1});
    }
}

}  // namespace

// A number outside 0 to 2, negative ones included, paints the last scene.
PixelCanvas PaintComicPage(int page, int width, int height) {
    PixelCanvas c(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float u = h / 540.0f;  // the pages are composed at 960 x 540
    switch (page) {
        case 0:  // the peaceful meadow
            Sky(c, {0.45f, 0.72f, 0.95f, 1}, {0.85f, 0.93f, 0.98f, 1});
            c.FillCircle({w * 0.82f, h * 0.2f}, 60 * u, Paint::Radial({w * 0.82f, h * 0.2f}, 90 * u, {1, 0.97f, 0.7f, 1}, {1, 0.9f, 0.5f, 0}));
            c.FillCircle({w * 0.82f, h * 0.2f}, 42 * u, Color{1, 0.95f, 0.6f, 1});
            Hills(c, h * 0.5f, {0.42f, 0.68f, 0.3f, 1}, {0.55f, 0.78f, 0.4f, 1});
            Flowers(c, h * 0.7f, h * 0.97f, 40);
            for (int i = 0; i < 3; ++i) Insect(c, {w * (0.3f + 0.15f * i), h * (0.42f - 0.05f * (i % 2))}, 9 * u, {0.95f, 0.75f, 0.2f, 1});
            break;
        case 1:  // the hive queen's swarm rising
            Sky(c, {0.25f, 0.12f, 0.2f, 1}, {0.85f, 0.42f, 0.2f, 1});
            Hills(c, h * 0.55f, {0.16f, 0.2f, 0.14f, 1}, {0.24f, 0.22f, 0.2f, 1});
            Hive(c, {w * 0.2f, h * 0.58f}, 80 * u);
            Swarm(c, {w * 0.58f, h * 0.36f}, {w * 0.33f, h * 0.26f}, 90, 12 * u, 7);
            // The queen: a larger insect at the swarm's head.
            Insect(c, {w * 0.78f, h * 0.22f}, 38 * u, {0.55f, 0.1f, 0.12f, 1});
            c.Eyes({w * 0.78f, h * 0.2f}, 22 * u, 7 * u, {0.6f, 0.3f}, {1, 0.9f, 0.2f, 1}, {0.9f, 0.1f, 0.05f, 1});
            break;
        case 2:  // the hero waking with its power
            Sky(c, {0.05f, 0.06f, 0.14f, 1}, {0.16f, 0.12f, 0.22f, 1});
            for (int i = 0; i < 40; ++i)
                c.FillCircle({w * std::fmod(i * 0.618034f, 1.0f), h * 0.55f * std::fmod(i * 0.7548f, 1.0f)}, 1.5f * u + 1, Color{1, 1, 0.9f, 0.8f});
            Hills(c, h * 0.55f, {0.12f, 0.18f, 0.12f, 1}, {0.1f, 0.14f, 0.12f, 1});
            Hero(c, {w * 0.5f, h * 0.6f}, 70 * u, 1.6f);
            for (int i = 0; i < 8; ++i) {
                // Steps of 0.785 are an eighth of a turn. The rays start at 130 units, just beyond
                // the flame's tip at 126, and end inside the halo, whose radius is 224.
                const float a = i * 0.785f;
                c.Line({w * 0.5f + std::cos(a) * 130 * u, h * 0.6f + std::sin(a) * 130 * u},
                       {w * 0.5f + std::cos(a) * 185 * u, h * 0.6f + std::sin(a) * 185 * u}, 6 * u, Color{1, 0.8f, 0.35f, 0.9f});
            }
            break;
        default:  // survive, grow, break the hive
            Sky(c, {0.35f, 0.08f, 0.08f, 1}, {0.95f, 0.5f, 0.2f, 1});
            Hills(c, h * 0.6f, {0.2f, 0.16f, 0.12f, 1}, {0.3f, 0.18f, 0.14f, 1});
            Hive(c, {w * 0.82f, h * 0.5f}, 95 * u);
            // The swarm spans 0.46 to 0.86 of the width, which keeps it off the hero and puts its
            // near edge where the fire ball lands.
            Swarm(c, {w * 0.66f, h * 0.45f}, {w * 0.2f, h * 0.3f}, 70, 12 * u, 11);
            Hero(c, {w * 0.22f, h * 0.72f}, 62 * u, 1.0f);
            c.Line({w * 0.27f, h * 0.66f}, {w * 0.45f, h * 0.5f}, 10 * u, Color{1, 0.7f, 0.2f, 1});
            c.FillCircle({w * 0.46f, h * 0.49f}, 18 * u, Paint::Radial({w * 0.46f, h * 0.49f}, 22 * u, {1, 1, 0.8f, 1}, {1, 0.5f, 0.1f, 1}));
            break;
    }
    c.StrokeRoundedRect({2, 2}, {w - 2, h - 2}, 0, 6 * u, kInk);
    return c;
}

}  // namespace game::content
