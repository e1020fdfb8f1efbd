/*
 * Translates binding paths of the form "<Device>/control" into a kind and an index, using
 * case-insensitive lookups in two constant tables plus a few literal names. Parse splits the path,
 * picks the branch for the device and leaves keyboard names to ScancodeFromKeyName, which can also
 * be called by itself. The index means something different for each kind, so the two are only
 * useful together. Nothing is remembered between calls, and a path that fails to parse leaves the
 * output untouched.
 */
#include "engine/input/InputControl.h"

#include <SDL_scancode.h>

#include <cctype>

namespace engine::input {
namespace {

// The size check comes first so that one index can walk both strings. The casts matter because
// std::tolower is undefined for negative char values.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

struct NamedKey {
    const char* name;
    SDL_Scancode code;
};
// Letters, digits and function keys are absent because ScancodeFromKeyName computes them.
constexpr NamedKey kKeys[] = {
    {"upArrow", SDL_SCANCODE_UP},         {"downArrow", SDL_SCANCODE_DOWN},   {"leftArrow", SDL_SCANCODE_LEFT},
    {"rightArrow", SDL_SCANCODE_RIGHT},   {"space", SDL_SCANCODE_SPACE},      {"escape", SDL_SCANCODE_ESCAPE},
    {"enter", SDL_SCANCODE_RETURN},       {"numpadEnter", SDL_SCANCODE_KP_ENTER}, {"tab", SDL_SCANCODE_TAB},
    {"backspace", SDL_SCANCODE_BACKSPACE}, {"leftShift", SDL_SCANCODE_LSHIFT}, {"rightShift", SDL_SCANCODE_RSHIFT},
    {"leftCtrl", SDL_SCANCODE_LCTRL},     {"rightCtrl", SDL_SCANCODE_RCTRL},  {"leftAlt", SDL_SCANCODE_LALT},
    {"rightAlt", SDL_SCANCODE_RALT},      {"backquote", SDL_SCANCODE_GRAVE}, {"minus", SDL_SCANCODE_MINUS},
    {"equals", SDL_SCANCODE_EQUALS},      {"comma", SDL_SCANCODE_COMMA},      {"period", SDL_SCANCODE_PERIOD},
    {"slash", SDL_SCANCODE_SLASH},        {"semicolon", SDL_SCANCODE_SEMICOLON}, {"quote", SDL_SCANCODE_APOSTROPHE},
    {"leftBracket", SDL_SCANCODE_LEFTBRACKET}, {"rightBracket", SDL_SCANCODE_RIGHTBRACKET},
    {"backslash", SDL_SCANCODE_BACKSLASH}, {"delete", SDL_SCANCODE_DELETE},   {"home", SDL_SCANCODE_HOME},
    {"end", SDL_SCANCODE_END},            {"pageUp", SDL_SCANCODE_PAGEUP},    {"pageDown", SDL_SCANCODE_PAGEDOWN},
};

struct NamedButton {
    const char* name;
    GamepadButton button;
};
// Names may contain a slash: Parse strips just the one after '>', so "<Gamepad>/dpad/up" is looked
// up as "dpad/up". Guide has no entry, so no path selects it.
constexpr NamedButton kButtons[] = {
    {"buttonSouth", GamepadButton::South},   {"buttonEast", GamepadButton::East},
    {"buttonWest", GamepadButton::West},     {"buttonNorth", GamepadButton::North},
    {"select", GamepadButton::Back},         {"start", GamepadButton::Start},
    {"leftStickPress", GamepadButton::LeftStickPress}, {"rightStickPress", GamepadButton::RightStickPress},
    {"leftShoulder", GamepadButton::LeftShoulder}, {"rightShoulder", GamepadButton::RightShoulder},
    {"dpad/up", GamepadButton::DpadUp},      {"dpad/down", GamepadButton::DpadDown},
    {"dpad/left", GamepadButton::DpadLeft},  {"dpad/right", GamepadButton::DpadRight},
};

}  // namespace

// The default covers the four gamepad kinds, so a new kind for another device needs its own case
// here.
DeviceKind InputControl::Device() const {
    switch (kind) {
        case Kind::Key: return DeviceKind::Keyboard;
        case Kind::JoystickStick: return DeviceKind::Joystick;
        case Kind::MouseButton: return DeviceKind::Mouse;
        default: return DeviceKind::Gamepad;
    }
}

int ScancodeFromKeyName(std::string_view name) {
    for (const NamedKey& k : kKeys)
        if (EqualsIgnoreCase(name, k.name)) return k.code;
    if (name.size() == 1) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
        // Letter scancodes are contiguous, so 'w' is SDL_SCANCODE_A + 22.
        if (c >= 'a' && c <= 'z') return SDL_SCANCODE_A + (c - 'a');
        if (c >= '1' && c <= '9') return SDL_SCANCODE_1 + (c - '1');
        // SDL places 0 after 9, so the formula for '1' to '9' would give a wrong key here.
        if (c == '0') return SDL_SCANCODE_0;
    }
    // "digit7" recurses once with "7"; the remainder is one character long, so it cannot recurse
    // again.
    if (name.size() == 6 && EqualsIgnoreCase(name.substr(0, 5), "digit")) return ScancodeFromKeyName(name.substr(5));
    if ((name.size() == 2 || name.size() == 3) && (name[0] == 'f' || name[0] == 'F')) {
        int n = 0;
        for (char c : name.substr(1)) {
            if (c < '0' || c > '9') return -1;
            n = n * 10 + (c - '0');
        }
        // "f11" builds n as 1, then 11, and yields F1 + 10. The range stops at 12 because SDL's
        // F13 does not follow F12 directly; "f0" and "f13" end at -1.
        if (n >= 1 && n <= 12) return SDL_SCANCODE_F1 + (n - 1);
    }
    return -1;
}

