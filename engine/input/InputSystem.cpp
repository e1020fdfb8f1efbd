/*
 * Collects SDL events and injected calls in queue_ and changes key, pad, joystick and mouse state
 * only when BeginFrame swaps that queue out and applies it entry by entry. After each device
 * event, Apply refreshes the registered InputActions for that device kind, while pointer and focus
 * events go out through callbacks instead. ReadControl and the state queries read the applied
 * state, so an event still waiting is invisible to them. An opened SDL handle travels inside its
 * connect event and then belongs to the Gamepad or Joystick entry, which is why the destructor
 * looks for handles in both places.
 */
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/InputActions.h"
#include "engine/render/Window.h"

namespace engine::input {
namespace {

// The raw range is lopsided: -32768 / 32767 is slightly below -1, and the clamp brings it back to
// exactly -1.
float AxisValue(Sint16 raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f); }

// On false, out is left unwritten, so a caller must test the result before reading it.
bool MapControllerAxis(Uint8 axis, GamepadAxis& out) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: out = GamepadAxis::LeftX; return true;
        case SDL_CONTROLLER_AXIS_LEFTY: out = GamepadAxis::LeftY; return true;
        case SDL_CONTROLLER_AXIS_RIGHTX: out = GamepadAxis::RightX; return true;
        case SDL_CONTROLLER_AXIS_RIGHTY: out = GamepadAxis::RightY; return true;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: out = GamepadAxis::LeftTrigger; return true;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: out = GamepadAxis::RightTrigger; return true;
        default: return false;
    }
}

// The result is used as a bit index into Gamepad::buttons. As with the axes, out stays unwritten
// for a code that is not listed.
bool MapControllerButton(Uint8 button, GamepadButton& out) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: out = GamepadButton::South; return true;
        case SDL_CONTROLLER_BUTTON_B: out = GamepadButton::East; return true;
        case SDL_CONTROLLER_BUTTON_X: out = GamepadButton::West; return true;
        case SDL_CONTROLLER_BUTTON_Y: out = GamepadButton::North; return true;
        case SDL_CONTROLLER_BUTTON_BACK: out = GamepadButton::Back; return true;
        case SDL_CONTROLLER_BUTTON_GUIDE: out = GamepadButton::Guide; return true;
        case SDL_CONTROLLER_BUTTON_START: out = GamepadButton::Start; return true;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: out = GamepadButton::LeftStickPress; return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: out = GamepadButton::RightStickPress; return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: out = GamepadButton::LeftShoulder; return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: out = GamepadButton::RightShoulder; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: out = GamepadButton::DpadUp; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = GamepadButton::DpadDown; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = GamepadButton::DpadLeft; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = GamepadButton::DpadRight; return true;
        default: return false;
    }
}

bool IsStickY(GamepadAxis a) { return a == GamepadAxis::LeftY || a == GamepadAxis::RightY; }
bool IsTrigger(GamepadAxis a) { return a == GamepadAxis::LeftTrigger || a == GamepadAxis::RightTrigger; }

// Squared lengths are enough for comparing. On a tie the first argument wins, so the device found
// earlier in the list is kept.
Vec2 Strongest(Vec2 a, Vec2 b) { return b.SqrMagnitude() > a.SqrMagnitude() ? b : a; }

}  // namespace

// Without an open window at this point, nothing is listened to until AttachToWindow is called;
// injected events work either way.
InputSystem::InputSystem() {
    queue_.reserve(64);
    applying_.reserve(64);
    if (render::Window::IsOpen()) AttachToWindow();
}

