#include "engine/render/SpriteCache.h"

#include <map>

#include "engine/render/PixelCanvas.h"

namespace engine::render {
namespace {
std::map<std::string, Sprite, std::less<>>& Cache() {
    static std::map<std::string, Sprite, std::less<>> cache;
    return cache;
}
}  // namespace

Sprite SpriteCache::Get(const SpriteRecipe& recipe) {
    auto& cache = Cache();
    if (auto it = cache.find(recipe.name); it != cache.end()) return it->second;
    PixelCanvas canvas(recipe.width, recipe.height);
    if (recipe.draw) recipe.draw(canvas);
    Sprite s = Sprite::FromCanvas(recipe.name, std::move(canvas), recipe.pivot, recipe.pixelsPerUnit);
    cache.emplace(recipe.name, s);
    return s;
}

Sprite SpriteCache::Find(std::string_view name) {
    auto& cache = Cache();
    auto it = cache.find(name);
    return it == cache.end() ? Sprite{} : it->second;
}

bool SpriteCache::Contains(std::string_view name) { return Cache().find(name) != Cache().end(); }

void SpriteCache::Add(std::string name, Sprite sprite) { Cache()[std::move(name)] = std::move(sprite); }

size_t SpriteCache::Count() { return Cache().size(); }

void SpriteCache::Clear() { Cache().clear(); }

Sprite SpriteCache::WhiteSquare() {
    return Get({"engine.white", 4, 4, {0.5f, 0.5f}, 4, [](PixelCanvas& c) { c.Clear(Color::White()); }});
}

Sprite SpriteCache::SoftDot() {
    return Get({"engine.softdot", 32, 32, {0.5f, 0.5f}, 32, [](PixelCanvas& c) {
                    c.FillCircle({16, 16}, 15.5f, Paint::Radial({16, 16}, 15.5f, Color::White(), {1, 1, 1, 0}));
                    c.FillCircle({16, 16}, 9, Paint::Radial({16, 16}, 9, Color::White(), {1, 1, 1, 0.6f}));
                }});
}

}  // namespace engine::render
