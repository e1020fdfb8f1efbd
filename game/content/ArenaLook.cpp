#include "game/content/ArenaLook.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteCache.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Vec2;
using engine::render::Paint;
using engine::render::PixelCanvas;
using engine::render::Sprite;
using engine::render::SpriteCache;
using engine::render::SpriteRecipe;

constexpr int kTilePixels = 128;  // 64 pixels per unit

// A small deterministic hash, so tiles look the same in every run whatever the game's seed.
std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
float Unit(std::uint32_t& state) {
    state = Hash(state + 0x9e3779b9U);
    return static_cast<float>(state & 0xffffff) / static_cast<float>(0xffffff);
}

void DrawGround(PixelCanvas& c, int variant) {
    const Color base{0.33f, 0.45f, 0.3f, 1};
    const Color light{0.37f, 0.5f, 0.33f, 1};
    const Color dark{0.29f, 0.4f, 0.27f, 1};
    c.Clear(base);
    std::uint32_t s = 1000u + static_cast<std::uint32_t>(variant) * 7919u;
    // Soft patches of lighter and darker grass, kept inside the tile so its edges match.
    for (int i = 0; i < 5; ++i) {
        const Vec2 p{16 + Unit(s) * 96, 16 + Unit(s) * 96};
        const float r = 10 + Unit(s) * 14;
        const Color patch = Unit(s) > 0.5f ? light : dark;
        c.FillEllipse(p, {r * 1.4f, r}, Paint::Radial(p, r * 1.4f, patch, Color{patch.r, patch.g, patch.b, 0}));
    }
    // Grass tufts: three short blades each.
    for (int i = 0; i < 7; ++i) {
        const Vec2 p{10 + Unit(s) * 108, 12 + Unit(s) * 104};
        const Color blade{0.42f, 0.57f, 0.36f, 0.9f};
        c.Line(p, p + Vec2{-4, -7}, 2, blade);
        c.Line(p, p + Vec2{0, -9}, 2, blade);
        c.Line(p, p + Vec2{4, -7}, 2, blade);
    }
    // A few pebbles and, on one variant, a tiny flower.
    for (int i = 0; i < 2; ++i) {
        const Vec2 p{14 + Unit(s) * 100, 14 + Unit(s) * 100};
        c.FillEllipse(p, {3.5f, 2.5f}, Color{0.5f, 0.52f, 0.46f, 0.8f});
    }
    if (variant == 1) {
        const Vec2 p{30 + Unit(s) * 60, 30 + Unit(s) * 60};
        for (int k = 0; k < 5; ++k) {
            const float a = static_cast<float>(k) * 2 * engine::math::Pi / 5;
            c.FillCircle(p + Vec2{std::cos(a), std::sin(a)} * 3.5f, 2.6f, Color{0.85f, 0.83f, 0.72f, 0.85f});
        }
        c.FillCircle(p, 2, Color{0.85f, 0.7f, 0.3f, 0.9f});
    }
}

void DrawStone(PixelCanvas& c, int variant) {
    std::uint32_t s = 77u + static_cast<std::uint32_t>(variant) * 131u;
    const float w = 24 + Unit(s) * 5, h = 19 + Unit(s) * 4;
    const Vec2 centre{32, 36};
    c.FillEllipse(centre, {w, h}, Paint::Radial({centre.x - 8, centre.y - 9}, w * 1.5f, Color{0.62f, 0.6f, 0.55f, 1},
                                                Color{0.36f, 0.35f, 0.33f, 1}));
    c.FillEllipse({centre.x - 7, centre.y - 8}, {7, 4}, Color{0.78f, 0.77f, 0.72f, 0.6f}, -15);
    // Moss on top of some stones ties them to the meadow.
    if (variant % 2 == 0) c.FillEllipse({centre.x + 6, centre.y - h + 6}, {10, 5}, Color{0.35f, 0.5f, 0.28f, 0.9f});
    c.Outline(Color{0.16f, 0.15f, 0.14f, 1}, 3);
    c.DropShadow({3, 5}, 4, Color{0, 0, 0, 0.35f});
}

