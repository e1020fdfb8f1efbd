/*
 * Registers the canvas with the UiSystem while enabled and converts its screen area from pixels to
 * canvas units. ScreenArea picks the area, ScaleFactor derives the scale from that area, and size
 * and origin are divided by it.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

// Must run before OnEnable and OnDisable, which use system_ unchecked.
void Canvas::Awake() {
    system_ = &UiSystem::Get();
    creationIndex_ = system_->NextCanvasIndex();
    if (!GetComponent<RectTransform>()) Object().AddComponent<RectTransform>();
}

void Canvas::OnEnable() { system_->AddCanvas(this); }
void Canvas::OnDisable() { system_->RemoveCanvas(this); }

Vec2 Canvas::ScreenSize() const {
    UiSystem* s = system_ ? system_ : UiSystem::Current();
    // Before Awake the current system is asked; with none at all, a 1920 x 1080 screen is assumed.
    return s ? s->ScreenSize() : Vec2{1920, 1080};
}

Canvas::Area Canvas::ScreenArea() const {
    const Vec2 screen = ScreenSize();
    auto* scaler = GetComponent<CanvasScaler>();
    if (!scaler || !scaler->Enabled() || !scaler->fitWorldViewport) return {{}, screen};
    const render::ScreenRect r = render::Camera::FitViewport(static_cast<int>(std::lround(screen.x)),
                                                             static_cast<int>(std::lround(screen.y)));
    return {{static_cast<float>(r.x), static_cast<float>(r.y)}, {static_cast<float>(r.w), static_cast<float>(r.h)}};
}

float Canvas::ScaleFactor() const {
    auto* scaler = GetComponent<CanvasScaler>();
    return scaler && scaler->Enabled() ? scaler->ScaleFor(ScreenArea().size) : 1.0f;
}

// With a fitted viewport and default scaler, a 1600 x 1200 screen has a 1600 x 900 band at y 150.
// The scale is 0.833, so the size is 1920 x 1080 and the origin (0, 180).
Vec2 Canvas::CanvasSize() const {
    const float s = ScaleFactor();
    const Vec2 size = ScreenArea().size;
    return s > 0 ? size / s : size;
}

Vec2 Canvas::CanvasOrigin() const {
    const float s = ScaleFactor();
    const Vec2 origin = ScreenArea().origin;
    return s > 0 ? origin / s : origin;
}

}  // namespace engine::ui
