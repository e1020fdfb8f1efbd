#include "engine/input/InputActions.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"

namespace engine::input {
namespace {

bool ReadBinding(const OrderedJson& j, InputBinding& out, std::string& error) {
    if (!j.is_object()) {
        error = "a binding is not an object";
        return false;
    }
    if (j.contains("path")) {
        if (!j["path"].is_string()) {
            error = "a binding path is not a string";
            return false;
        }
        out.path = j["path"].get<std::string>();
        return true;
    }
    if (!j.contains("composite") || !j["composite"].is_string() || !j.contains("parts") || !j["parts"].is_object()) {
        error = "a binding has neither a path nor a composite with parts";
        return false;
    }
    out.path = j["composite"].get<std::string>();
    out.isComposite = true;
    // Parts keep the order of the text: the JSON object is walked as parsed.
    for (auto it = j["parts"].begin(); it != j["parts"].end(); ++it) {
        const OrderedJson& paths = it.value();
        if (paths.is_string()) {
            out.parts.emplace_back(it.key(), paths.get<std::string>());
        } else if (paths.is_array()) {
            for (const OrderedJson& p : paths) {
                if (!p.is_string()) {
                    error = "part '" + it.key() + "' lists a control that is not a string";
                    return false;
                }
                out.parts.emplace_back(it.key(), p.get<std::string>());
            }
        } else {
            error = "part '" + it.key() + "' is neither a path nor a list of paths";
            return false;
        }
    }
    return true;
}

}  // namespace

InputActions::InputActions(std::string name) : name_(std::move(name)) {
    system_ = InputSystem::Current();
    if (system_) system_->Register(this);
}

InputActions::~InputActions() {
    if (system_) system_->Unregister(this);
}

std::unique_ptr<InputActions> InputActions::Load(std::string_view assetPath) {
    const auto path = files::AssetPath(assetPath);
    std::optional<std::string> text = files::ReadAllText(path);
    if (!text) {
        Log::Error("Could not read the input actions " + path.string());
        return nullptr;
    }
    std::string error;
    auto actions = FromJson(*text, error);
    if (!actions) Log::Error("Could not load the input actions " + path.string() + ": " + error);
    return actions;
}

std::unique_ptr<InputActions> InputActions::FromJson(std::string_view text, std::string& error) {
    // Ordered, so composite parts and bindings keep the order they were written in.
    std::optional<OrderedJson> parsed = json::ParseOrdered(text);
    if (!parsed || !parsed->is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    const OrderedJson& root = *parsed;
    if (!root.contains("maps") || !root["maps"].is_array()) {
        error = "no \"maps\" list";
        return nullptr;
    }
    auto actions = std::make_unique<InputActions>(root.value("name", std::string("InputActions")));
    for (const OrderedJson& m : root["maps"]) {
        if (!m.is_object() || !m.contains("name") || !m["name"].is_string()) {
            error = "a map without a name";
            return nullptr;
        }
        InputActionMap& map = actions->AddMap(m["name"].get<std::string>());
        if (!m.contains("actions") || !m["actions"].is_array()) continue;
        for (const OrderedJson& a : m["actions"]) {
            if (!a.is_object() || !a.contains("name") || !a["name"].is_string()) {
                error = "an action of map '" + map.Name() + "' has no name";
                return nullptr;
            }
            const std::string name = a["name"].get<std::string>();
            const std::string type = a.value("type", std::string("button"));
            InputAction::Type t;
            if (type == "value") t = InputAction::Type::Value;
            else if (type == "button") t = InputAction::Type::Button;
            else {
                error = "action '" + name + "' has the unknown type '" + type + "'";
                return nullptr;
            }
            const std::string valueType = a.value("valueType", std::string(t == InputAction::Type::Button ? "Button" : "Vector2"));
            InputAction::ValueType vt;
            if (valueType == "Vector2") vt = InputAction::ValueType::Vector2;
            else if (valueType == "Axis") vt = InputAction::ValueType::Axis;
            else if (valueType == "Button") vt = InputAction::ValueType::Button;
            else {
                error = "action '" + name + "' has the unknown value type '" + valueType + "'";
                return nullptr;
            }
            InputAction& action = map.AddAction(name, t, vt);
            if (!a.contains("bindings")) continue;
            if (!a["bindings"].is_array()) {
                error = "the bindings of action '" + name + "' are not a list";
                return nullptr;
            }
            for (const OrderedJson& b : a["bindings"]) {
                InputBinding binding;
                std::string why;
                if (!ReadBinding(b, binding, why) || !action.AddBinding(binding, why)) {
                    // One bad binding should not cost the player every other control.
                    Log::Warning("Input action '" + map.Name() + "/" + name + "': skipped a binding (" + why + ")");
                }
            }
        }
    }
    return actions;
}

InputActionMap& InputActions::AddMap(std::string name) {
    maps_.push_back(std::make_unique<InputActionMap>(*this, std::move(name)));
    return *maps_.back();
}

InputActionMap* InputActions::FindMap(std::string_view name) const {
    for (const auto& m : maps_)
        if (m->Name() == name) return m.get();
    return nullptr;
}

InputAction* InputActions::FindAction(std::string_view path) const {
    const size_t slash = path.find('/');
    if (slash != std::string_view::npos) {
        InputActionMap* map = FindMap(path.substr(0, slash));
        return map ? map->FindAction(path.substr(slash + 1)) : nullptr;
    }
    for (const auto& m : maps_)
        if (InputAction* a = m->FindAction(path)) return a;
    return nullptr;
}

void InputActions::Enable() {
    for (const auto& m : maps_) m->Enable();
}

void InputActions::Disable() {
    for (const auto& m : maps_) m->Disable();
}

void InputActions::BeginFrame() {
    for (const auto& m : maps_)
        for (const auto& a : m->Actions()) a->BeginFrame();
}

void InputActions::Refresh(DeviceKind kind) {
    if (!system_) return;
    for (const auto& m : maps_)
        for (const auto& a : m->Actions())
            if (a->Enabled() && a->ListensTo(kind)) a->Evaluate(*system_);
}

}  // namespace engine::input
