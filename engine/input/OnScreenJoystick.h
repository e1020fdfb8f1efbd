#pragma once
// The logic of an on-screen joystick driven by touch or the mouse; drawing is left to its
// host (a UI control with a background and a handle image).
//
// A dynamic joystick (the default) is hidden until a pointer goes down inside its activation
// area; the base then appears under the pointer, dragging moves the handle and gives the
// outputs, and releasing hides it and returns the outputs to zero. A fixed joystick stays at
// basePosition and only takes presses on its base.
//
// All positions are window pixels, origin at the top left, y down (as pointer events come);
// the outputs are -1..1 with Vertical() positive up.
#include "engine/core/Math.h"

namespace engine::input {

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;  // pixels; top-left corner and size
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
};

class OnScreenJoystick {
public:
    virtual ~OnScreenJoystick() = default;

    ScreenRect activationArea;    // where a press starts the joystick (dynamic mode)
    float radius = 80;            // pixels: size of the base, and the handle's travel at handleRange 1
    float handleRange = 1;        // the handle's travel as a fraction of radius
    float deadZone = 0.1f;        // radial, of full deflection; less reads zero
    bool dynamic = true;
    Vec2 basePosition;            // where the base is shown (moved by presses when dynamic)

    // Pointer entry points for the host. OnPointerDown returns whether the joystick took the
    // pointer; moves and releases of other pointers are ignored.
    virtual bool OnPointerDown(Vec2 screen, int pointerId = 0);
    virtual void OnDrag(Vec2 screen, int pointerId = 0);
    virtual void OnPointerUp(Vec2 screen, int pointerId = 0);
    // Lets go whatever the pointer does (focus lost, the host hidden).
    void Release();

    float Horizontal() const { return output_.x; }
    float Vertical() const { return output_.y; }
    Vec2 Direction() const { return output_; }

    bool IsHeld() const { return pointerId_ >= 0; }
    // Whether the base and handle are shown: a dynamic joystick only while held.
    bool Visible() const { return !dynamic || IsHeld(); }
    Vec2 BasePosition() const { return basePosition; }
    Vec2 HandlePosition() const { return basePosition + handleOffset_; }

private:
    void Track(Vec2 screen);

    int pointerId_ = -1;
    Vec2 handleOffset_;  // pixels from the base, y down
    Vec2 output_;
};

}  // namespace engine::input
