#include "engine/platform/Prefs.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"

namespace engine {
namespace {

// Key order is kept so the file reads in the order keys were first written.
OrderedJson& Store() {
    static OrderedJson store = OrderedJson::object();
    return store;
}

bool IsValidStore(const std::optional<OrderedJson>& j) { return j && j->is_object(); }

}  // namespace

void Prefs::Load() {
    Store() = OrderedJson::object();
    const auto path = files::DataPath(kFileName);
    const auto backup = files::DataPath(kBackupName);
    if (!files::Exists(path)) {
        if (files::Exists(backup)) {
            if (auto b = files::ReadAllText(backup); b) {
                if (auto j = json::ParseOrdered(*b); IsValidStore(j)) {
                    Log::Warning("The preference store was missing; restored the last good copy");
                    Store() = std::move(*j);
                }
            }
        }
        return;
    }
    auto text = files::ReadAllText(path);
    std::optional<OrderedJson> parsed = text ? json::ParseOrdered(*text) : std::nullopt;
    if (IsValidStore(parsed)) {
        Store() = std::move(*parsed);
        return;
    }
    auto aside = files::MoveAside(path);
    Log::Error("The preference store " + path.string() + " is unreadable; kept it as " +
               (aside ? aside->string() : std::string("(could not move it)")));
    if (auto b = files::ReadAllText(backup); b) {
        if (auto j = json::ParseOrdered(*b); IsValidStore(j)) {
            Log::Error("Started from the last good copy of the preference store");
            Store() = std::move(*j);
            return;
        }
    }
    Log::Error("No good copy of the preference store exists; starting from defaults");
}

bool Prefs::Save() {
    const std::string text = json::Pretty(Store());
    if (!files::WriteAllTextAtomically(files::DataPath(kFileName), text)) return false;
    // A second copy, so a store damaged later (outside our writes) has a good twin.
    files::WriteAllTextAtomically(files::DataPath(kBackupName), text);
    return true;
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    auto it = Store().find(key);
    if (it == Store().end() || !it->is_number_integer()) return defaultValue;
    return it->get<int>();
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    auto it = Store().find(key);
    if (it == Store().end() || !it->is_number_float()) return defaultValue;
    return it->get<float>();
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto it = Store().find(key);
    if (it == Store().end() || !it->is_string()) return std::string(defaultValue);
    return it->get<std::string>();
}

void Prefs::SetInt(std::string_view key, int value) { Store()[std::string(key)] = value; }
void Prefs::SetFloat(std::string_view key, float value) { Store()[std::string(key)] = static_cast<double>(value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Store()[std::string(key)] = std::string(value); }
bool Prefs::HasKey(std::string_view key) { return Store().contains(key); }
void Prefs::DeleteKey(std::string_view key) { Store().erase(std::string(key)); }
void Prefs::DeleteAll() { Store() = OrderedJson::object(); }

}  // namespace engine
