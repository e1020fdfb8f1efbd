#pragma once
// One control a binding reads: a key, a gamepad stick or button, a joystick's stick, a mouse
// button. Parsed from paths such as "<Keyboard>/upArrow" or "<Gamepad>/leftStick".
#include <string>
#include <string_view>

namespace engine::input {

enum class DeviceKind { Keyboard, Gamepad, Joystick, Mouse };

enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };
// Stick y axes are positive up.

enum class GamepadButton {
    South, East, West, North, Back, Guide, Start, LeftStickPress, RightStickPress,
    LeftShoulder, RightShoulder, DpadUp, DpadDown, DpadLeft, DpadRight, Count
};

struct InputControl {
    enum class Kind {
        Key,             // index: scancode
        GamepadStick,    // index: 0 left, 1 right (2D)
        GamepadDpad,     // 2D from the four d-pad buttons
        GamepadButton,   // index: GamepadButton
        GamepadTrigger,  // index: GamepadAxis::LeftTrigger or RightTrigger
        JoystickStick,   // 2D from a joystick's first two axes
        MouseButton,     // index: 1 left, 2 middle, 3 right
    };
    Kind kind = Kind::Key;
    int index = 0;

    DeviceKind Device() const;
    bool IsTwoDimensional() const { return kind == Kind::GamepadStick || kind == Kind::GamepadDpad || kind == Kind::JoystickStick; }

    // False for a path this engine does not know.
    static bool Parse(std::string_view path, InputControl& out);
};

// The scancode of a keyboard key name as bindings spell it ("upArrow", "space", "w", "f11");
// -1 when unknown. The autoplay player and tests use it to press keys by name.
int ScancodeFromKeyName(std::string_view name);

}  // namespace engine::input