InputSystem::~InputSystem() {
    // Unregister nulls a slot instead of erasing it, so a call to it from Detach would not disturb
    // this loop.
    for (InputActions* a : assets_)
        if (a) a->Detach();
    // The listener captured this, so it has to go before the object does.
    if (attached_) render::Window::RemoveEventListener(listenerToken_);
    for (Gamepad& g : gamepads_)
        if (g.handle) SDL_GameControllerClose(static_cast<SDL_GameController*>(g.handle));
    for (Joystick& j : joysticks_)
        if (j.handle) SDL_JoystickClose(static_cast<SDL_Joystick*>(j.handle));
    // Devices that connected but were never applied.
    for (const RawEvent& e : queue_) {
        // Disconnect events and injected connections carry no handle.
        if (!e.handle) continue;
        if (e.type == RawEvent::Type::PadConnect) SDL_GameControllerClose(static_cast<SDL_GameController*>(e.handle));
        if (e.type == RawEvent::Type::JoyConnect) SDL_JoystickClose(static_cast<SDL_Joystick*>(e.handle));
    }
    // Comes last because the handles above must be closed while the subsystem is still running.
    if (attached_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK);
}

// Asking for the system can create it, and creation also attaches it to a window that is already
// open.
InputSystem* InputSystem::Current() {
    Engine* e = Engine::Instance();
    return e ? &e->GetOrCreateSystem<InputSystem>() : nullptr;
}

// Further calls do nothing. If the subsystem fails to start, that is logged and the listener is
// still added, so keyboard, mouse and touch keep working.
void InputSystem::AttachToWindow() {
    if (attached_) return;
    attached_ = true;
    // Connected gamepads arrive as "device added" events once the subsystem is up.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK) != 0)
        Log::Warning(std::string("Gamepads are not available: ") + SDL_GetError());
    listenerToken_ = render::Window::AddEventListener([this](const SDL_Event& e) { HandleSdlEvent(e); });
}

void InputSystem::OpenController(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        Log::Warning(std::string("Could not open a gamepad: ") + SDL_GetError());
        return;
    }
    // The device index serves only for opening. Later axis, button and removal events carry the
    // instance id, so that is what identifies the pad from here on.
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // Opening a pad that is open already hands out the same handle; keep one reference.
    const bool open = std::any_of(gamepads_.begin(), gamepads_.end(), [&](const Gamepad& g) { return g.id == id && g.handle; }) ||
                      std::any_of(queue_.begin(), queue_.end(), [&](const RawEvent& r) {
                          return r.type == RawEvent::Type::PadConnect && r.flag && r.device == id && r.handle;
                      });
    // SDL counts opens, so this close gives back just the extra reference and the pad stays
    // usable. The test also covers a pad whose connect event is still queued, but not an injected
    // pad without a handle.
    if (open) {
        SDL_GameControllerClose(pad);
        return;
    }
    // The handle's ownership passes to the queued event here, and to the Gamepad entry once Apply
    // runs.
    RawEvent e{RawEvent::Type::PadConnect, id};
    e.flag = true;
    e.handle = pad;
    queue_.push_back(e);
}

void InputSystem::OpenJoystick(int deviceIndex) {
    SDL_Joystick* joy = SDL_JoystickOpen(deviceIndex);
    if (!joy) return;
    // As with gamepads, the instance id is kept because motion and removal events refer to it.
    RawEvent e{RawEvent::Type::JoyConnect, SDL_JoystickInstanceID(joy)};
    e.flag = true;
    e.handle = joy;
    queue_.push_back(e);
}

