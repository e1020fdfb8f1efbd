#include "game/content/CoinLook.h"

#include <array>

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

const std::shared_ptr<engine::ui::UiSprite>& CoinUi() {
    static const std::shared_ptr<engine::ui::UiSprite> ui = engine::ui::UiSprite::FromRenderSprite(CoinSprite());
    return ui;
}

}  // namespace game::content
