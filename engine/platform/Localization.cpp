/*
 * Looks up texts by locale, table and entry over one shared Service. A lookup goes through
 * SelectedLocale, which initialises on demand, then through Table, which reads a JSON file the
 * first time that locale and table are asked for and answers from memory afterwards. Changing the
 * locale only moves an index and raises the event; the new locale's tables load when a text is
 * next requested. Formatting is separate and touches no shared state.
 */
#include "engine/platform/Localization.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/JsonReader.h"

namespace engine {
namespace {

struct TableKey {
    std::string locale, table;
    bool operator<(const TableKey& o) const { return locale != o.locale ? locale < o.locale : table < o.table; }
};

struct Service {
    bool initialized = false;
    std::vector<Locale> locales;
    // Index into locales, -1 while nothing is selected.
    int selected = -1;
    // References to a mapped table stay valid while other tables are added, which Table relies on
    // when it returns one.
    std::map<TableKey, std::unordered_map<std::string, std::string>> tables;
    std::set<std::string> warned;  // "locale/table/entry" already reported
    Event<const Locale&> changed;
};

Service& S() {
    static Service s;
    return s;
}

// Folds byte by byte; the unsigned char cast is needed because tolower is undefined for negative
// char values, as in UTF-8 text.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Leaves at least one locale in the list whatever the file holds. A file that can't be read falls
// through to the built-in pair without a log line here.
void LoadLocales(Service& s) {
    s.locales.clear();
    constexpr const char* kFile = "locale/locales.json";
    if (auto text = files::ReadAllText(files::AssetPath(kFile))) {
        std::string why;
        if (auto j = json::ParseOrdered(*text, &why); j && j->is_array()) {
            LoadReport report(kFile);
            // The list read as the field "locales", so each entry is named "locales[i]".
            const OrderedJson holder = {{"locales", std::move(*j)}};
            JsonReader list(holder, report);
            for (JsonReader e : list.Objects("locales")) {
                Locale l;
                l.code = e.String("code");
                if (l.code.empty()) {
                    e.Reject("code", "is missing or empty; the locale is left out");
                    continue;
                }
                // Each name falls back to the one before it: an entry with only the code "de" gets
                // "de" for both names.
                l.name = e.String("name", l.code);
                l.nativeName = e.String("nativeName", l.name);
                s.locales.push_back(std::move(l));
            }
        } else {
            Log::Warning(std::string("[Localization] ") + kFile + " is not a list of locales (it " +
                         (j ? std::string("is not a list") : why) + "); using English and Russian");
        }
    }
    // Also reached when the file was a list but no entry had a usable code.
    if (s.locales.empty()) s.locales = {{"en", "English", "English"}, {"ru", "Русский", "русский"}};
}

// Returns the cached table, loading it on first request. The reference holds until Reset clears
// the tables.
const std::unordered_map<std::string, std::string>& Table(Service& s, const std::string& locale, std::string_view table) {
    TableKey key{locale, std::string(table)};
    if (auto it = s.tables.find(key); it != s.tables.end()) return it->second;
    // The empty table is stored before the file is read, so a failed load is remembered: later
    // lookups find no entries and neither read the file nor log again until Reset.
    auto& entries = s.tables[key];
    const auto path = files::AssetPath("locale/" + locale + "/" + key.table + ".json");
    std::string why;
    auto text = files::ReadAllText(path, &why);
    if (!text) {
        // Depends on the exact reason text from ReadAllText: an absent table is a warning, any
        // other read failure an error.
        if (why == "does not exist")
            Log::Warning("[Localization] No string table '" + key.table + "' for locale '" + locale + "'");
        else
            Log::Error("[Localization] The string table " + path.string() + " " + why);
        return entries;
    }
    // Order does not matter here, and the unordered document parses a table of many entries
    // in n log n.
    auto j = json::Parse(*text, &why);
    if (!j || !j->is_object()) {
        Log::Error("[Localization] The string table " + path.string() + " is not a JSON object of texts (it " +
                   (j ? std::string("is not an object") : why) + ")");
        return entries;
    }
    LoadReport report(path.string());
    for (auto& [entry, value] : BasicJsonReader<Json>(*j, report).StringEntries()) entries[entry] = std::move(value);
    return entries;
}

}  // namespace

void Localization::Initialize() {
    Service& s = S();
    if (s.initialized) return;
    LoadLocales(s);
    // An existing selection is kept; Reset puts it back to -1, so the first listed locale is
    // chosen again.
    if (s.selected < 0 && !s.locales.empty()) s.selected = 0;
    s.initialized = true;
}

bool Localization::IsInitialized() { return S().initialized; }

// Subscribers to the changed event are kept, and no event is raised. Locale pointers and
// references handed out earlier become invalid.
void Localization::Reset() {
    Service& s = S();
    s.initialized = false;
    s.locales.clear();
    s.selected = -1;
    s.tables.clear();
    s.warned.clear();
}

const std::vector<Locale>& Localization::AvailableLocales() {
    Initialize();
    return S().locales;
}

// The pointer refers into the shared list; if two codes match, the first listed wins.
const Locale* Localization::FindLocale(std::string_view code) {
    Initialize();
    const std::string want = Lower(code);
    for (const Locale& l : S().locales)
        if (Lower(l.code) == want) return &l;
    return nullptr;
}

const Locale* Localization::SelectedLocale() {
    Initialize();
    Service& s = S();
    return s.selected >= 0 && s.selected < static_cast<int>(s.locales.size()) ? &s.locales[static_cast<size_t>(s.selected)] : nullptr;
}

std::string Localization::SelectedCode() {
    const Locale* l = SelectedLocale();
    return l ? l->code : std::string();
}

bool Localization::SetLocale(std::string_view code) {
    const Locale* l = FindLocale(code);
    if (!l) {
        Log::Warning("[Localization] Unknown locale '" + std::string(code) + "'");
        return false;
    }
    Service& s = S();
    // FindLocale returned an element of this same vector, so the pointer difference is its index:
    // the second locale gives 1.
    int index = static_cast<int>(l - s.locales.data());
    // Selecting the current locale again succeeds without raising the event.
    if (index == s.selected) return true;
    // Must be set before the event, because handlers such as LocalizedText fetch their text from
    // the selected locale during the call.
    s.selected = index;
    s.changed.Invoke(*l);
    return true;
}

Event<const Locale&>& Localization::LocaleChanged() { return S().changed; }

// Leaves out untouched when it returns false.
bool Localization::TryGetString(std::string_view table, std::string_view entry, std::string& out) {
    const Locale* l = SelectedLocale();
    if (!l) return false;
    const auto& t = Table(S(), l->code, table);
    auto it = t.find(std::string(entry));
    if (it == t.end()) return false;
    out = it->second;
    return true;
}

std::string Localization::GetString(std::string_view table, std::string_view entry) {
    std::string out;
    if (TryGetString(table, entry, out)) return out;
    Service& s = S();
    std::string code = SelectedCode();
    std::string key = code + "/" + std::string(table) + "/" + std::string(entry);
    // insert reports true only for a new key, which limits the warning to the first miss.
    if (s.warned.insert(key).second)
        Log::Warning("[Localization] Missing entry '" + std::string(entry) + "' in table '" + std::string(table) +
                     "' for locale '" + code + "'");
    return std::string(entry);
}

namespace {
// "{n}" takes argument n of `count` (read through `at`); anything else is copied as it is.
template <typename At>
void FormatOver(std::string& out, std::string_view pattern, size_t count, At at) {
    // Clearing comes first, so neither the pattern nor the arguments may view the string being
    // written.
    out.clear();
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            size_t close = pattern.find('}', i);
            if (close != std::string_view::npos && close > i + 1) {
                std::string_view digits = pattern.substr(i + 1, close - i - 1);
                size_t n = 0;
                const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
                // The whole content between the braces must be a number: "{0}" qualifies, "{0:00}"
                // and "{x}" do not.
                if (ec == std::errc() && end == digits.data() + digits.size()) {
                    // An index without an argument stays visible: "{2}" with two arguments is
                    // copied as "{2}".
                    if (n < count) {
                        out += at(n);
                        // Jumps to the closing brace, and the loop steps past it. Inserted text is
                        // never scanned again, so an argument containing "{1}" appears literally.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += pattern[i];
    }
}
}  // namespace

std::string Localization::Format(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    FormatOver(out, pattern, args.size(), [&args](size_t n) -> const std::string& { return args[n]; });
    return out;
}

void Localization::FormatInto(std::string& out, std::string_view pattern, std::initializer_list<std::string_view> args) {
    FormatOver(out, pattern, args.size(), [&args](size_t n) { return args.begin()[n]; });
}

}  // namespace engine
