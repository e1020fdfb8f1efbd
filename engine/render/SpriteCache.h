#pragma once
// Procedural sprites by name, kept by the current engine. A recipe becomes a sprite the first
// time it is asked for; later requests return the same picture (without an engine each request
// makes a new one). The pixels are painted when first read, and textures are made by the renderer
// when it first draws a sprite, so a headless run paints only what it looks at.
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRecipe.h"

namespace engine::render {

class SpriteCache {
public:
    // The sprite of this recipe, drawn on first use.
    static Sprite Get(const SpriteRecipe& recipe);
    // A sprite cached before (by a recipe or Add); empty when unknown.
    static Sprite Find(std::string_view name);
    static bool Contains(std::string_view name);
    static void Add(std::string name, Sprite sprite);
    static size_t Count();
    static void Clear();

    // Built-in shapes the engine itself draws with: a plain white square (overlays, lines
    // without a texture) and a soft round dot (particles).
    static Sprite WhiteSquare();
    static Sprite SoftDot();
};

}  // namespace engine::render