bool InputControl::Parse(std::string_view path, InputControl& out) {
    const size_t close = path.find('>');
    // The npos test must precede close + 2, which would wrap around to 1. The size test then makes
    // reading path[close + 1] valid. An empty control name gets past this point but matches
    // nothing below.
    if (path.size() < 4 || path[0] != '<' || close == std::string_view::npos || close + 2 > path.size() ||
        path[close + 1] != '/')
        return false;
    // For "<Keyboard>/upArrow" close is 9, so the device is the 8 characters from 1 and the
    // control starts at 11.
    const std::string_view device = path.substr(1, close - 1);
    const std::string_view control = path.substr(close + 2);
    if (EqualsIgnoreCase(device, "Keyboard")) {
        const int code = ScancodeFromKeyName(control);
        if (code < 0) return false;
        out = {Kind::Key, code};
        return true;
    }
    if (EqualsIgnoreCase(device, "Gamepad")) {
        // Triggers store their GamepadAxis value because InputSystem::ReadControl indexes the axis
        // array with it directly.
        if (EqualsIgnoreCase(control, "leftStick")) out = {Kind::GamepadStick, 0};
        else if (EqualsIgnoreCase(control, "rightStick")) out = {Kind::GamepadStick, 1};
        else if (EqualsIgnoreCase(control, "dpad")) out = {Kind::GamepadDpad, 0};
        else if (EqualsIgnoreCase(control, "leftTrigger")) out = {Kind::GamepadTrigger, static_cast<int>(GamepadAxis::LeftTrigger)};
        else if (EqualsIgnoreCase(control, "rightTrigger")) out = {Kind::GamepadTrigger, static_cast<int>(GamepadAxis::RightTrigger)};
        else {
            for (const NamedButton& b : kButtons) {
                if (EqualsIgnoreCase(control, b.name)) {
                    out = {Kind::GamepadButton, static_cast<int>(b.button)};
                    return true;
                }
            }
            return false;
        }
        return true;
    }
    if (EqualsIgnoreCase(device, "Joystick")) {
        if (!EqualsIgnoreCase(control, "stick")) return false;
        out = {Kind::JoystickStick, 0};
        return true;
    }
    if (EqualsIgnoreCase(device, "Mouse")) {
        if (EqualsIgnoreCase(control, "leftButton")) out = {Kind::MouseButton, 1};
        else if (EqualsIgnoreCase(control, "middleButton")) out = {Kind::MouseButton, 2};
        else if (EqualsIgnoreCase(control, "rightButton")) out = {Kind::MouseButton, 3};
        else return false;
        return true;
    }
    return false;
}

}  // namespace engine::input
