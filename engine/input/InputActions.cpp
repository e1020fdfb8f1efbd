/*
 * Builds a set of action maps from JSON text and passes the input system's calls on to its
 * actions. Load reads the file and logs failures, while FromJson does the parsing and hands errors
 * back as text. A structural mistake refuses the whole set, but a bad binding costs only itself.
 * Once built, the set is driven through BeginFrame and Refresh for as long as system_ is set.
 */
#include "engine/input/InputActions.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/JsonReader.h"

namespace engine::input {
namespace {

// A binding that cannot be read is reported and skipped by the caller: why is set.
bool ReadBinding(JsonReader& j, InputBinding& out, std::string& why) {
    const OrderedJson& b = j.Value();
    // A plain path takes precedence: if a composite is given as well, it is not looked at.
    if (j.Has("path")) {
        if (!b["path"].is_string()) return why = "its path is " + json::Describe(b["path"]) + ", not a text", false;
        out.path = b["path"].get<std::string>();
        return true;
    }
    if (!j.Has("composite") || !b["composite"].is_string() || !j.Has("parts") || !b["parts"].is_object()) {
        why = "a binding has neither a path nor a composite with parts";
        return false;
    }
    // The composite kind shares the path field, and isComposite tells the two apart. Whether the
    // kind is known is checked later, in AddBinding.
    out.path = b["composite"].get<std::string>();
    out.isComposite = true;
    // Parts keep the order of the text: the JSON object is walked as parsed.
    for (auto it = b["parts"].begin(); it != b["parts"].end(); ++it) {
        const OrderedJson& paths = it.value();
        if (paths.is_string()) {
            out.parts.emplace_back(it.key(), paths.get<std::string>());
        } else if (paths.is_array()) {
            // A list is flattened into one pair per control under the same part name: "up" with
            // two paths gives two "up" entries, which AddBinding gathers again. An empty list adds
            // none.
            for (const OrderedJson& p : paths) {
                if (!p.is_string()) return why = "part '" + it.key() + "' lists a control that is not a string", false;
                out.parts.emplace_back(it.key(), p.get<std::string>());
            }
        } else {
            why = "part '" + it.key() + "' is neither a path nor a list of paths";
            return false;
        }
    }
    return true;
}

// A text field the set cannot do without: a wrong type refuses the whole description.
bool RequiredText(JsonReader& j, std::string_view field, std::string& out, std::string& error) {
    // The report is shared and may already hold problems, so a wrong type is recognised by the
    // count growing during this one read.
    const size_t before = j.Report().Problems().size();
    out = j.String(field);
    if (j.Report().Problems().size() != before) {
        error = j.Report().Problems().back();
        return false;
    }
    // An empty text is treated like an absent field.
    if (out.empty()) {
        error = j.Report().File() + ": \"" + j.FieldName(field) + "\" is missing";
        return false;
    }
    return true;
}

}  // namespace

InputActions::InputActions(std::string name) : name_(std::move(name)) {
    // Looked up only here: a set built while there is no current system stays without one, and its
    // actions are then never evaluated by Refresh.
    system_ = InputSystem::Current();
    if (system_) system_->Register(this);
}

InputActions::~InputActions() {
    // Detach clears system_, so a set that outlives its system makes no call on it here.
    if (system_) system_->Unregister(this);
}

std::unique_ptr<InputActions> InputActions::Load(std::string_view assetPath) {
    const auto path = files::AssetPath(assetPath);
    std::string why;
    std::optional<std::string> text = files::ReadAllText(path, &why);
    if (!text) {
        Log::Error("Could not read the input actions " + path.string() + ": it " + why);
        return nullptr;
    }
    std::string error;
    auto actions = FromJson(*text, error, std::string(assetPath));
    // FromJson only fills in the error; logging it is left to this caller.
    if (!actions) Log::Error("Could not load the input actions " + path.string() + ": " + error);
    return actions;
}

std::unique_ptr<InputActions> InputActions::FromJson(std::string_view text, std::string& error,
                                                     const std::string& fileName) {
    // Ordered, so composite parts and bindings keep the order they were written in.
    std::string why;
    std::optional<OrderedJson> parsed = json::ParseOrdered(text, &why);
    if (!parsed || !parsed->is_object()) {
        error = fileName + (parsed ? std::string(" is not a JSON object") : " " + why);
        return nullptr;
    }
    LoadReport report(fileName, LogLevel::Error);
    JsonReader root(*parsed, report);
    if (!root.Has("maps") || !(*parsed)["maps"].is_array()) {
        error = fileName + ": no \"maps\" list";
        return nullptr;
    }
    std::string setName = "InputActions";
    // The name may be left out, but one that is present must be a non-empty text.
    if (root.Has("name") && !RequiredText(root, "name", setName, error)) return nullptr;
    // Construction already registers the set with the input system. Each early return below
    // destroys the half-built set, which unregisters it again.
    auto actions = std::make_unique<InputActions>(setName);
    for (JsonReader m : root.Objects("maps")) {
        std::string mapName;
        if (!RequiredText(m, "name", mapName, error)) return nullptr;
        InputActionMap& map = actions->AddMap(mapName);
        // A map without actions is kept, empty.
        if (!m.Has("actions")) continue;
        const std::vector<JsonReader> list = m.Objects("actions");
        // Checked before any action of this map is built. The comma expression sets the error and
        // then returns null.
        if (!report.Clean()) return error = report.Problems().back(), nullptr;
        for (JsonReader a : list) {
            std::string name;
            if (!RequiredText(a, "name", name, error)) return nullptr;
            // Defaults cascade: no type means a button, and the type in turn picks the default
            // value type, Button for buttons and Vector2 for values.
            std::string type = "button";
            if (a.Has("type") && !RequiredText(a, "type", type, error)) return nullptr;
            InputAction::Type t;
            if (type == "value") t = InputAction::Type::Value;
            else if (type == "button") t = InputAction::Type::Button;
            else {
                error = "action '" + name + "' has the unknown type '" + type + "'";
                return nullptr;
            }
            std::string valueType = t == InputAction::Type::Button ? "Button" : "Vector2";
            if (a.Has("valueType") && !RequiredText(a, "valueType", valueType, error)) return nullptr;
            InputAction::ValueType vt;
            if (valueType == "Vector2") vt = InputAction::ValueType::Vector2;
            else if (valueType == "Axis") vt = InputAction::ValueType::Axis;
            else if (valueType == "Button") vt = InputAction::ValueType::Button;
            else {
                error = "action '" + name + "' has the unknown value type '" + valueType + "'";
                return nullptr;
            }
            InputAction& action = map.AddAction(name, t, vt);
            if (!a.Has("bindings")) continue;
            // Bindings that are not a list refuse the set, unlike a single bad entry within the
            // list.
            if (!a.Value()["bindings"].is_array()) {
                error = "the bindings of action '" + name + "' are not a list";
                return nullptr;
            }
            for (const OrderedJson& b : a.Value()["bindings"]) {
                InputBinding binding;
                std::string skipped;
                JsonReader reader(b, report, a.FieldName("bindings"));
                if (!b.is_object()) skipped = "a binding is not an object";
                // Short-circuiting keeps the order: only an object is read, and only a binding
                // that was read is added. Whichever step fails leaves its reason in skipped for
                // the warning.
                if (!skipped.empty() || !ReadBinding(reader, binding, skipped) || !action.AddBinding(binding, skipped)) {
                    // One bad binding should not cost the player every other control.
                    Log::Warning("Input action '" + map.Name() + "/" + name + "': skipped a binding (" + skipped + ")");
                }
            }
        }
    }
    // Catches problems that were put in the report without an immediate return, so a set is handed
    // out only if the report stayed empty.
    if (!report.Clean()) return error = report.Problems().back(), nullptr;
    return actions;
}

InputActionMap& InputActions::AddMap(std::string name) {
    // The maps' actions hold references to their map, so maps live behind pointers and do not move
    // when the list grows.
    maps_.push_back(std::make_unique<InputActionMap>(*this, std::move(name)));
    return *maps_.back();
}

InputActionMap* InputActions::FindMap(std::string_view name) const {
    for (const auto& m : maps_)
        if (m->Name() == name) return m.get();
    return nullptr;
}

InputAction* InputActions::FindAction(std::string_view path) const {
    // Only the first slash splits: "A/B/C" looks in map "A" for an action named "B/C".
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
    // Disabled actions are included, so the released flag that Disable sets is cleared at the next
    // frame.
    for (const auto& m : maps_)
        for (const auto& a : m->Actions()) a->BeginFrame();
}

void InputActions::Refresh(DeviceKind kind) {
    if (!system_) return;
    // Only enabled actions bound to the device that changed are measured again. Event handlers run
    // inside this loop, so they must not add maps or actions to the set.
    for (const auto& m : maps_)
        for (const auto& a : m->Actions())
            if (a->Enabled() && a->ListensTo(kind)) a->Evaluate(*system_);
}

}  // namespace engine::input