// Device state is not touched here: events are translated and queued, and the finger slots are the
// only member updated at once. Units and signs are normalised on the way in, so Apply treats real
// and injected events alike.
void InputSystem::HandleSdlEvent(const SDL_Event& ev) {
    switch (ev.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is dropped, so holding a key queues a single press.
            if (ev.key.repeat) return;
            InjectKey(ev.key.keysym.scancode, ev.type == SDL_KEYDOWN);
            return;
        // SDL gives a device index in the added event but an instance id in the removed event,
        // hence the different handling of the same field.
        case SDL_CONTROLLERDEVICEADDED: OpenController(ev.cdevice.which); return;
        case SDL_CONTROLLERDEVICEREMOVED: InjectGamepadConnected(ev.cdevice.which, false); return;
        case SDL_CONTROLLERAXISMOTION: {
            GamepadAxis axis;
            if (!MapControllerAxis(ev.caxis.axis, axis)) return;
            // Pushing a stick fully up gives raw -32768, which becomes -1 here and 1 after the
            // flip below.
            float v = AxisValue(ev.caxis.value);
            if (IsStickY(axis)) v = -v;  // SDL's y grows downwards
            if (IsTrigger(axis)) v = std::max(0.0f, v);
            queue_.push_back({RawEvent::Type::PadAxis, ev.caxis.which, static_cast<int>(axis), v});
            return;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            GamepadButton b;
            if (!MapControllerButton(ev.cbutton.button, b)) return;
            RawEvent e{RawEvent::Type::PadButton, ev.cbutton.which, static_cast<int>(b)};
            e.flag = ev.type == SDL_CONTROLLERBUTTONDOWN;
            queue_.push_back(e);
            return;
        }
        case SDL_JOYDEVICEADDED:
            // SDL also announces gamepads as joysticks. Opening them here would make one device
            // act as both a Gamepad and a Joystick.
            if (!SDL_IsGameController(ev.jdevice.which)) OpenJoystick(ev.jdevice.which);
            return;
        case SDL_JOYDEVICEREMOVED: {
            // The flag stays false, which means disconnect. SDL sends this event for gamepads too;
            // Apply then finds no joystick with that id and removes nothing.
            RawEvent e{RawEvent::Type::JoyConnect, ev.jdevice.which};
            queue_.push_back(e);
            return;
        }
        case SDL_JOYAXISMOTION: {
            if (ev.jaxis.axis > 1) return;
            // Gamepads report through the game-controller events; only plain joysticks here.
            bool known = std::any_of(joysticks_.begin(), joysticks_.end(), [&](const Joystick& j) { return j.id == ev.jaxis.which; });
            // A joystick whose connect event is still queued counts as well; otherwise movement
            // arriving in the same frame as the plug-in would be lost. The connect event sits
            // ahead of it in the queue, so it is applied first.
            bool pending = std::any_of(queue_.begin(), queue_.end(), [&](const RawEvent& r) {
                return r.type == RawEvent::Type::JoyConnect && r.flag && r.device == ev.jaxis.which;
            });
            if (!known && !pending) return;
            float v = AxisValue(ev.jaxis.value);
            if (ev.jaxis.axis == 1) v = -v;
            // The control field holds the axis, 0 for x or 1 for y, and the value is in x in both
            // cases. InjectJoystickStick uses control 2 to set both axes at once.
            queue_.push_back({RawEvent::Type::JoyStick, ev.jaxis.which, ev.jaxis.axis, v});
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (ev.button.which == SDL_TOUCH_MOUSEID) return;  // touches come as finger events
            const bool down = ev.type == SDL_MOUSEBUTTONDOWN;
            if (ev.button.button >= 1 && ev.button.button <= 3) InjectMouseButton(ev.button.button, down);
            // The left button queues two events, first the button for bindings and then a pointer
            // event with id 0.
            if (ev.button.button == SDL_BUTTON_LEFT)
                InjectPointer(down ? PointerPhase::Down : PointerPhase::Up,
                              {static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)}, 0);
            return;
        }
        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID) return;
            // Moves are reported whether or not a button is held.
            InjectPointer(PointerPhase::Move, {static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y)}, 0);
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int w = 1, h = 1;
            if (SDL_Window* win = render::Window::NativeWindow()) SDL_GetWindowSize(win, &w, &h);
            // SDL reports fingers as fractions of the window, so 0.5 across an 800 pixel window
            // becomes 400. With no window the size stays 1 by 1 and the fractions pass through.
            const Vec2 pos{ev.tfinger.x * static_cast<float>(w), ev.tfinger.y * static_cast<float>(h)};
            // SDL's finger ids are replaced by small reusable slots, where -1 marks a free one.
            // With two fingers down as pointers 1 and 2, lifting the first frees its slot and the
            // next touch is pointer 1 again, while the second finger keeps its id.
            auto it = std::find(fingers_.begin(), fingers_.end(), static_cast<std::int64_t>(ev.tfinger.fingerId));
            if (it == fingers_.end()) {
                // A move or lift from a finger whose touch was never recorded is ignored, so it
                // cannot claim a slot.
                if (ev.type != SDL_FINGERDOWN) return;
                it = std::find(fingers_.begin(), fingers_.end(), -1);
                if (it == fingers_.end()) it = fingers_.insert(fingers_.end(), -1);
                *it = ev.tfinger.fingerId;
            }
            // The offset keeps 0 for the mouse.
            const int id = static_cast<int>(it - fingers_.begin()) + 1;
            const PointerPhase phase = ev.type == SDL_FINGERDOWN ? PointerPhase::Down
                                       : ev.type == SDL_FINGERUP ? PointerPhase::Up
                                                                 : PointerPhase::Move;
            // The slot can be freed before the Up event is queued because id already holds the
            // pointer number.
            if (phase == PointerPhase::Up) *it = -1;
            InjectPointer(phase, pos, id);
            return;
        }
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) InjectFocus(true);
            else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InjectFocus(false);
            return;
        // Going to the background counts as losing focus. If a window focus event reports the same
        // change, Apply drops the second one.
        case SDL_APP_WILLENTERBACKGROUND: InjectFocus(false); return;
        case SDL_APP_DIDENTERFOREGROUND: InjectFocus(true); return;
        default: return;
    }
}