void DrawMite(PixelCanvas& c) {
    // Seen from above, facing right: six legs, a round abdomen, a head with two eyes.
    const Color leg{0.25f, 0.06f, 0.05f, 1};
    for (float x : {30.0f, 40.0f, 50.0f}) {
        const std::array<Vec2, 3> up = {Vec2{x, 34}, Vec2{x - 4, 20}, Vec2{x - 9, 15}};
        const std::array<Vec2, 3> down = {Vec2{x, 42}, Vec2{x - 4, 56}, Vec2{x - 9, 61}};
        c.Polyline(up, 3, leg);
        c.Polyline(down, 3, leg);
    }
    c.FillEllipse({36, 38}, {20, 16}, Paint::Radial({31, 32}, 24, Color{0.95f, 0.32f, 0.25f, 1}, Color{0.62f, 0.1f, 0.08f, 1}));
    c.Line({20, 38}, {50, 38}, 1.6f, Color{0.45f, 0.06f, 0.05f, 0.8f});  // the wing seam
    c.FillCircle({57, 38}, 9, Color{0.3f, 0.07f, 0.06f, 1});
    c.FillCircle({60, 34}, 3.2f, Color::White());
    c.FillCircle({60, 42}, 3.2f, Color::White());
    c.FillCircle({61.2f, 34}, 1.7f, Color{0.05f, 0.05f, 0.05f, 1});
    c.FillCircle({61.2f, 42}, 1.7f, Color{0.05f, 0.05f, 0.05f, 1});
    c.FillEllipse({30, 32}, {6, 3}, Color{1, 0.7f, 0.65f, 0.55f}, -10);
    c.Outline(Color{0.12f, 0.03f, 0.03f, 1}, 2.5f);
    c.DropShadow({2, 6}, 4, Color{0, 0, 0, 0.4f});
}

}  // namespace

Sprite GroundTileSprite(int variant) {
    variant = ((variant % kGroundTileVariants) + kGroundTileVariants) % kGroundTileVariants;
    static const std::array<const char*, kGroundTileVariants> names = {"ground.meadow0", "ground.meadow1",
                                                                      "ground.meadow2"};
    using DrawFn = void (*)(PixelCanvas&);
    static constexpr std::array<DrawFn, kGroundTileVariants> draws = {
        [](PixelCanvas& c) { DrawGround(c, 0); }, [](PixelCanvas& c) { DrawGround(c, 1); },
        [](PixelCanvas& c) { DrawGround(c, 2); }};
    const float ppu = static_cast<float>(kTilePixels) / kGroundTileSize;
    return SpriteCache::Get(SpriteRecipe{names[static_cast<size_t>(variant)], kTilePixels, kTilePixels, {0.5f, 0.5f},
                                         ppu, draws[static_cast<size_t>(variant)]});
}

Sprite BorderStoneSprite(int variant) {
    variant = ((variant % 4) + 4) % 4;
    static const std::array<const char*, 4> names = {"arena.stone0", "arena.stone1", "arena.stone2", "arena.stone3"};
    using DrawFn = void (*)(PixelCanvas&);
    static constexpr std::array<DrawFn, 4> draws = {
        [](PixelCanvas& c) { DrawStone(c, 0); }, [](PixelCanvas& c) { DrawStone(c, 1); },
        [](PixelCanvas& c) { DrawStone(c, 2); }, [](PixelCanvas& c) { DrawStone(c, 3); }};
    return SpriteCache::Get(
        SpriteRecipe{names[static_cast<size_t>(variant)], 64, 72, {0.5f, 0.5f}, 56, draws[static_cast<size_t>(variant)]});
}

Sprite ChaserSprite() {
    return SpriteCache::Get(SpriteRecipe{"arena.mite", 80, 80, {0.5f, 0.5f}, 110, DrawMite});
}

}  // namespace game::content
