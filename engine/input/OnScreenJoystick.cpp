/*
 * Turns one pointer's press and drag into a stick deflection within the unit circle. An accepted
 * press claims the stick by its id, and from then on Track recomputes handle offset and output
 * from basePosition until Release clears all three.
 */
#include "engine/input/OnScreenJoystick.h"

#include <algorithm>

namespace engine::input {

bool OnScreenJoystick::OnPointerDown(Vec2 screen, int pointerId) {
    if (IsHeld()) return false;
    if (dynamic) {
        if (!activationArea.Contains(screen)) return false;
        basePosition = screen;
    } else if (Vec2::Distance(screen, basePosition) > radius) {
        return false;
    }
    pointerId_ = pointerId;
    Track(screen);
    return true;
}

void OnScreenJoystick::OnDrag(Vec2 screen, int pointerId) {
    if (pointerId != pointerId_ || !IsHeld()) return;
    Track(screen);
}

void OnScreenJoystick::OnPointerUp(Vec2 /*screen*/, int pointerId) {
    if (pointerId != pointerId_) return;
    Release();
}

void OnScreenJoystick::Release() {
    pointerId_ = -1;
    handleOffset_ = {};
    output_ = {};
}

void OnScreenJoystick::Track(Vec2 screen) {
    const float travel = std::max(1.0f, radius * std::max(0.0f, handleRange));
    Vec2 d = screen - basePosition;
    // Beyond the travel the handle stays on its rim, in the pointer's direction.
    if (d.Magnitude() > travel) d = d.Normalized() * travel;
    handleOffset_ = d;
    const Vec2 v{d.x / travel, -d.y / travel};
    const float m = v.Magnitude();
    const float dz = std::clamp(deadZone, 0.0f, 0.99f);
    if (m <= dz) {
        output_ = {};
        return;
    }
    // Rescales so the output leaves zero smoothly at the dead zone's edge and reaches 1 at the
    // rim. With travel 80 and dead zone 0.1, a pointer 44 pixels right gives m = 0.55 and an
    // output of 0.45 / 0.9 = 0.5.
    output_ = v * ((std::min(m, 1.0f) - dz) / (1.0f - dz) / m);
}

}  // namespace engine::input
