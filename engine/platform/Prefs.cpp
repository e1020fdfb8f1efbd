#include "engine/platform/Prefs.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "engine/platform/JsonReader.h"

namespace engine {
namespace {

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Entries keep the order keys were first written, so the file reads in that order; the
// index makes every lookup constant time however many keys a file brings.
struct Entry {
    std::string key;
    OrderedJson value;  // a number, a text, or a value of another kind read from a damaged file
};

struct Store {
    std::vector<Entry> entries;
    std::unordered_map<std::string, size_t, StringHash, std::equal_to<>> index;
    std::unordered_set<std::string, StringHash, std::equal_to<>> reported;
    // A value could not be read as its key's type: the file as loaded is copied aside before
    // the next save replaces it.
    bool keepFileAside = false;

    void Clear() {
        entries.clear();
        index.clear();
        reported.clear();
        keepFileAside = false;
    }
    const OrderedJson* Find(std::string_view key) const {
        const auto it = index.find(key);
        return it == index.end() ? nullptr : &entries[it->second].value;
    }
    void Set(std::string_view key, OrderedJson value) {
        if (const auto it = index.find(key); it != index.end()) {
            entries[it->second].value = std::move(value);
            reported.erase(std::string(key));
            return;
        }
        index.emplace(std::string(key), entries.size());
        entries.push_back({std::string(key), std::move(value)});
    }
    void Erase(std::string_view key) {
        const auto it = index.find(key);
        if (it == index.end()) return;
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(it->second));
        index.clear();
        for (size_t i = 0; i < entries.size(); ++i) index.emplace(entries[i].key, i);
    }
};

Store& S() {
    static Store store;
    return store;
}

// Reads the store's format, one flat object of values, without building a document: a
// nested value is refused at once (the store never writes one), so no depth of nesting costs
// more than its first level, and a file of many keys loads in linear time.
class FlatStoreParser : public nlohmann::json_sax<OrderedJson> {
public:
    explicit FlatStoreParser(std::vector<Entry>& out) : out_(out) {}
    std::string why;

    bool null() override { return Value(nullptr); }
    bool boolean(bool v) override { return Value(v); }
    bool number_integer(number_integer_t v) override { return Value(v); }
    bool number_unsigned(number_unsigned_t v) override { return Value(v); }
    bool number_float(number_float_t v, const string_t&) override { return Value(v); }
    bool string(string_t& v) override { return Value(std::move(v)); }
    bool binary(binary_t&) override { return Refuse("holds binary data"); }
    bool start_object(std::size_t) override {
        if (depth_++ == 0) return true;
        return Refuse("holds an object inside the store, which is one flat object of values");
    }
    bool end_object() override {
        --depth_;
        return true;
    }
    bool start_array(std::size_t) override {
        return Refuse(depth_ == 0 ? "is a list, not an object of values"
                                  : "holds a list inside the store, which is one flat object of values");
    }
    bool end_array() override { return true; }
    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        return Refuse(position <= 1 && out_.empty() && depth_ == 0 ? "is empty or not JSON"
                                                                   : "is not valid JSON (byte " + std::to_string(position) + ")");
    }

private:
    bool Value(OrderedJson v) {
        if (depth_ == 0) return Refuse("is a single value, not an object of values");
        out_.push_back({std::move(key_), std::move(v)});
        return true;
    }
    bool Refuse(std::string reason) {
        if (why.empty()) why = std::move(reason);
        return false;
    }
    std::vector<Entry>& out_;
    std::string key_;
    int depth_ = 0;
};

// The store read from a file; nothing (with the reason) when the file is not a store.
bool ReadStore(const std::filesystem::path& path, Store& into, std::string& why) {
    const std::optional<std::string> text = files::ReadAllText(path, &why);
    if (!text) return false;
    std::vector<Entry> entries;
    FlatStoreParser parser(entries);
    if (!OrderedJson::sax_parse(*text, &parser)) {
        why = parser.why.empty() ? std::string("is not valid JSON") : parser.why;
        return false;
    }
    into.Clear();
    for (Entry& e : entries) into.Set(e.key, std::move(e.value));  // a repeated key: the last one wins
    return true;
}

std::string Text(const Store& store) {
    if (store.entries.empty()) return "{}";
    std::string out = "{\n";
    for (size_t i = 0; i < store.entries.size(); ++i) {
        const Entry& e = store.entries[i];
        out += "    " + OrderedJson(e.key).dump(-1, ' ', false, OrderedJson::error_handler_t::replace) + ": " +
               e.value.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
        out += i + 1 < store.entries.size() ? ",\n" : "\n";
    }
    return out + "}";
}

