/*
 * Looks sprites up by name in a table owned by the current engine, adding a recipe's sprite on its
 * first request. Table entries and returned sprites are handles to one picture, so whichever reads
 * the pixels first paints them for all.
 */
#include "engine/render/SpriteCache.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/render/PixelCanvas.h"

namespace engine::render {
namespace {
// The current engine's sprites by name; none while no engine exists.
struct SpriteTable {
    std::map<std::string, Sprite, std::less<>> sprites;
};

SpriteTable* Current() {
    Engine* e = Engine::Instance();
    return e ? &e->Owned<SpriteTable>() : nullptr;
}

// The picture is painted when something first reads it, not here.
Sprite Draw(const SpriteRecipe& recipe) {
    return Sprite::Painted(recipe.name, recipe.width, recipe.height, recipe.draw, recipe.pivot, recipe.pixelsPerUnit);
}
}  // namespace

Sprite SpriteCache::Get(const SpriteRecipe& recipe) {
    SpriteTable* table = Current();
    if (!table) return Draw(recipe);
    // Only the name is compared: a second recipe with the same name but another size or painter
    // gets the first one's sprite.
    if (auto it = table->sprites.find(recipe.name); it != table->sprites.end()) return it->second;
    Sprite s = Draw(recipe);
    table->sprites.emplace(recipe.name, s);
    return s;
}

Sprite SpriteCache::Find(std::string_view name) {
    const SpriteTable* table = Current();
    if (!table) return {};
    auto it = table->sprites.find(name);
    return it == table->sprites.end() ? Sprite{} : it->second;
}

bool SpriteCache::Contains(std::string_view name) {
    const SpriteTable* table = Current();
    return table && table->sprites.find(name) != table->sprites.end();
}

void SpriteCache::Add(std::string name, Sprite sprite) {
    // Replaces an entry of the same name; sprites already handed out keep the old picture.
    if (SpriteTable* table = Current()) table->sprites[std::move(name)] = std::move(sprite);
}

size_t SpriteCache::Count() {
    const SpriteTable* table = Current();
    return table ? table->sprites.size() : 0;
}

void SpriteCache::Clear() {
    if (SpriteTable* table = Current()) table->sprites.clear();
}

Sprite SpriteCache::WhiteSquare() {
    // 4 pixels at 4 per unit make the square 1 world unit wide, so a scale is directly a size in
    // units.
    return Get({"engine.white", 4, 4, {0.5f, 0.5f}, 4, [](PixelCanvas& c) { c.Clear(Color::White()); }});
}

Sprite SpriteCache::SoftDot() {
    return Get({"engine.softdot", 32, 32, {0.5f, 0.5f}, 32, [](PixelCanvas& c) {
                    // A radius of 15.5 around the centre of a 32-pixel canvas stops half a pixel
                    // short of each edge.
                    c.FillCircle({16, 16}, 15.5f, Paint::Radial({16, 16}, 15.5f, Color::White(), {1, 1, 1, 0}));
                    c.FillCircle({16, 16}, 9, Paint::Radial({16, 16}, 9, Color::White(), {1, 1, 1, 0.6f}));
                }});
}

}  // namespace engine::render
