/*
 * Holds the table of arena ground themes and paints their floor tiles and border pieces
 * procedurally. The two sprite builders wrap the variant number, form a cache name from theme and
 * variant, and hand over a painter that runs PaintTile or PaintBorderPiece. A tile is painted in
 * layers: base colour, surface, then scattered details, all drawing from one pseudo-random stream
 * passed along by reference. The stream starts from the variant alone, so a picture comes out the
 * same each time, and an extra draw early on shifts everything painted after it.
 */
#include "game/content/GroundThemes.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteCache.h"
#include "game/content/ArenaLook.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Vec2;
using engine::render::Paint;
using engine::render::PixelCanvas;
using engine::render::Sprite;
using engine::render::SpriteCache;
using engine::render::SpriteRecipe;
using Surface = GroundTheme::Surface;
using Scatter = GroundTheme::Scatter;
using Border = GroundTheme::Border;

// name, surface, scatter, border, base, light, dark, detail, background, mirrorTiles
constexpr GroundTheme kThemes[] = {
    {"meadow", Surface::Grass, Scatter::Flowers, Border::Stones, {0.33f, 0.45f, 0.3f, 1}, {0.37f, 0.5f, 0.33f, 1},
     {0.29f, 0.4f, 0.27f, 1}, {0.42f, 0.57f, 0.36f, 0.9f}, {0.16f, 0.2f, 0.15f, 1}},
    {"pond", Surface::Water, Scatter::LilyPads, Border::Reeds, {0.2f, 0.4f, 0.44f, 1}, {0.27f, 0.5f, 0.53f, 1},
     {0.15f, 0.32f, 0.37f, 1}, {0.62f, 0.82f, 0.84f, 0.35f}, {0.1f, 0.17f, 0.22f, 1}},
    {"forest", Surface::Grass, Scatter::Leaves, Border::Stones, {0.23f, 0.34f, 0.21f, 1}, {0.27f, 0.39f, 0.24f, 1},
     {0.18f, 0.27f, 0.17f, 1}, {0.3f, 0.44f, 0.26f, 0.9f}, {0.09f, 0.14f, 0.1f, 1}},
    {"clearing", Surface::Grass, Scatter::Flowers, Border::Stones, {0.4f, 0.52f, 0.3f, 1}, {0.46f, 0.58f, 0.34f, 1},
     {0.35f, 0.46f, 0.27f, 1}, {0.52f, 0.65f, 0.38f, 0.9f}, {0.14f, 0.18f, 0.12f, 1}},
    {"orchard", Surface::Grass, Scatter::Petals, Border::Stones, {0.36f, 0.47f, 0.28f, 1}, {0.42f, 0.53f, 0.31f, 1},
     {0.31f, 0.41f, 0.25f, 1}, {0.47f, 0.6f, 0.35f, 0.9f}, {0.18f, 0.19f, 0.12f, 1}},
    {"desert", Surface::Sand, Scatter::Pebbles, Border::Sandstone, {0.78f, 0.66f, 0.45f, 1}, {0.84f, 0.73f, 0.52f, 1},
     {0.71f, 0.58f, 0.38f, 1}, {0.62f, 0.5f, 0.33f, 0.45f}, {0.3f, 0.25f, 0.15f, 1}},
    {"snow", Surface::Snow, Scatter::None, Border::Ice, {0.85f, 0.89f, 0.94f, 1}, {0.95f, 0.97f, 1, 1},
     {0.74f, 0.8f, 0.9f, 1}, {1, 1, 1, 0.95f}, {0.55f, 0.6f, 0.66f, 1}},
    {"lagoon", Surface::Water, Scatter::None, Border::Reeds, {0.14f, 0.48f, 0.5f, 1}, {0.22f, 0.58f, 0.58f, 1},
     {0.1f, 0.4f, 0.44f, 1}, {0.7f, 0.92f, 0.88f, 0.35f}, {0.08f, 0.18f, 0.2f, 1}},
    {"rocky", Surface::Gravel, Scatter::Pebbles, Border::Stones, {0.45f, 0.43f, 0.4f, 1}, {0.52f, 0.5f, 0.46f, 1},
     {0.37f, 0.35f, 0.33f, 1}, {0.27f, 0.26f, 0.24f, 0.8f}, {0.2f, 0.19f, 0.18f, 1}},
    {"mushroom", Surface::Moss, Scatter::Mushrooms, Border::Mushrooms, {0.29f, 0.26f, 0.35f, 1},
     {0.35f, 0.32f, 0.43f, 1}, {0.23f, 0.2f, 0.29f, 1}, {0.5f, 0.72f, 0.58f, 0.7f}, {0.15f, 0.11f, 0.17f, 1}},
    {"dunes", Surface::Sand, Scatter::None, Border::Sandstone, {0.84f, 0.62f, 0.37f, 1}, {0.9f, 0.7f, 0.44f, 1},
     {0.75f, 0.53f, 0.3f, 1}, {0.66f, 0.46f, 0.26f, 0.45f}, {0.32f, 0.26f, 0.16f, 1}},
    {"night", Surface::Grass, Scatter::Fireflies, Border::Stones, {0.15f, 0.22f, 0.25f, 1}, {0.18f, 0.26f, 0.29f, 1},
     {0.11f, 0.17f, 0.21f, 1}, {0.21f, 0.31f, 0.31f, 0.9f}, {0.05f, 0.06f, 0.1f, 1}},
    {"hive", Surface::Wax, Scatter::None, Border::WaxLumps, {0.6f, 0.42f, 0.15f, 1}, {0.68f, 0.49f, 0.19f, 1},
     {0.52f, 0.35f, 0.12f, 1}, {0.4f, 0.26f, 0.08f, 1}, {0.22f, 0.15f, 0.06f, 1}, /*mirrorTiles=*/false},
};

