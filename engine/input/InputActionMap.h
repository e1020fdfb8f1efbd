#pragma once
// A named group of actions, enabled and disabled together.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"

namespace engine::input {

class InputActions;

class InputActionMap {
public:
    InputActionMap(InputActions& asset, std::string name) : asset_(asset), name_(std::move(name)) {}
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& Name() const { return name_; }
    InputActions& Asset() const { return asset_; }

    void Enable();   // every action of the map
    void Disable();
    bool Enabled() const;  // any of its actions is enabled

    InputAction* FindAction(std::string_view name) const;
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return actions_; }
    InputAction& AddAction(std::string name, InputAction::Type type, InputAction::ValueType valueType);

private:
    InputActions& asset_;
    std::string name_;
    std::vector<std::unique_ptr<InputAction>> actions_;
};

}  // namespace engine::input
