/*
 * Passes enabling and disabling on to the actions in the order they were added, and finds an
 * action by a linear search in which the first of two equal names wins.
 */
#include "engine/input/InputActionMap.h"

namespace engine::input {

void InputActionMap::Enable() {
    for (const auto& a : actions_) a->Enable();
}

void InputActionMap::Disable() {
    for (const auto& a : actions_) a->Disable();
}

bool InputActionMap::Enabled() const {
    for (const auto& a : actions_)
        if (a->Enabled()) return true;
    return false;
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
    for (const auto& a : actions_)
        if (a->Name() == name) return a.get();
    return nullptr;
}

InputAction& InputActionMap::AddAction(std::string name, InputAction::Type type, InputAction::ValueType valueType) {
    // Held by pointer, so the returned reference stays valid as the list grows.
    actions_.push_back(std::make_unique<InputAction>(*this, std::move(name), type, valueType));
    return *actions_.back();
}

}  // namespace engine::input
