#pragma once
// Text that lives in the world (damage numbers, floating labels): drawn by the world's sprite
// pass at the object's position, sorted with the creatures, not on a canvas. The text is
// rendered once per distinct text and height into a shared sprite, so a hundred "-12"s cost
// one picture, and a steady frame renders nothing. Without a font the sprite stays empty and
// the text is simply not drawn (headless machines without DejaVu).
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::render {
class SpriteRenderer;
}

namespace engine::ui {

class WorldText : public Component {
public:
    float height = 0.5f;   // world units of the em square
    bool bold = true;
    Color color = Color::White();
    Color outline{0.08f, 0.04f, 0.04f, 1};  // a dark rim keeps light text readable on grass
    int sortingOrder = 500;

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);
    void SetColor(Color c);
    // The renderer that draws the text (made on this object when it has none).
    render::SpriteRenderer* Renderer();

    void Awake() override;

private:
    void Rebuild();

    std::string text_;
    Ref<render::SpriteRenderer> renderer_;
};

}  // namespace engine::ui