std::string Where(const std::optional<std::filesystem::path>& aside) {
    return aside ? aside->string() : std::string("(could not move it)");
}

// A value that is not its key's type reads as the default: reported once per key and load,
// and the file is kept before it is overwritten.
template <typename T>
T Rejected(std::string_view key, const std::string& why, T fallback) {
    Store& s = S();
    s.keepFileAside = true;
    if (s.reported.insert(std::string(key)).second)
        LoadReport(files::DataPath(Prefs::kFileName).string()).Reject(key, why + "; read as the default");
    return fallback;
}

void KeepLoadedFileAside() {
    Store& s = S();
    if (!s.keepFileAside) return;
    s.keepFileAside = false;
    const auto path = files::DataPath(Prefs::kFileName);
    if (!files::Exists(path)) return;
    Log::Warning("The preference store held values it could not read; kept it as " + Where(files::CopyAside(path)) +
                 " before saving over it");
}

}  // namespace

void Prefs::Load() {
    files::FinishInterruptedWrites();
    Store& s = S();
    s.Clear();
    const auto path = files::DataPath(kFileName);
    const auto backup = files::DataPath(kBackupName);
    std::string why;
    if (ReadStore(path, s, why)) return;
    const bool missing = why == "does not exist";
    if (!missing)
        Log::Error("The preference store " + path.string() + " is unreadable; kept it as " + Where(files::MoveAside(path)) +
                   " (it " + why + ")");
    std::string backupWhy;
    if (ReadStore(backup, s, backupWhy)) {
        if (missing) Log::Warning("The preference store was missing; restored the last good copy");
        else Log::Error("Started from the last good copy of the preference store");
        return;
    }
    s.Clear();
    if (backupWhy != "does not exist") {
        // The next save writes a new copy over it; keep this one for inspection first.
        Log::Error("The last good copy of the preference store " + backup.string() + " is unreadable too; kept it as " +
                   Where(files::MoveAside(backup)) + " (it " + backupWhy + ")");
    }
    if (!missing || backupWhy != "does not exist")
        Log::Error("No good copy of the preference store exists; starting from defaults");
}

bool Prefs::Save() {
    KeepLoadedFileAside();
    const std::string text = Text(S());
    if (!files::WriteAllTextAtomically(files::DataPath(kFileName), text)) return false;
    // A second copy, so a store damaged later (outside our writes) has a good twin.
    files::WriteAllTextAtomically(files::DataPath(kBackupName), text);
    return true;
}

bool Prefs::SaveTogetherWith(std::vector<files::FileText> others) {
    KeepLoadedFileAside();
    std::string text = Text(S());
    std::vector<files::FileText> all;
    all.reserve(others.size() + 2);
    all.push_back({files::DataPath(kFileName), text});
    all.push_back({files::DataPath(kBackupName), std::move(text)});
    for (files::FileText& f : others) all.push_back(std::move(f));
    return files::WriteAllTogether(all);
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    const OrderedJson* v = S().Find(key);
    if (!v) return defaultValue;
    std::string why;
    if (auto n = JsonReader::WholeNumber(*v, INT_MIN, INT_MAX, why)) return static_cast<int>(*n);
    return Rejected(key, why, defaultValue);
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    const OrderedJson* v = S().Find(key);
    if (!v) return defaultValue;
    std::string why;
    if (auto n = JsonReader::Number(*v, -FLT_MAX, FLT_MAX, why)) return static_cast<float>(*n);
    return Rejected(key, why, defaultValue);
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    const OrderedJson* v = S().Find(key);
    if (!v) return std::string(defaultValue);
    if (v->is_string()) return v->get<std::string>();
    return Rejected(key, "is " + json::Describe(*v) + ", not a text", std::string(defaultValue));
}

void Prefs::SetInt(std::string_view key, int value) { S().Set(key, value); }

void Prefs::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Error("The preference store refused a value for \"" + std::string(key) + "\" that is not a finite number");
        return;
    }
    S().Set(key, static_cast<double>(value));
}

void Prefs::SetString(std::string_view key, std::string_view value) { S().Set(key, std::string(value)); }
bool Prefs::HasKey(std::string_view key) { return S().Find(key) != nullptr; }
void Prefs::DeleteKey(std::string_view key) { S().Erase(key); }
void Prefs::DeleteAll() {
    Store& s = S();
    const bool keep = s.keepFileAside;
    s.Clear();
    s.keepFileAside = keep;
}

}  // namespace engine
