#pragma once
// An orthographic 2D camera: it looks at its object's position and shows `OrthographicSize`
// world units above and below it; the width follows the aspect ratio of its screen rectangle.
// Screen points are pixels of the output, origin at the top-left corner, y down.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::render {

struct ScreenRect {
    int x = 0, y = 0;
    int w = 1920, h = 1080;  // pixels; headless runs keep this 16:9 reference
    bool operator==(const ScreenRect&) const = default;
};

class Camera : public Component {
public:
    // The camera the world is drawn with: the first enabled camera tagged "MainCamera", else the
    // first enabled camera; null when none.
    static Camera* Main();

    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight > 0.01f ? halfHeight : 0.01f; }
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }

    // Where on the output the world is drawn; the renderer sets it every frame from the window.
    ScreenRect PixelRect() const { return rect_; }
    void SetPixelRect(ScreenRect rect);
    float Aspect() const { return static_cast<float>(rect_.w) / static_cast<float>(rect_.h); }
    int PixelWidth() const { return rect_.w; }
    int PixelHeight() const { return rect_.h; }

    Vec2 Position() const;
    Vec2 ViewSize() const { return {2 * orthographicSize_ * Aspect(), 2 * orthographicSize_}; }  // world units
    float ScreenPixelsPerUnit() const { return static_cast<float>(rect_.h) / (2 * orthographicSize_); }
    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    // Does the world box [min, max] overlap the view?
    bool Sees(Vec2 min, Vec2 max) const;

    // The world's rectangle on an output of w x h pixels. The height is kept; between 16:9 and
    // 21:9 the whole output is used (a phone shows more to the sides). Narrower outputs keep the
    // 16:9 width and get bars above and below, wider ones get bars at the sides.
    static ScreenRect FitViewport(int outputWidth, int outputHeight);

    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 5.5f;                  // world units, half the view height
    Color background_{0.10f, 0.12f, 0.15f, 1.0f};
    ScreenRect rect_{};
};

}  // namespace engine::render