// PaintGrass has ranges written out for 128 pixels, and PaintWax needs a size that its four
// columns and rows divide evenly, so this cannot be changed alone.
constexpr int kTilePixels = 128;  // 64 pixels per unit
constexpr int kBorderVariants = 4;

// A small deterministic hash, so tiles look the same in every run whatever the game's seed.
std::uint32_t Hash(std::uint32_t x) {
    // Both multipliers are odd and the shifts can be undone, so different inputs give different
    // results. Zero maps to zero, which is why Unit adds a constant before hashing. The unsigned
    // products wrap, as they are meant to.
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
// Advances the stream and returns a value from 0 to 1, both ends included. It takes the low 24
// bits because a float holds integers of that size exactly.
float Unit(std::uint32_t& state) {
    state = Hash(state + 0x9e3779b9U);
    return static_cast<float>(state & 0xffffff) / static_cast<float>(0xffffff);
}
// A point kept `margin` pixels inside the tile, so what is drawn there never crosses an edge.
Vec2 Inside(std::uint32_t& s, float margin) {
    // A margin of 16 leaves a span of 96, so coordinates run from 16 to 112. The braces below fix
    // the order of the two draws, x before y. The margin applies to the point, so callers choose
    // it to suit the size of what they draw there.
    const float span = static_cast<float>(kTilePixels) - 2 * margin;
    return {margin + Unit(s) * span, margin + Unit(s) * span};
}
Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
// A unit vector on the canvas, where y grows downwards: 0 degrees points right and 90 points down.
Vec2 Dir(float degrees) {
    const float a = degrees * engine::math::Pi / 180;
    return {std::cos(a), std::sin(a)};
}

// Soft lighter and darker blotches: the first coat of every surface.
void Blotches(PixelCanvas& c, const GroundTheme& t, std::uint32_t& s, int count) {
    for (int i = 0; i < count; ++i) {
        const Vec2 p = Inside(s, 16);
        const float r = 10 + Unit(s) * 14;
        const Color patch = Unit(s) > 0.5f ? t.light : t.dark;
        // Fades to the same colour at zero alpha instead of to the base colour, so overlapping
        // patches blend over whatever is already there.
        c.FillEllipse(p, {r * 1.4f, r}, Paint::Radial(p, r * 1.4f, patch, WithAlpha(patch, 0)));
    }
}

void PaintGrass(PixelCanvas& c, const GroundTheme& t, std::uint32_t& s) {
    Blotches(c, t, s, 5);
    for (int i = 0; i < 7; ++i) {  // tufts of three short blades
        // Roots lie at x 10 to 118 and y 12 to 116. Blades reach 4 pixels sideways and 9 up, so
        // even the highest tuft stops 3 pixels short of the top edge and no blade is cut at a
        // seam.
        const Vec2 p{10 + Unit(s) * 108, 12 + Unit(s) * 104};
        c.Line(p, p + Vec2{-4, -7}, 2, t.detail);
        c.Line(p, p + Vec2{0, -9}, 2, t.detail);
        c.Line(p, p + Vec2{4, -7}, 2, t.detail);
    }
}

void PaintWater(PixelCanvas& c, const GroundTheme& t, std::uint32_t& s, int variant) {
    Blotches(c, t, s, 6);
    // Even variants get one ripple and odd ones two, so neighbouring water tiles differ in how
    // busy they are.
    for (int i = 0; i < 1 + variant % 2; ++i) {  // slow ripples, two rings each
        const Vec2 p = Inside(s, 26);
        const float r = 8 + Unit(s) * 10;
        c.StrokeEllipse(p, {r * 1.6f, r}, 1.6f, t.detail);
        c.StrokeEllipse(p, {r * 0.9f, r * 0.55f}, 1.2f, WithAlpha(t.detail, t.detail.a * 0.6f));
    }
    for (int i = 0; i < 3; ++i) c.FillCircle(Inside(s, 6), 1.2f + Unit(s), Color{1, 1, 1, 0.35f});  // glints
}

void PaintSand(PixelCanvas& c, const GroundTheme& t, std::uint32_t& s) {
    Blotches(c, t, s, 5);
    // Wind ripples: short wavy ridges, a dark side and a sunlit side.
    for (int i = 0; i < 3; ++i) {
        const Vec2 start = Inside(s, 34);
        const float length = 36 + Unit(s) * 24;
        std::array<Vec2, 6> ridge;
        for (size_t k = 0; k < ridge.size(); ++k) {
            // Spreads six points evenly about the start. A length of 40 gives x = -20, -12, -4, 4,
            // 12 and 20. The longest ridge, 60, reaches 30 pixels either way, inside the margin of
            // 34.
            const float x = static_cast<float>(k) / static_cast<float>(ridge.size() - 1) * length - length / 2;
            ridge[k] = start + Vec2{x, std::sin(x * 0.18f) * 3};
        }
        c.Polyline(ridge, 2, t.detail);
        // The same points are moved down for the sunlit stroke, so the dark stroke has to be drawn
        // before this.
        for (Vec2& p : ridge) p.y += 2.2f;
        c.Polyline(ridge, 1.4f, WithAlpha(t.light, 0.8f));
    }
}

void PaintSnow(PixelCanvas& c, const GroundTheme& t, std::uint32_t& s) {
    Blotches(c, t, s, 6);
    for (int i = 0; i < 3; ++i) {  // drifts: a bright crest over a blue shadow
        const Vec2 p = Inside(s, 24);
        const float w = 14 + Unit(s) * 10;
        // The shadow goes down first, 3 pixels lower, and the crest then covers all but its lower
        // edge. The half-width is at most 24, equal to the margin, so a drift can touch the tile's
        // edge but not cross it.
        c.FillEllipse(p + Vec2{0, 3}, {w, 4}, WithAlpha(t.dark, 0.8f));
        c.FillEllipse(p, {w, 4}, WithAlpha(t.light, 0.95f));
    }
    for (int i = 0; i < 10; ++i) c.FillCircle(Inside(s, 4), 0.9f + Unit(s) * 0.8f, t.detail);  // sparkles
}

void PaintGravel(PixelCanvas& c, const GroundTheme& t, std::uint32_t& s) {
    Blotches(c, t, s, 5);
    for (int i = 0; i < 2; ++i) {  // cracks
        const Vec2 a = Inside(s, 24);
        const Vec2 b = a + Vec2{-14 + Unit(s) * 28, -14 + Unit(s) * 28};
        // Pushes the middle point up to 5 pixels off the straight line in x and y, which gives the
        // crack its kink. The end lies at most 14 pixels from the start on either axis, so with a
        // margin of 24 the crack stays at least 10 from the edges.
        const Vec2 m = (a + b) * 0.5f + Vec2{-5 + Unit(s) * 10, -5 + Unit(s) * 10};
        const std::array<Vec2, 3> crack = {a, m, b};
        c.Polyline(crack, 1.5f, t.detail);
    }
    for (int i = 0; i < 22; ++i) {  // grit
        const Vec2 p = Inside(s, 5);
        const float r = 1.2f + Unit(s) * 2.2f;
        const Color stone = Color::Lerp(t.light, Color{0.62f, 0.6f, 0.56f, 1}, Unit(s));
        // Half a turn covers every orientation of an ellipse. The largest grain measures 3.4 *
        // 1.3, about 4.4 pixels from its centre, and fits the margin of 5.
        c.FillEllipse(p, {r * 1.3f, r}, stone, Unit(s) * 180);
    }
}

void PaintMoss(PixelCanvas& c, const GroundTheme& t, std::uint32_t& s) {
    Blotches(c, t, s, 6);
    for (int i = 0; i < 5; ++i) {  // cushions of moss
        const Vec2 p = Inside(s, 16);
        // At most 11, so the wider radius is 14.3 and a cushion stays inside its margin of 16.
        const float r = 5 + Unit(s) * 6;
        c.FillEllipse(p, {r * 1.3f, r}, Paint::Radial(p, r * 1.3f, t.detail, WithAlpha(t.detail, 0)));
    }
    for (int i = 0; i < 8; ++i) c.FillCircle(Inside(s, 4), 1 + Unit(s), Color{0.85f, 0.95f, 0.7f, 0.55f});  // spores
}

// Wax cells on a grid whose period divides the tile, so neighbouring tiles meet cell to cell.
// Cells that cross an edge keep the plain wax colour; only whole cells are filled with honey or
// capped, so the halves on either side of an edge always match.
void PaintWax(PixelCanvas& c, const GroundTheme& t, std::uint32_t& s) {
    // Replaces the base colour laid by PaintTile. The cells are drawn slightly smaller than their
    // grid, and this colour shows through the gaps as the walls between them.
    c.Clear(t.detail);
    constexpr int kColumns = 4, kRows = 4;
    constexpr float w = static_cast<float>(kTilePixels) / kColumns;  // cell width
    constexpr float h = static_cast<float>(kTilePixels) / kRows;     // row spacing
    constexpr float rx = w * 0.5f - 1.5f, ry = h * 0.66f - 1.5f;
    // Starts one row and column early and ends one late, so cells that straddle an edge are drawn
    // from both sides.
    for (int row = -1; row <= kRows; ++row) {
        for (int col = -1; col <= kColumns; ++col) {
            // Odd rows move half a cell, row -1 included, since -1 & 1 is 1. The pattern repeats
            // every two rows, so kRows must stay even for the top to meet the bottom. Row 0 is
            // unshifted and row 3 is shifted, so a tile flipped top to bottom would not fit its
            // neighbour; this is the one surface whose theme turns mirrorTiles off.
            const float shift = (row & 1) ? w * 0.5f : 0;
            const Vec2 centre{(static_cast<float>(col) + 0.5f) * w + shift, (static_cast<float>(row) + 0.5f) * h};
            std::array<Vec2, 6> cell;
            for (size_t k = 0; k < cell.size(); ++k) {
                // Starting at 90 degrees puts a corner at the bottom and one at the top. The side
                // corners have x = ±0.866, so dividing by that sets the flat sides at exactly rx.
                const Vec2 d = Dir(90 + 60 * static_cast<float>(k));
                cell[k] = centre + Vec2{d.x * rx / 0.866f, d.y * ry};  // flat sides at ±rx
            }
            const bool whole = centre.x - rx >= 0 && centre.x + rx <= kTilePixels && centre.y - ry >= 0 &&
                               centre.y + ry <= kTilePixels;
            // A cut cell takes the fixed value 0.5, which falls in the plain branch, and draws
            // nothing from the stream. With 32-pixel cells seven are whole: three in row 1 and
            // four in row 2. Of those, about 12% hold honey and 8% are capped.
            const float roll = whole ? Unit(s) : 0.5f;
            if (roll < 0.12f) {  // full of honey, with a shine
                c.FillPolygon(cell, Paint::Radial(centre - Vec2{3, 4}, rx * 1.3f, Color{0.85f, 0.6f, 0.18f, 1}, t.base));
                c.FillEllipse(centre - Vec2{4, 5}, {4, 2.5f}, Color{1, 0.9f, 0.6f, 0.45f}, -20);
            } else if (roll > 0.92f) {  // capped: paler wax
                c.FillPolygon(cell, Paint::Radial(centre, rx * 1.2f, Color{0.78f, 0.6f, 0.32f, 1}, t.light));
            } else {
                c.FillPolygon(cell, Paint::Radial(centre, rx * 1.3f, t.dark, t.base));
            }
        }
    }
}

void ScatterOn(PixelCanvas& c, const GroundTheme& t, std::uint32_t& s, int variant) {
    switch (t.scatter) {
        case Scatter::None: break;
        case Scatter::Flowers: {
            // Variant 2 stays bare, variant 0 has a cream flower and the rest a pink one, so a
            // field is not evenly dotted.
            if (variant == 2) break;
            const Vec2 p = Inside(s, 30);
            const Color petal = variant == 0 ? Color{0.85f, 0.83f, 0.72f, 0.85f} : Color{0.9f, 0.62f, 0.75f, 0.85f};
            for (int k = 0; k < 5; ++k) c.FillCircle(p + Dir(72.0f * static_cast<float>(k)) * 3.5f, 2.6f, petal);
            c.FillCircle(p, 2, Color{0.85f, 0.7f, 0.3f, 0.9f});
            break;
        }
        case Scatter::Petals:
            for (int i = 0; i < 5; ++i)
                c.FillEllipse(Inside(s, 8), {3, 1.8f}, Color{0.96f, 0.72f, 0.8f, 0.9f}, Unit(s) * 180);
            break;
        case Scatter::Leaves:
            for (int i = 0; i < 3 + variant; ++i) {
                const Vec2 p = Inside(s, 12);
                const float angle = Unit(s) * 180;
                const Color leaf = Color::Lerp(Color{0.75f, 0.45f, 0.15f, 0.95f}, Color{0.62f, 0.55f, 0.2f, 0.95f}, Unit(s));
                c.FillEllipse(p, {6, 3}, leaf, angle);
                // The vein follows the leaf's own angle and runs 5 pixels each way, one short of
                // the tips.
                c.Line(p - Dir(angle) * 5, p + Dir(angle) * 5, 0.8f, Color{0.4f, 0.25f, 0.1f, 0.8f});
            }
            break;
        case Scatter::Fireflies:
            for (int i = 0; i < 2 + variant; ++i) {
                const Vec2 p = Inside(s, 10);
                c.FillCircle(p, 6, Paint::Radial(p, 6, Color{0.85f, 1, 0.45f, 0.55f}, Color{0.85f, 1, 0.45f, 0}));
                c.FillCircle(p, 1.3f, Color{1, 1, 0.8f, 1});
            }
            break;
        case Scatter::LilyPads: {  // one tile in three, muted, so a pad never reads as a creature
            if (variant != 1) break;
            const Vec2 p = Inside(s, 30);
            c.FillCircle(p, 18, Paint::Radial(p - Vec2{5, 5}, 22, Color{0.36f, 0.54f, 0.32f, 0.6f}, Color{0.24f, 0.42f, 0.26f, 0.6f}));
            // Cuts a wedge out of the pad by painting over it in the base colour. The far side of
            // the triangle is 20 * cos(22), about 18.5 pixels from the centre, just past the pad's
            // radius of 18, so no sliver of rim is left.
            const std::array<Vec2, 3> notch = {p, p + Dir(-22) * 20, p + Dir(22) * 20};
            c.FillPolygon(notch, t.base);
            const Vec2 f = p - Vec2{4, 2};  // and its water lily
            for (int k = 0; k < 6; ++k) {
                const float a = 60.0f * static_cast<float>(k) + 30;
                // The petal is turned by the same angle it is placed at, so its long axis points
                // away from the flower's centre.
                c.FillEllipse(f + Dir(a) * 4, {4, 2.2f}, Color{0.95f, 0.78f, 0.86f, 0.75f}, a);
            }
            c.FillCircle(f, 2, Color{1, 0.9f, 0.45f, 0.8f});
            break;
        }
        case Scatter::Mushrooms:
            for (int i = 0; i < 1 + variant % 2; ++i) {
                const Vec2 p = Inside(s, 18);
                // Painted from the ground up: shadow, stem, cap, spots. The cap has to follow the
                // stem to cover its top.
                c.FillEllipse(p + Vec2{1, 9}, {6, 2}, Color{0, 0, 0, 0.2f});
                c.FillRoundedRect(p + Vec2{-2, -1}, p + Vec2{2, 9}, 1.5f, Color{0.9f, 0.86f, 0.78f, 1});
                const Color cap = Unit(s) > 0.5f ? Color{0.78f, 0.25f, 0.3f, 1} : Color{0.6f, 0.35f, 0.75f, 1};
                c.FillEllipse(p, {9, 5}, cap);
                c.FillCircle(p + Vec2{-3, -1.5f}, 1.3f, Color{1, 1, 1, 0.9f});
                c.FillCircle(p + Vec2{3.5f, 0}, 1.1f, Color{1, 1, 1, 0.9f});
            }
            break;
        case Scatter::Pebbles:
            for (int i = 0; i < 2; ++i) {
                const Vec2 p = Inside(s, 8);
                c.FillEllipse(p + Vec2{1, 1.5f}, {4, 3}, Color{0, 0, 0, 0.18f});
                c.FillEllipse(p, {4, 3}, Paint::Radial(p - Vec2{1, 1}, 5, Color{0.66f, 0.62f, 0.56f, 1}, Color{0.45f, 0.42f, 0.38f, 1}));
            }
            break;
    }
}

void PaintTile(PixelCanvas& c, const GroundTheme& t, int variant) {
    c.Clear(t.base);
    // The theme plays no part in the seed. Themes with the same surface therefore have their marks
    // in the same places for a given variant and differ in colour; meadow and forest share their
    // tufts, for example.
    std::uint32_t s = 1000u + static_cast<std::uint32_t>(variant) * 7919u;
    switch (t.surface) {
        case Surface::Grass: PaintGrass(c, t, s); break;
        case Surface::Water: PaintWater(c, t, s, variant); break;
        case Surface::Sand: PaintSand(c, t, s); break;
        case Surface::Snow: PaintSnow(c, t, s); break;
        case Surface::Gravel: PaintGravel(c, t, s); break;
        case Surface::Moss: PaintMoss(c, t, s); break;
        case Surface::Wax: PaintWax(c, t, s); break;
    }
    // Comes last so that details lie on top of the surface, and carries on with the stream where
    // the surface painter left it.
    ScatterOn(c, t, s, variant);
}

// Border pieces are drawn on a 64 x 72 canvas standing on a point near its foot.
void PaintRock(PixelCanvas& c, int variant, Color light, Color dark, Color outline, bool moss, Color mossColour,
               bool strata) {
    std::uint32_t s = 77u + static_cast<std::uint32_t>(variant) * 131u;
    // The half-width is at most 29 about x = 32, so the stone spans 3 to 61 and leaves 3 pixels on
    // each side, the thickness of the outline.
    const float w = 24 + Unit(s) * 5, h = 19 + Unit(s) * 4;
    const Vec2 centre{32, 36};
    c.FillEllipse(centre, {w, h}, Paint::Radial({centre.x - 8, centre.y - 9}, w * 1.5f, light, dark));
    c.FillEllipse({centre.x - 7, centre.y - 8}, {7, 4}, WithAlpha(Color::Lerp(light, Color::White(), 0.4f), 0.6f), -15);
    // Layer lines span 0.7 of the half-width. Even on the flattest stone, with h = 19, the lowest
    // line ends where the ellipse is still about 0.77 w wide, so none sticks out.
    if (strata)
        for (float dy : {-4.0f, 4.0f, 11.0f})
            c.Line({centre.x - w * 0.7f, centre.y + dy}, {centre.x + w * 0.7f, centre.y + dy + 1}, 1.5f, WithAlpha(dark, 0.8f));
    // Every other variant has a cap of moss; its height follows h so it stays at the top of a
    // taller or flatter stone.
    if (moss && variant % 2 == 0) c.FillEllipse({centre.x + 6, centre.y - h + 6}, {10, 5}, mossColour);
    c.Outline(outline, 3);
    c.DropShadow({3, 5}, 4, Color{0, 0, 0, 0.35f});
}

void PaintIce(PixelCanvas& c, int variant) {
    std::uint32_t s = 91u + static_cast<std::uint32_t>(variant) * 37u;
    const float w = 20 + Unit(s) * 6, h = 16 + Unit(s) * 5;
    const Vec2 centre{32, 38};
    c.FillRoundedRect(centre - Vec2{w, h}, centre + Vec2{w, h}, 7,
                      Paint::Linear(centre - Vec2{w, h}, centre + Vec2{w, h}, Color{0.9f, 0.97f, 1, 1}, Color{0.55f, 0.72f, 0.88f, 1}));
    // The shine is placed relative to w and h, so it keeps 6 pixels from the top left corner
    // whatever the block's size. At w = 20 it runs from -14 to -4.
    c.Line(centre + Vec2{-w + 6, -h + 6}, centre + Vec2{-w * 0.2f, -h + 6}, 3, Color{1, 1, 1, 0.85f});
    c.Line(centre + Vec2{-4, -2}, centre + Vec2{6, 9}, 1.2f, Color{0.45f, 0.62f, 0.8f, 0.7f});
    c.Outline(Color{0.3f, 0.42f, 0.56f, 1}, 2.5f);
    c.DropShadow({3, 5}, 4, Color{0.1f, 0.2f, 0.35f, 0.35f});
}

void PaintReeds(PixelCanvas& c, int variant) {
    std::uint32_t s = 55u + static_cast<std::uint32_t>(variant) * 61u;
    c.FillEllipse({32, 62}, {20, 6}, Color{0.2f, 0.3f, 0.18f, 0.9f});  // the clump's muddy foot
    for (int i = 0; i < 6; ++i) {
        // Stems stand 6.5 pixels apart with up to 3 of jitter, so they keep their order from left
        // to right. All start at y = 62, on the muddy foot painted before them.
        const float x = 16 + static_cast<float>(i) * 6.5f + Unit(s) * 3;
        const float top = 12 + Unit(s) * 18;
        const float lean = -5 + Unit(s) * 10;
        c.Line({x, 62}, {x + lean, top}, 3, Color{0.35f, 0.55f, 0.25f, 1});
        // The second, fourth and sixth stems carry a brown head. It is placed at x + lean, where
        // the stem ends, and starts 2 pixels above the tip.
        if (i % 2 == 1) c.FillRoundedRect({x + lean - 2.5f, top - 2}, {x + lean + 2.5f, top + 10}, 2.5f, Color{0.45f, 0.28f, 0.14f, 1});
    }
    c.Outline(Color{0.12f, 0.2f, 0.1f, 1}, 2);
    c.DropShadow({3, 4}, 4, Color{0, 0, 0, 0.3f});
}

void PaintWaxLump(PixelCanvas& c, int variant) {
    std::uint32_t s = 33u + static_cast<std::uint32_t>(variant) * 17u;
    const float r = 21 + Unit(s) * 5;
    const Vec2 centre{32, 38};
    std::array<Vec2, 6> hex;
    // Angles 30, 90, 150 and so on give upright sides and a corner at top and bottom, the same way
    // up as the cells in PaintWax.
    for (size_t k = 0; k < hex.size(); ++k) hex[k] = centre + Dir(30 + 60 * static_cast<float>(k)) * r;
    c.FillPolygon(hex, Paint::Radial(centre - Vec2{6, 7}, r * 1.4f, Color{0.98f, 0.78f, 0.32f, 1}, Color{0.62f, 0.4f, 0.1f, 1}));
    std::array<Vec2, 6> inner;
    for (size_t k = 0; k < inner.size(); ++k) inner[k] = centre + Dir(30 + 60 * static_cast<float>(k)) * (r * 0.55f);
    c.StrokePolygon(inner, 2, Color{0.5f, 0.3f, 0.06f, 0.7f});
    c.Outline(Color{0.3f, 0.18f, 0.04f, 1}, 3);
    c.DropShadow({3, 5}, 4, Color{0, 0, 0, 0.35f});
}

void PaintToadstool(PixelCanvas& c, int variant) {
    std::uint32_t s = 19u + static_cast<std::uint32_t>(variant) * 23u;
    const float w = 20 + Unit(s) * 7;
    // The stem starts at y = 34, but the cap painted over it reaches down to 45 in the middle, so
    // the joint is hidden.
    c.FillRoundedRect({27, 34}, {37, 64}, 4, Paint::Linear({27, 0}, {37, 0}, Color{0.95f, 0.92f, 0.85f, 1}, Color{0.75f, 0.7f, 0.65f, 1}));
    const Color cap = variant % 2 ? Color{0.62f, 0.32f, 0.78f, 1} : Color{0.8f, 0.24f, 0.28f, 1};
    c.FillEllipse({32, 30}, {w, 15}, Paint::Radial({26, 22}, w * 1.3f, Color::Lerp(cap, Color::White(), 0.3f), cap));
    // Spot centres stay on the cap: at the furthest, 0.6 of its half-width and 8 of its 15 pixels
    // in height, the ellipse sum is 0.36 + 0.28, well under 1.
    for (int i = 0; i < 4; ++i) c.FillCircle({32 - w * 0.6f + Unit(s) * w * 1.2f, 22 + Unit(s) * 12}, 2 + Unit(s) * 1.5f, Color{1, 1, 1, 0.9f});
    c.Outline(Color{0.18f, 0.1f, 0.16f, 1}, 3);
    c.DropShadow({3, 5}, 4, Color{0, 0, 0, 0.35f});
}

void PaintBorderPiece(PixelCanvas& c, const GroundTheme& t, int variant) {
    switch (t.border) {
        case Border::Stones: {
            // Stones carry moss on grass alone, tinted from the theme's own greens. The rocky
            // theme uses the same stones on gravel and gets them bare.
            const bool grassy = t.surface == Surface::Grass;
            PaintRock(c, variant, {0.62f, 0.6f, 0.55f, 1}, {0.36f, 0.35f, 0.33f, 1}, {0.16f, 0.15f, 0.14f, 1}, grassy,
                      Color::Lerp(t.light, t.detail, 0.5f), false);
            break;
        }
        case Border::Sandstone:
            // With moss off, the empty moss colour is never painted; the final argument turns on
            // the layer lines instead.
            PaintRock(c, variant, {0.9f, 0.74f, 0.52f, 1}, {0.64f, 0.46f, 0.3f, 1}, {0.3f, 0.2f, 0.12f, 1}, false, {}, true);
            break;
        case Border::Ice: PaintIce(c, variant); break;
        case Border::Reeds: PaintReeds(c, variant); break;
        case Border::WaxLumps: PaintWaxLump(c, variant); break;
        case Border::Mushrooms: PaintToadstool(c, variant); break;
    }
}

// The remainder in C++ keeps the sign of its left side, so -1 with a count of 4 gives -1, then 3
// after adding the count. The second remainder brings values that were already positive back into
// range. The count must be above zero.
int Wrap(int variant, int count) { return ((variant % count) + count) % count; }

}  // namespace

