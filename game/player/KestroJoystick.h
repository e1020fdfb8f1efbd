#pragma once
// The hero's on-screen joystick: it stays hidden until a finger (or the mouse) goes down in
// its area, appears centred under it, follows the drag, and hides again on release with its
// outputs back at zero. Its rectangle on the HUD canvas is the area that takes presses.
#include "engine/ui/JoystickView.h"

namespace game {

class KestroJoystick : public engine::ui::JoystickView {
public:
    // Outputs, each -1..1, vertical positive up.
    float Horizontal() { return Joystick().Horizontal(); }
    float Vertical() { return Joystick().Vertical(); }

    void Awake() override;
    void Start() override;
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;

private:
    void ShowBackground(bool show);
};

}  // namespace game
