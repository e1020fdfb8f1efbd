/*
 * Turns a screen size in pixels into pixels per canvas unit.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float CanvasScaler::ScaleFor(Vec2 screen) const {
    // An unusable reference size falls back to the constant factor, which avoids dividing by zero.
    if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return scaleFactor > 0 ? scaleFactor : 1.0f;
    Vec2 ref = referenceResolution;
    if (rotateReferenceForPortrait && (screen.y > screen.x) != (ref.y > ref.x)) ref = {ref.y, ref.x};
    // A 1080 x 2400 screen against the upright 1080 x 1920 gives 1 and 1.25: Expand takes 1,
    // Shrink 1.25, and an even match about 1.118.
    float sx = screen.x / ref.x, sy = screen.y / ref.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(sx, sy);
        case ScreenMatchMode::Shrink: return std::max(sx, sy);
        default: {
            float t = math::Clamp01(matchWidthOrHeight);
            return std::exp2(std::log2(sx) * (1 - t) + std::log2(sy) * t);
        }
    }
}

}  // namespace engine::ui
