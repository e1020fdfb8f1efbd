/*
 * Turns control readings into an action's value, press state and events. AddBinding resolves the
 * textual paths once into controls and a device mask; Measure then reduces the resolved bindings
 * to one vector, and Evaluate compares it with the stored state to decide which event to raise.
 * State is written before an event goes out, so handlers read the new value and may disable the
 * action from inside a callback. BeginFrame clears the per-frame flags, which therefore last from
 * one call to the next.
 */
#include "engine/input/InputAction.h"

#include <algorithm>

#include "engine/input/InputActionMap.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputSystem.h"

namespace engine::input {

InputAction::InputAction(InputActionMap& map, std::string name, Type type, ValueType valueType)
    : map_(map), name_(std::move(name)), type_(type), valueType_(valueType) {}

InputSystem* InputAction::System() const { return map_.Asset().System(); }

bool InputAction::AddBinding(const InputBinding& binding, std::string& error) {
    // Built aside and stored only once the whole binding has parsed, so bindings_ and resolved_
    // stay the same length and order.
    Resolved r;
    if (!binding.isComposite) {
        if (!InputControl::Parse(binding.path, r.control)) {
            error = "unknown control '" + binding.path + "'";
            return false;
        }
        deviceMask_ |= 1u << static_cast<unsigned>(r.control.Device());
    } else {
        // The order fixes the slot numbers that Measure reads: 0 up, 1 down, 2 left, 3 right, or 0
        // negative, 1 positive.
        static constexpr const char* kVectorParts[] = {"up", "down", "left", "right"};
        static constexpr const char* kAxisParts[] = {"negative", "positive"};
        const bool vector = binding.path == "2DVector";
        if (!vector && binding.path != "1DAxis") {
            error = "unknown composite '" + binding.path + "'";
            return false;
        }
        r.kind = vector ? Resolved::Kind::Vector2 : Resolved::Kind::Axis;
        for (const auto& [part, path] : binding.parts) {
            int slot = -1;
            const int count = vector ? 4 : 2;
            for (int i = 0; i < count; ++i)
                if (part == (vector ? kVectorParts[i] : kAxisParts[i])) slot = i;
            if (slot < 0) {
                error = "unknown part '" + part + "' of a " + binding.path + " composite";
                return false;
            }
            InputControl c;
            if (!InputControl::Parse(path, c)) {
                error = "unknown control '" + path + "'";
                return false;
            }
            // A part name may come up several times; its controls gather in one slot as
            // alternatives.
            r.parts[slot].push_back(c);
            deviceMask_ |= 1u << static_cast<unsigned>(c.Device());
        }
    }
    bindings_.push_back(binding);
    resolved_.push_back(std::move(r));
    return true;
}

Vec2 InputAction::Measure(const InputSystem& system) const {
    Vec2 best;
    float bestSqr = 0;
    for (const Resolved& r : resolved_) {
        Vec2 v;
        auto part = [&](int i) {
            float m = 0;
            // The strongest control wins rather than the sum, so two held keys for the same
            // direction count no more than one.
            for (const InputControl& c : r.parts[i]) m = std::max(m, system.ReadControl(c).Magnitude());
            return m;
        };
        switch (r.kind) {
            case Resolved::Kind::Single: v = system.ReadControl(r.control); break;
            // Opposite keys cancel out; the rest is made unit length, diagonals included.
            case Resolved::Kind::Vector2: v = Vec2{part(3) - part(2), part(0) - part(1)}.Normalized(); break;
            case Resolved::Kind::Axis: v = {part(1) - part(0), 0}; break;
        }
        // The comparison is strict, so on a tie the binding added first keeps the value.
        if (v.SqrMagnitude() > bestSqr) {
            best = v;
            bestSqr = v.SqrMagnitude();
        }
    }
    return best;
}

void InputAction::Enable() {
    if (enabled_) return;
    enabled_ = true;
    InputSystem* system = System();
    if (type_ == Type::Value) {
        // Left to BeginFrame, so enabling raises no event from inside this call.
        needsInitialCheck_ = true;
    } else {
        // Remembers a button that is already held, so that Evaluate ignores it until it has been
        // let go.
        waitForRelease_ = system && Measure(*system).Magnitude() >= InputSystem::kButtonPressPoint;
    }
}

void InputAction::Disable() {
    if (!enabled_) return;
    enabled_ = false;
    needsInitialCheck_ = false;
    waitForRelease_ = false;
    // Saved because the state is cleared before the event: a cancelled handler already reads zero
    // and not pressed.
    const bool was = actuated_;
    actuated_ = false;
    value_ = {};
    if (was) {
        releasedThisFrame_ = true;
        cancelled(*this);
    }
}

void InputAction::BeginFrame() {
    performedThisFrame_ = pressedThisFrame_ = releasedThisFrame_ = false;
    // Must follow the clearing of the flags, or the performed flag set by this first evaluation
    // would be lost.
    if (needsInitialCheck_ && enabled_) {
        needsInitialCheck_ = false;
        if (InputSystem* system = System()) Evaluate(*system);
    }
}

void InputAction::Evaluate(const InputSystem& system) {
    if (!enabled_) return;
    const Vec2 raw = Measure(system);
    if (type_ == Type::Button) {
        const float m = raw.Magnitude();
        const bool pressed = m >= InputSystem::kButtonPressPoint;
        // The release that ends the wait raises nothing; only the next press does.
        if (waitForRelease_) {
            if (!pressed) waitForRelease_ = false;
            return;
        }
        // Follows the reading below the press point too, so ReadValue can be above zero while
        // IsPressed is false.
        value_ = {m, 0};
        if (pressed && !actuated_) {
            actuated_ = true;
            pressedThisFrame_ = performedThisFrame_ = true;
            started(*this);
            // A started handler may have disabled the action, which already raised cancelled;
            // performed must not follow it.
            if (enabled_ && actuated_) performed(*this);
        } else if (!pressed && actuated_) {
            actuated_ = false;
            releasedThisFrame_ = true;
            cancelled(*this);
        }
        return;
    }
    // An axis drops y before the zero test, so a purely vertical reading counts as released.
    const Vec2 v = valueType_ == ValueType::Vector2 ? raw : Vec2{raw.x, 0};
    const bool nonZero = v.x != 0 || v.y != 0;
    if (nonZero && !actuated_) {
        actuated_ = true;
        value_ = v;
        pressedThisFrame_ = performedThisFrame_ = true;
        started(*this);
        if (enabled_ && actuated_) performed(*this);
    } else if (nonZero && !(v == value_)) {
        // Going from up to up and right changes (0, 1) to about (0.71, 0.71): performed is raised
        // again, started is not. An unchanged value raises nothing.
        value_ = v;
        performedThisFrame_ = true;
        performed(*this);
    } else if (!nonZero && actuated_) {
        actuated_ = false;
        value_ = {};
        releasedThisFrame_ = true;
        cancelled(*this);
    }
}

}  // namespace engine::input
