#pragma once
// A set of action maps read from a JSON description in assets/input/, for example
//
//   { "name": "PlayerControls",
//     "maps": [ { "name": "Move",
//                 "actions": [ { "name": "Dash", "type": "button",
//                                "bindings": [ { "path": "<Keyboard>/space" } ] },
//                              { "name": "Input", "type": "value", "valueType": "Vector2",
//                                "bindings": [ { "composite": "2DVector",
//                                                "parts": { "up": ["<Keyboard>/upArrow", "<Keyboard>/w"],
//                                                           "down": [...], "left": [...], "right": [...] } } ] } ] } ] }
//
// "type" is "value" or "button"; "valueType" is "Vector2", "Axis" or (the default for
// buttons) "Button". A 2D-vector composite reads (right - left, up - down) made unit length,
// so diagonals are as fast as straight lines. Actions start disabled.
//
//   auto controls = InputActions::Load("input/PlayerControls.json");
//   Connection c = controls->FindAction("Move/Input")->performed.Connect(
//       [this](InputAction& a) { moveDirection = a.ReadValue<Vec2>(); });
//   controls->FindMap("Move")->Enable();
//
// The set follows the engine's InputSystem for as long as both exist.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputActionMap.h"

namespace engine::input {

class InputSystem;

class InputActions {
public:
    explicit InputActions(std::string name);
    ~InputActions();
    InputActions(const InputActions&) = delete;
    InputActions& operator=(const InputActions&) = delete;

    // Reads a description from the assets folder ("input/PlayerControls.json"); null, with an
    // error logged naming the file and the field, when it is missing or malformed (a value of
    // the wrong type included). Unknown control paths and unreadable bindings are logged and
    // skipped, the rest of the set still loads.
    static std::unique_ptr<InputActions> Load(std::string_view assetPath);
    static std::unique_ptr<InputActions> FromJson(std::string_view text, std::string& error,
                                                  const std::string& fileName = "the input description");

    const std::string& Name() const { return name_; }
    InputActionMap* FindMap(std::string_view name) const;
    // "Map/Action", or just "Action" (the first map that has it).
    InputAction* FindAction(std::string_view path) const;
    const std::vector<std::unique_ptr<InputActionMap>>& Maps() const { return maps_; }
    InputActionMap& AddMap(std::string name);

    void Enable();
    void Disable();

    InputSystem* System() const { return system_; }

    // Driven by the input system.
    void BeginFrame();
    void Refresh(DeviceKind kind);
    void Detach() { system_ = nullptr; }

private:
    std::string name_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
    InputSystem* system_ = nullptr;
};

}  // namespace engine::input