// ---------------------------------------------------------------- synthetic events

void InputSystem::InjectKey(int scancode, bool down) {
    // Apply uses the scancode as a bit index without testing it, and bitset::set throws when out
    // of range, so bad values have to stop here.
    if (scancode < 0 || scancode >= kKeyCount) return;
    RawEvent e{RawEvent::Type::Key, 0, scancode};
    e.flag = down;
    queue_.push_back(e);
}

void InputSystem::InjectKey(std::string_view keyName, bool down) {
    const int code = ScancodeFromKeyName(keyName);
    if (code < 0) {
        Log::Warning("Unknown key name '" + std::string(keyName) + "'");
        return;
    }
    InjectKey(code, down);
}

// Also serves real removals, with the instance id as gamepad. A connection made this way has no
// SDL handle, so there is nothing to close when it goes.
void InputSystem::InjectGamepadConnected(int gamepad, bool connected) {
    RawEvent e{RawEvent::Type::PadConnect, gamepad};
    e.flag = connected;
    queue_.push_back(e);
}

void InputSystem::InjectGamepadAxis(int gamepad, GamepadAxis axis, float value) {
    // Count is the array size, not an axis. The value itself is limited later, in Apply.
    if (axis == GamepadAxis::Count) return;
    queue_.push_back({RawEvent::Type::PadAxis, gamepad, static_cast<int>(axis), value});
}

void InputSystem::InjectGamepadButton(int gamepad, GamepadButton button, bool down) {
    if (button == GamepadButton::Count) return;
    RawEvent e{RawEvent::Type::PadButton, gamepad, static_cast<int>(button)};
    e.flag = down;
    queue_.push_back(e);
}

void InputSystem::InjectJoystickStick(int joystick, Vec2 value) {
    // Control 2 marks a whole-stick update, with x and y in their own fields.
    queue_.push_back({RawEvent::Type::JoyStick, joystick, 2, value.x, value.y});
}

void InputSystem::InjectMouseButton(int button, bool down) {
    if (button < 1 || button > 3) return;
    RawEvent e{RawEvent::Type::MouseButton, 0, button};
    e.flag = down;
    queue_.push_back(e);
}

void InputSystem::InjectPointer(PointerPhase phase, Vec2 screen, int pointerId) {
    // The phase travels in the control field and the pointer id in the device field; Apply casts
    // them back.
    queue_.push_back({RawEvent::Type::Pointer, pointerId, static_cast<int>(phase), screen.x, screen.y});
}

void InputSystem::InjectFocus(bool focused) {
    RawEvent e{RawEvent::Type::Focus};
    e.flag = focused;
    queue_.push_back(e);
}

// ---------------------------------------------------------------- state

bool InputSystem::IsKeyDown(int scancode) const { return scancode >= 0 && scancode < kKeyCount && keys_[static_cast<size_t>(scancode)]; }

