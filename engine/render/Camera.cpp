/*
 * Tracks enabled cameras in one shared list and converts between world units and output pixels.
 * OnEnable and OnDisable maintain the list that Main searches. The conversions and Sees all derive
 * from the object's position, the orthographic size and the pixel rectangle, so a rectangle from
 * FitViewport passed to SetPixelRect changes them together.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine::render {
namespace {
// In order of enabling, which decides between several tagged cameras and picks the fallback in
// Main.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
constexpr float kNarrowest = 16.0f / 9.0f;
constexpr float kWidest = 21.0f / 9.0f;
}  // namespace

Camera* Camera::Main() {
    auto& cams = EnabledCameras();
    for (Camera* c : cams)
        if (c->Object().CompareTag("MainCamera")) return c;
    return cams.empty() ? nullptr : cams.front();
}

void Camera::OnEnable() { EnabledCameras().push_back(this); }
void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

void Camera::SetPixelRect(ScreenRect rect) {
    // At least one pixel each way, since Aspect divides by the height and ScreenToWorldPoint by a
    // scale made from it.
    rect.w = std::max(rect.w, 1);
    rect.h = std::max(rect.h, 1);
    rect_ = rect;
}

Vec2 Camera::Position() const { return GetTransform().Position().xy(); }

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    const float ppu = ScreenPixelsPerUnit();
    const Vec2 cam = Position();
    return {static_cast<float>(rect_.x) + static_cast<float>(rect_.w) * 0.5f + (world.x - cam.x) * ppu,
            static_cast<float>(rect_.y) + static_cast<float>(rect_.h) * 0.5f - (world.y - cam.y) * ppu};
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    const float ppu = ScreenPixelsPerUnit();
    const Vec2 cam = Position();
    return {cam.x + (screen.x - static_cast<float>(rect_.x) - static_cast<float>(rect_.w) * 0.5f) / ppu,
            cam.y - (screen.y - static_cast<float>(rect_.y) - static_cast<float>(rect_.h) * 0.5f) / ppu};
}

// Boxes that only touch the edge of the view count as seen.
bool Camera::Sees(Vec2 min, Vec2 max) const {
    const Vec2 c = Position(), half = ViewSize() * 0.5f;
    return max.x >= c.x - half.x && min.x <= c.x + half.x && max.y >= c.y - half.y && min.y <= c.y + half.y;
}

ScreenRect Camera::FitViewport(int outputWidth, int outputHeight) {
    const int w = std::max(outputWidth, 1), h = std::max(outputHeight, 1);
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    ScreenRect r{0, 0, w, h};
    // 1024 x 768 is about 1.33, so the height becomes 576 with 96 pixels above and below. The
    // small tolerance keeps float rounding from adding bars at exactly 16:9.
    if (aspect < kNarrowest - 1e-4f) {
        r.h = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) / kNarrowest)));
        r.y = (h - r.h) / 2;
    } else if (aspect > kWidest + 1e-4f) {
        r.w = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * kWidest)));
        r.x = (w - r.w) / 2;
    }
    return r;
}

}  // namespace engine::render
