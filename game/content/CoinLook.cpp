/*
 * Paints the gold coin and the treasure pictures in code and hands them out as sprites for the
 * world and the UI. Each picture is a recipe of name, size, pivot, scale and paint function passed
 * to SpriteCache, and the UI versions wrap the resulting sprite. The pouch, heap and chest are
 * built from one small coin helper, while the single coin and the background tile have drawings of
 * their own. An unknown offer kind falls back on the one shared UI coin.
 */
#include "game/content/CoinLook.h"

#include <array>
#include <string>

#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/UiSprite.h"

namespace game::content {

engine::render::Sprite CoinSprite() {
    using engine::Color;
    using engine::render::Paint;
    return engine::render::SpriteCache::Get(engine::render::SpriteRecipe{
        "coin", 96, 96, {0.5f, 0.5f}, 160, [](engine::render::PixelCanvas& c) {
            c.FillCircle({48, 48}, 42, Paint::Radial({38, 36}, 60, Color{1, 0.93f, 0.5f, 1}, Color{0.86f, 0.56f, 0.08f, 1}));
            c.StrokeCircle({48, 48}, 31, 4, Color{0.75f, 0.45f, 0.05f, 0.9f});
            // A small star stamped in the middle.
            const std::array<engine::Vec2, 10> star = {engine::Vec2{48, 30}, {53, 43}, {66, 43}, {56, 51}, {60, 64},
                                                       {48, 56}, {36, 64}, {40, 51}, {30, 43}, {43, 43}};
            c.FillPolygon(star, Color{0.98f, 0.78f, 0.2f, 1});
            c.FillEllipse({34, 30}, {8, 5}, Color{1, 1, 1, 0.6f}, -35);
            c.Outline(Color{0.45f, 0.25f, 0.02f, 1}, 3);
        }});
}

namespace {

using engine::Color;
using engine::Vec2;
using engine::render::Paint;
using engine::render::PixelCanvas;

// Everything scales with r: a coin of radius 30 gets an inner ring of radius 21.6, 3 pixels thick.
// No outline is drawn here, as the caller puts one round the finished group.
void Coin(PixelCanvas& c, Vec2 at, float r) {
    c.FillCircle(at, r, Paint::Radial({at.x - r * 0.25f, at.y - r * 0.3f}, r * 1.4f, Color{1, 0.93f, 0.5f, 1}, Color{0.86f, 0.56f, 0.08f, 1}));
    c.StrokeCircle(at, r * 0.72f, r * 0.1f, Color{0.75f, 0.45f, 0.05f, 0.9f});
}

void DrawPouch(PixelCanvas& c) {
    const std::array<Vec2, 6> bag = {Vec2{60, 70}, {196, 70}, {226, 190}, {200, 236}, {56, 236}, {30, 190}};
    c.FillPolygon(bag, Paint::Linear({0, 70}, {0, 236}, Color{0.72f, 0.45f, 0.26f, 1}, Color{0.45f, 0.26f, 0.12f, 1}));
    c.FillRoundedRect({78, 56}, {178, 82}, 10, Color{0.6f, 0.2f, 0.2f, 1});
    Coin(c, {128, 40}, 30);
    Coin(c, {96, 60}, 22);
    Coin(c, {160, 58}, 24);
    c.Outline(Color{0.3f, 0.15f, 0.05f, 1}, 5);
}

// Row 0 is the lowest and widest. Three rows hold 5, 4 and 3 coins at y 220, 186 and 152, and the
// widest spans x 6 to 250, just inside the 256 canvas. A fourth row would push the bottom one past
// both sides.
void DrawHeap(PixelCanvas& c, int rows) {
    for (int row = 0; row < rows; ++row) {
        const int n = rows - row + 2;
        const float y = 220 - row * 34.0f;
        for (int i = 0; i < n; ++i) Coin(c, {128 + (i - (n - 1) / 2.0f) * 46, y}, 30);
    }
    c.Outline(Color{0.45f, 0.25f, 0.02f, 1}, 5);
}

// The coins come first, so that the box, whose top is at y 110, hides the lower part of the side
// coins, which reach down to 124.
void DrawChestOfCoins(PixelCanvas& c) {
    Coin(c, {88, 96}, 28);
    Coin(c, {128, 80}, 30);
    Coin(c, {170, 96}, 28);
    c.FillRoundedRect({34, 110}, {222, 222}, 14, Paint::Linear({0, 110}, {0, 222}, Color{0.62f, 0.36f, 0.16f, 1}, Color{0.42f, 0.22f, 0.09f, 1}));
    for (float x : {62.0f, 194.0f}) c.FillRoundedRect({x - 9, 110}, {x + 9, 222}, 4, Color{1, 0.8f, 0.25f, 1});
    c.FillRoundedRect({108, 134}, {148, 176}, 8, Color{1, 0.8f, 0.25f, 1});
    c.Outline(Color{0.22f, 0.1f, 0.03f, 1}, 5);
}

}  // namespace

engine::render::Sprite CoinPatternSprite() {
    constexpr int kSide = 512;
    return engine::render::SpriteCache::Get(engine::render::SpriteRecipe{
        "coin.pattern", kSide, kSide, {0.5f, 0.5f}, 19.5f, [](PixelCanvas& c) {
            c.Clear(Color{0.11f, 0.09f, 0.16f, 1});
            // A staggered grid of eight by eight, every coin clear of the edges, so the tile
            // repeats without a seam.
            constexpr int kCount = 8;
            // A cell is 64 pixels. With the shift of odd rows, centres run from x 16 to 496, so a
            // radius above 16 would cut coins at the sides.
            constexpr float kCell = static_cast<float>(kSide) / kCount, kRadius = 15;
            for (int row = 0; row < kCount; ++row)
                for (int col = 0; col < kCount; ++col) {
                    const float shift = (row % 2) * kCell * 0.5f;
                    const Vec2 at{kCell * 0.25f + col * kCell + shift, kCell * 0.5f + row * kCell};
                    const float r = kRadius * ((row + col) % 3 == 0 ? 0.75f : 1.0f);
                    c.FillCircle(at, r, Color{1, 0.8f, 0.3f, 0.07f});
                    c.StrokeCircle(at, r * 0.72f, r * 0.1f, Color{1, 0.85f, 0.4f, 0.09f});
                }
        }});
}

std::shared_ptr<engine::ui::UiSprite> OfferPictureUi(std::string_view kind) {
    void (*draw)(PixelCanvas&) = nullptr;
    if (kind == "pouch") draw = DrawPouch;
    else if (kind == "chest") draw = DrawChestOfCoins;
    else if (kind == "hoard") draw = [](PixelCanvas& c) { DrawHeap(c, 3); };
    if (!draw) return CoinUi();
    const auto sprite = engine::render::SpriteCache::Get(
        engine::render::SpriteRecipe{"offer." + std::string(kind), 256, 256, {0.5f, 0.5f}, 100, draw});
    return engine::ui::UiSprite::FromRenderSprite(sprite);
}

// The static is made on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::shared_ptr<engine::ui::UiSprite>& CoinUi() {
    static const std::shared_ptr<engine::ui::UiSprite> ui = engine::ui::UiSprite::FromRenderSprite(CoinSprite());
    return ui;
}

}  // namespace game::content
