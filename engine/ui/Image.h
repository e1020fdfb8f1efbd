#pragma once
// A rectangle of solid colour (with rounded corners and an outline) or a sprite, optionally
// filled only in part: a horizontal or vertical bar, or a radial sweep (cooldowns).
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiSprite.h"

namespace engine::ui {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 = from the left, 1 = from the right. Vertical: 0 = from the bottom,
    // 1 = from the top. Radial360: the start of the sweep, 0 = bottom, 1 = right, 2 = top,
    // 3 = left.
    std::shared_ptr<UiSprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;  // a sprite keeps its aspect ratio inside the rectangle
    float cornerRadius = 0;       // canvas units (solid colour only)
    float outlineWidth = 0;       // canvas units, drawn inside the rectangle
    Color outlineColor = Color::Black();
    Color outlineTint = Color::White();  // set by a selectable's outline transition

    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void Draw(UiPainter& painter, const DrawContext& context) override;

private:
    float fillAmount_ = 1;
};

}  // namespace engine::ui