// Set on the change from up to down and kept until the next BeginFrame, so a key tapped within one
// frame reads true here while IsKeyDown reads false.
bool InputSystem::WasKeyPressedThisFrame(int scancode) const {
    return scancode >= 0 && scancode < kKeyCount && keysPressedThisFrame_[static_cast<size_t>(scancode)];
}

InputSystem::Gamepad* InputSystem::FindGamepad(int id) {
    for (Gamepad& g : gamepads_)
        if (g.id == id) return &g;
    return nullptr;
}

const InputSystem::Gamepad* InputSystem::FindGamepad(int id) const {
    for (const Gamepad& g : gamepads_)
        if (g.id == id) return &g;
    return nullptr;
}

bool InputSystem::IsGamepadConnected(int gamepad) const { return FindGamepad(gamepad) != nullptr; }

Vec2 InputSystem::GamepadStick(int gamepad, int stick) const {
    const Gamepad* g = FindGamepad(gamepad);
    if (!g || stick < 0 || stick > 1) return {};
    const size_t x = stick == 0 ? static_cast<size_t>(GamepadAxis::LeftX) : static_cast<size_t>(GamepadAxis::RightX);
    // Reading x + 1 relies on each Y following its X in GamepadAxis; reordering that enum would
    // break it.
    return ApplyStickDeadZone({g->axes[x], g->axes[x + 1]});
}

bool InputSystem::IsGamepadButtonDown(int gamepad, GamepadButton button) const {
    const Gamepad* g = FindGamepad(gamepad);
    return g && button != GamepadButton::Count && g->buttons[static_cast<size_t>(button)];
}

// Keeps the upper edge at least 0.01 above the lower one, so ApplyStickDeadZone never divides by
// zero: (0.5, 0.3) is stored as 0.5 and 0.51. Actions are not refreshed here; the new edges count
// from the next read.
void InputSystem::SetStickDeadZone(float min, float max) {
    deadZoneMin_ = std::clamp(min, 0.0f, 0.99f);
    deadZoneMax_ = std::clamp(max, deadZoneMin_ + 0.01f, 1.0f);
}

Vec2 InputSystem::ApplyStickDeadZone(Vec2 raw) const {
    const float m = raw.Magnitude();
    // Written as a negated test so that a NaN length also gives zero. Past this line m is above 0,
    // which makes the division at the end valid.
    if (!(m > deadZoneMin_)) return {};
    // Rescaled so that output starts at 0 at the edge of the dead zone and reaches 1.
    const float scaled = (std::min(m, deadZoneMax_) - deadZoneMin_) / (deadZoneMax_ - deadZoneMin_);
    // Scaling the whole vector keeps its direction. With the default edges 0.2 and 0.95, a length
    // of 0.575 becomes 0.375 / 0.75 = 0.5, and a corner reading of (1, 1) is capped to length 1,
    // about (0.71, 0.71).
    return raw * (scaled / m);
}

Vec2 InputSystem::ReadControl(const InputControl& c) const {
    using K = InputControl::Kind;
    Vec2 best;
    switch (c.kind) {
        case K::Key: return IsKeyDown(c.index) ? Vec2{1, 0} : Vec2{};
        case K::MouseButton: return c.index >= 1 && c.index <= 3 && mouseButtons_[static_cast<size_t>(c.index)] ? Vec2{1, 0} : Vec2{};
        case K::GamepadStick:
            // GamepadStick has already applied the dead zone, so a drifting stick contributes zero
            // and cannot beat one that is in use.
            for (const Gamepad& g : gamepads_) best = Strongest(best, GamepadStick(g.id, c.index));
            return best;
        case K::GamepadDpad:
            for (const Gamepad& g : gamepads_) {
                auto b = [&](GamepadButton x) { return g.buttons[static_cast<size_t>(x)] ? 1.0f : 0.0f; };
                // Opposite directions cancel out. Up and right together give (1, 1), which is
                // normalised so that a diagonal is no stronger than a single direction.
                Vec2 v{b(GamepadButton::DpadRight) - b(GamepadButton::DpadLeft), b(GamepadButton::DpadUp) - b(GamepadButton::DpadDown)};
                best = Strongest(best, v.Normalized());
            }
            return best;
        case K::GamepadButton:
            for (const Gamepad& g : gamepads_)
                if (c.index >= 0 && c.index < static_cast<int>(GamepadButton::Count) && g.buttons[static_cast<size_t>(c.index)])
                    return {1, 0};
            return {};
        case K::GamepadTrigger:
            // The index must be a GamepadAxis value, as Parse stores it. Triggers get no dead
            // zone; Apply has limited them to 0..1.
            for (const Gamepad& g : gamepads_) best.x = std::max(best.x, g.axes[static_cast<size_t>(c.index)]);
            return best;
        case K::JoystickStick:
            // Joysticks share the dead zone set for gamepad sticks.
            for (const Joystick& j : joysticks_) best = Strongest(best, ApplyStickDeadZone(j.stick));
            return best;
    }
    return best;
}