// Relies on the meadow being the first row of the table, so keep it there when adding or sorting
// themes.
const GroundTheme& MeadowTheme() { return kThemes[0]; }

// Matches the exact name, case included. The result refers to the static table and stays valid for
// the whole run. An unknown name logs a warning and yields the meadow, so callers need no failure
// check.
const GroundTheme& FindGroundTheme(std::string_view name) {
    for (const GroundTheme& t : kThemes)
        if (name == t.name) return t;
    engine::Log::Warning("Unknown ground theme '" + std::string(name) + "', using the meadow.");
    return MeadowTheme();
}

Sprite GroundTileSprite(const GroundTheme& theme, int variant) {
    // Wrapped before it goes into the cache name, so variants that mean the same picture share one
    // entry and the painters see no negative number.
    variant = Wrap(variant, kGroundTileVariants);
    // Derived so that a tile spans exactly kGroundTileSize world units, whatever its resolution in
    // pixels.
    const float ppu = static_cast<float>(kTilePixels) / kGroundTileSize;
    return SpriteCache::Get(SpriteRecipe{"ground." + std::string(theme.name) + std::to_string(variant), kTilePixels,
                                         kTilePixels, {0.5f, 0.5f}, ppu,
                                         [theme, variant](PixelCanvas& c) { PaintTile(c, theme, variant); }});
}

Sprite BorderPieceSprite(const GroundTheme& theme, int variant) {
    variant = Wrap(variant, kBorderVariants);
    // Variant -1 of the pond becomes "border.pond3". The "border." prefix keeps these apart from
    // the tiles in the shared cache. At 56 pixels per unit a piece is about 1.14 by 1.29 units.
    return SpriteCache::Get(SpriteRecipe{"border." + std::string(theme.name) + std::to_string(variant), 64, 72,
                                         {0.5f, 0.5f}, 56,
                                         [theme, variant](PixelCanvas& c) { PaintBorderPiece(c, theme, variant); }});
}

}  // namespace game::content
