#pragma once
// One action of an action map: a value (a 2D vector or an axis) or a button, fed by any of
// its bindings; the most actuated binding gives the value.
//
//   value action:  started + performed when the value leaves zero, performed again on every
//                  change, cancelled when it returns to zero;
//   button action: started + performed on the press, cancelled on the release.
// Disabling an action that is actuated cancels it. A value action that is enabled while
// its control is already held performs at the next frame; a button held while its action
// is enabled counts only from its next press.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControl.h"

namespace engine::input {

class InputActionMap;
class InputSystem;

class InputAction {
public:
    enum class Type { Value, Button };
    enum class ValueType { Vector2, Axis, Button };

    InputAction(InputActionMap& map, std::string name, Type type, ValueType valueType);
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return name_; }
    Type GetType() const { return type_; }
    ValueType GetValueType() const { return valueType_; }
    InputActionMap& Map() const { return map_; }
    const std::vector<InputBinding>& Bindings() const { return bindings_; }

    void Enable();
    void Disable();
    bool Enabled() const { return enabled_; }

    // The current value: Vec2 for vector actions, float for axes and buttons (0..1).
    template <typename T>
    T ReadValue() const {
        if constexpr (std::is_same_v<T, Vec2>) return value_;
        else return static_cast<T>(valueType_ == ValueType::Vector2 ? value_.Magnitude() : value_.x);
    }
    bool IsPressed() const { return actuated_; }
    bool WasPerformedThisFrame() const { return performedThisFrame_; }
    bool WasPressedThisFrame() const { return pressedThisFrame_; }
    bool WasReleasedThisFrame() const { return releasedThisFrame_; }

    Event<InputAction&> started;
    Event<InputAction&> performed;
    Event<InputAction&> cancelled;

    // Adds a binding; false (binding skipped) when a control path is unknown.
    bool AddBinding(const InputBinding& binding, std::string& error);

    // Driven by the input system.
    void BeginFrame();
    void Evaluate(const InputSystem& system);
    bool ListensTo(DeviceKind kind) const { return (deviceMask_ & (1u << static_cast<unsigned>(kind))) != 0; }

private:
    struct Resolved {
        enum class Kind { Single, Vector2, Axis } kind = Kind::Single;
        InputControl control;
        std::vector<InputControl> parts[4];  // Vector2: up, down, left, right; Axis: negative, positive
    };
    Vec2 Measure(const InputSystem& system) const;
    InputSystem* System() const;

    InputActionMap& map_;
    std::string name_;
    Type type_;
    ValueType valueType_;
    std::vector<InputBinding> bindings_;
    std::vector<Resolved> resolved_;
    unsigned deviceMask_ = 0;
    bool enabled_ = false;
    bool needsInitialCheck_ = false;
    bool waitForRelease_ = false;
    bool actuated_ = false;
    Vec2 value_;
    bool performedThisFrame_ = false, pressedThisFrame_ = false, releasedThisFrame_ = false;
};

}  // namespace engine::input