// ---------------------------------------------------------------- the frame

InputSystem::Gamepad& InputSystem::EnsureGamepad(int id) {
    // Any axis or button event for an unknown id connects that pad implicitly. The returned
    // reference holds only until gamepads_ next changes, since growing or erasing moves the
    // entries.
    if (Gamepad* g = FindGamepad(id)) return *g;
    gamepads_.push_back({});
    gamepads_.back().id = id;
    // Raised with the pad already in the list, so a handler can query it.
    onGamepadConnectionChanged(id, true);
    return *FindGamepad(id);  // a handler may have connected more
}

// The entry is erased before the event goes out, so handlers already see the pad as gone. An
// unknown id raises nothing.
void InputSystem::RemoveGamepad(int id) {
    for (size_t i = 0; i < gamepads_.size(); ++i) {
        if (gamepads_[i].id != id) continue;
        if (gamepads_[i].handle) SDL_GameControllerClose(static_cast<SDL_GameController*>(gamepads_[i].handle));
        gamepads_.erase(gamepads_.begin() + static_cast<std::ptrdiff_t>(i));
        onGamepadConnectionChanged(id, false);
        // Leaving at once matters because the erase has shifted the later entries.
        return;
    }
}

void InputSystem::Apply(const RawEvent& e) {
    using T = RawEvent::Type;
    switch (e.type) {
        case T::Key: {
            const size_t k = static_cast<size_t>(e.control);
            // Must look at the old state before the next line overwrites it; a second down without
            // an up between them is not a new press.
            if (e.flag && !keys_[k]) keysPressedThisFrame_.set(k);
            keys_.set(k, e.flag);
            // Here and in the other cases the refresh follows the state change, so that actions
            // reading a control see the new value.
            Refresh(DeviceKind::Keyboard);
            return;
        }
        case T::PadConnect:
            if (e.flag) {
                Gamepad& g = EnsureGamepad(e.device);
                // Assigned after EnsureGamepad has raised its event, so a newly connected pad has
                // no handle yet while handlers run. An injected connection leaves an existing
                // handle alone.
                if (e.handle) g.handle = e.handle;
            } else {
                RemoveGamepad(e.device);
            }
            Refresh(DeviceKind::Gamepad);
            return;
        case T::PadAxis: {
            // NaN would pass straight through std::clamp and infinity would read as full
            // deflection, so both become 0.
            float v = std::isfinite(e.x) ? e.x : 0.0f;
            const auto axis = static_cast<GamepadAxis>(e.control);
            v = IsTrigger(axis) ? std::clamp(v, 0.0f, 1.0f) : std::clamp(v, -1.0f, 1.0f);
            EnsureGamepad(e.device).axes[static_cast<size_t>(e.control)] = v;
            Refresh(DeviceKind::Gamepad);
            return;
        }
        case T::PadButton:
            EnsureGamepad(e.device).buttons.set(static_cast<size_t>(e.control), e.flag);
            Refresh(DeviceKind::Gamepad);
            return;
        case T::JoyConnect:
            if (e.flag) {
                auto it = std::find_if(joysticks_.begin(), joysticks_.end(), [&](const Joystick& j) { return j.id == e.device; });
                if (it == joysticks_.end()) joysticks_.push_back({e.device, {}, e.handle});
            } else {
                for (size_t i = 0; i < joysticks_.size(); ++i) {
                    if (joysticks_[i].id != e.device) continue;
                    if (joysticks_[i].handle) SDL_JoystickClose(static_cast<SDL_Joystick*>(joysticks_[i].handle));
                    joysticks_.erase(joysticks_.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                }
            }
            Refresh(DeviceKind::Joystick);
            return;
        case T::JoyStick: {
            auto it = std::find_if(joysticks_.begin(), joysticks_.end(), [&](const Joystick& j) { return j.id == e.device; });
            // An injected stick value for an unknown id creates the joystick, with no SDL handle
            // to close later.
            if (it == joysticks_.end()) {
                joysticks_.push_back({e.device, {}, nullptr});
                it = joysticks_.end() - 1;
            }
            auto clampAxis = [](float v) { return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f; };
            // Controls 0 and 1 each change one axis and keep the other, so SDL's separate axis
            // events add up to one stick; 2 replaces both.
            if (e.control == 0 || e.control == 2) it->stick.x = clampAxis(e.x);
            if (e.control == 1) it->stick.y = clampAxis(e.x);
            if (e.control == 2) it->stick.y = clampAxis(e.y);
            Refresh(DeviceKind::Joystick);
            return;
        }
        case T::MouseButton:
            mouseButtons_.set(static_cast<size_t>(e.control), e.flag);
            Refresh(DeviceKind::Mouse);
            return;
        case T::Pointer:
            // Stored before the callback so that PointerPosition agrees with the event. No refresh
            // follows, since no InputControl kind reads the pointer.
            pointerPosition_ = {e.x, e.y};
            onPointer(PointerEvent{static_cast<PointerPhase>(e.control), pointerPosition_, e.device});
            return;
        case T::Focus:
            // Handlers hear of changes only. Because focused_ starts as true, a first focus-gained
            // event raises nothing.
            if (focused_ == e.flag) return;
            focused_ = e.flag;
            onFocusChanged(e.flag);
            return;
    }
}

void InputSystem::Refresh(DeviceKind kind) {
    // An index loop that rereads the size, because a refresh may lead to Register, which can
    // reallocate the vector, or to Unregister, which leaves a null slot. An asset added during the
    // loop is still reached.
    for (size_t i = 0; i < assets_.size(); ++i)
        if (InputActions* a = assets_[i]) a->Refresh(kind);
}

// The order matters: last frame's presses are cleared and the assets begin their frame before any
// new event is applied, so whatever the events set lasts until the next call.
void InputSystem::BeginFrame() {
    keysPressedThisFrame_.reset();
    for (size_t i = 0; i < assets_.size(); ++i)
        if (InputActions* a = assets_[i]) a->BeginFrame();
    // Events injected while these are applied wait for the next frame.
    applying_.swap(queue_);
    // The swap gave queue_ the empty buffer, so a handler that injects grows that one and this
    // loop's iterators stay valid.
    for (const RawEvent& e : applying_) Apply(e);
    // Needed so the next swap hands over an empty queue; otherwise these events would be applied
    // again. The capacity is kept, and the two buffers take turns.
    applying_.clear();
    // Null slots are removed only here, once this frame's loops over assets_ have finished.
    if (assetsNeedCompaction_) {
        std::erase(assets_, nullptr);
        assetsNeedCompaction_ = false;
    }
}

void InputSystem::Register(InputActions* actions) {
    // Registering twice has no effect, so an asset is refreshed once per event. It is not
    // refreshed here and first follows the devices at the next event of a kind.
    if (std::find(assets_.begin(), assets_.end(), actions) == assets_.end()) assets_.push_back(actions);
}

// Nulls the slot instead of erasing it because this may be called from inside a loop over assets_,
// where an erase would shift entries and make the loop skip one. An asset that is not registered
// is ignored.
void InputSystem::Unregister(InputActions* actions) {
    for (InputActions*& a : assets_)
        if (a == actions) {
            a = nullptr;
            assetsNeedCompaction_ = true;
        }
}

}  // namespace engine::input
