#pragma once
// Base of everything a canvas draws (Image, Text). A graphic fills its RectTransform; it is
// tinted by the selectable that targets it and faded by the canvas groups above it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class UiPainter;
class UiSystem;

// What a graphic needs to draw itself this frame.
struct DrawContext {
    Rect screenRect;          // pixels
    float alpha = 1;          // from canvas groups
    float scaleFactor = 1;    // pixels per canvas unit, scale included
};

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;  // can be hit by the pointer

    // Set by a Selectable's colour transition; multiplies color.
    Color tint = Color::White();
    Color DrawColor(float alpha) const {
        return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
    }

    virtual void Draw(UiPainter& painter, const DrawContext& context) = 0;

    void Awake() override;

protected:
    UiSystem* System() const { return system_; }

private:
    UiSystem* system_ = nullptr;
};

}  // namespace engine::ui
