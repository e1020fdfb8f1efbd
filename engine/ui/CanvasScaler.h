#pragma once
// Scales a canvas so one layout serves every screen. With ScaleWithScreenSize the layout is
// written for referenceResolution (1920 x 1080 canvas units):
//   Expand (default): the whole reference area stays visible; the scale follows width or
//     height, whichever is tighter (a 16:9 monitor and a 20:9 phone in landscape both keep
//     1080 units of height; a phone held upright keeps 1920 units of width).
//   Shrink: the reference area fills the screen, cropping the looser axis.
//   MatchWidthOrHeight: log-interpolates between matching width (0) and height (1).
// On a screen taller than wide the reference is turned upright first (1080 x 1920), unless
// rotateReferenceForPortrait is off, so a phone held upright shows text at a readable size.
// ConstantPixelSize uses scaleFactor as given.
//
// With fitWorldViewport the canvas covers only the part of the screen the world camera shows
// (render::Camera::FitViewport: the centred 16:9 band of a narrower screen, the 21:9 band of a
// wider one), so a screen laid out for landscape keeps its shape on a phone held upright and
// the bars stay empty, as the world's do.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1920, 1080};  // canvas units
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0;  // 0 = width, 1 = height (MatchWidthOrHeight only)
    float scaleFactor = 1;         // ConstantPixelSize only
    bool rotateReferenceForPortrait = true;
    bool fitWorldViewport = false;

    // Pixels per canvas unit for a screen of this size.
    float ScaleFor(Vec2 screenPixels) const;
};

}  // namespace engine::ui
