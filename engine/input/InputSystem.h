#pragma once
// The devices behind the input actions: keyboard, gamepads (SDL game controllers, plugged
// in and out at any time), joysticks, mouse and touch, and the application's focus.
//
// Events arrive from the window (SDL events, listened to by itself when a window is open)
// or from the Inject* calls (tests, the autoplay player). Either way they are queued and
// applied at the start of the next frame (BeginFrame), one after another in the order they
// came, and every enabled action is brought up to date after each one, so a key pressed and
// released within one frame still performs and cancels its action.
//
// Owned by the engine: engine.GetOrCreateSystem<InputSystem>().
#include <array>
#include <bitset>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/InputControl.h"

union SDL_Event;

namespace engine::input {

class InputActions;

enum class PointerPhase { Down, Move, Up };

// A mouse (pointerId 0, left button) or a finger (pointerId 1 and up) on the screen.
// Positions are window pixels, origin at the top left, y down, as SDL reports them.
struct PointerEvent {
    PointerPhase phase;
    Vec2 position;
    int pointerId;
};

class InputSystem : public EngineSystem {
public:
    static constexpr float kStickDeadZone = 0.2f;      // radial: less deflection than this reads zero
    static constexpr float kStickDeadZoneMax = 0.95f;  // more reads as full deflection
    static constexpr float kButtonPressPoint = 0.5f;   // analog value at which a button action presses
    static constexpr int kKeyCount = 512;              // scancodes

    InputSystem();
    ~InputSystem() override;

    // The current engine's input system (created on first use); null without an engine.
    static InputSystem* Current();

    // Listens to the window's events and opens the gamepads. Done by itself when the
    // system is created while a window is open.
    void AttachToWindow();
    // Translates one SDL event into the queue (what the window listener does).
    void HandleSdlEvent(const SDL_Event& event);

    // Synthetic events, applied at the start of the next frame.
    void InjectKey(int scancode, bool down);
    void InjectKey(std::string_view keyName, bool down);  // "upArrow", "w", "space"...
    void InjectGamepadConnected(int gamepad, bool connected);
    // Sticks -1..1 with y up, triggers 0..1. A gamepad not yet connected connects.
    void InjectGamepadAxis(int gamepad, GamepadAxis axis, float value);
    void InjectGamepadButton(int gamepad, GamepadButton button, bool down);
    void InjectJoystickStick(int joystick, Vec2 value);  // -1..1 each, y up
    void InjectMouseButton(int button, bool down);        // 1 left, 2 middle, 3 right
    void InjectPointer(PointerPhase phase, Vec2 screen, int pointerId = 0);
    void InjectFocus(bool focused);

    // Device state as of the events applied so far.
    bool IsKeyDown(int scancode) const;
    bool WasKeyPressedThisFrame(int scancode) const;
    bool IsGamepadConnected(int gamepad) const;
    int GamepadCount() const { return static_cast<int>(gamepads_.size()); }
    // A stick after the radial dead zone (0 left, 1 right), y up.
    Vec2 GamepadStick(int gamepad, int stick) const;
    bool IsGamepadButtonDown(int gamepad, GamepadButton button) const;
    bool HasFocus() const { return focused_; }
    Vec2 PointerPosition() const { return pointerPosition_; }

    // Raised while the events are applied.
    Event<bool> onFocusChanged;                  // true: focus regained
    Event<const PointerEvent&> onPointer;
    Event<int, bool> onGamepadConnectionChanged;  // gamepad id, connected

    void SetStickDeadZone(float min, float max);
    Vec2 ApplyStickDeadZone(Vec2 raw) const;

    // The value of one control: 0 or 1 in x for keys and buttons, 0..1 in x for triggers,
    // a vector for sticks. Over every connected gamepad (or joystick) the strongest counts.
    Vec2 ReadControl(const InputControl& control) const;

    void BeginFrame() override;

    // For InputActions: assets that follow the devices.
    void Register(InputActions* actions);
    void Unregister(InputActions* actions);

private:
    struct Gamepad {
        int id = 0;
        std::array<float, static_cast<size_t>(GamepadAxis::Count)> axes{};
        std::bitset<static_cast<size_t>(GamepadButton::Count)> buttons;
        void* handle = nullptr;  // SDL_GameController
    };
    struct Joystick {
        int id = 0;
        Vec2 stick;
        void* handle = nullptr;  // SDL_Joystick
    };
    struct RawEvent {
        enum class Type { Key, PadConnect, PadAxis, PadButton, JoyStick, JoyConnect, MouseButton, Pointer, Focus };
        Type type;
        int device = 0;
        int control = 0;
        float x = 0, y = 0;
        bool flag = false;
        void* handle = nullptr;  // an opened SDL device, on connection
    };

    void Apply(const RawEvent& e);
    void Refresh(DeviceKind kind);
    Gamepad* FindGamepad(int id);
    const Gamepad* FindGamepad(int id) const;
    Gamepad& EnsureGamepad(int id);
    void RemoveGamepad(int id);
    void OpenController(int deviceIndex);
    void OpenJoystick(int deviceIndex);

    std::vector<RawEvent> queue_, applying_;
    std::bitset<kKeyCount> keys_, keysPressedThisFrame_;
    std::bitset<4> mouseButtons_;
    std::vector<Gamepad> gamepads_;
    std::vector<Joystick> joysticks_;
    std::vector<InputActions*> assets_;
    bool assetsNeedCompaction_ = false;
    bool focused_ = true;
    Vec2 pointerPosition_;
    float deadZoneMin_ = kStickDeadZone, deadZoneMax_ = kStickDeadZoneMax;
    int listenerToken_ = 0;
    bool attached_ = false;
    std::vector<std::int64_t> fingers_;  // SDL finger ids; pointer id = index + 1
};

}  // namespace engine::input
