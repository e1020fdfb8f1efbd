#pragma once
// The string-table localisation service. Tables live per locale in
// assets/locale/<code>/<table>.json (a JSON object of entry -> text), the locales and their
// display names in assets/locale/locales.json. One locale is selected at a time (the first
// listed until SetLocale); changing it raises LocaleChanged, and every LocalizedText
// rewrites its label. A missing entry reads as its key, with one logged warning per entry
// and locale, so a gap in a translation shows up without breaking the screen.
//
// Tables load on first use; Initialize is cheap and may be called any number of times.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

struct Locale {
    std::string code;        // "en", "ru"
    std::string name;        // display name in its own language: "English", "Русский"
    std::string nativeName;  // the language's own name as a dictionary writes it ("русский")
};

class Localization {
public:
    static constexpr const char* kDefaultTable = "UI_Texts";

    // Reads the locale list (once) and selects the first locale if none is selected.
    static void Initialize();
    static bool IsInitialized();
    // Forgets the locales, tables and selection (the next use initialises again).
    static void Reset();

    static const std::vector<Locale>& AvailableLocales();
    // Exact code, case-insensitive; null when the locale is not offered.
    static const Locale* FindLocale(std::string_view code);
    static const Locale* SelectedLocale();
    static std::string SelectedCode();
    // Selects the locale; unknown codes are logged and change nothing (returns false).
    static bool SetLocale(std::string_view code);
    static Event<const Locale&>& LocaleChanged();

    // The entry's text in the selected locale; the key itself (and a warning) when missing.
    static std::string GetString(std::string_view table, std::string_view entry);
    // Without the warning; false when missing.
    static bool TryGetString(std::string_view table, std::string_view entry, std::string& out);
    // Replaces "{0}", "{1}"... with the arguments.
    static std::string Format(std::string_view pattern, const std::vector<std::string>& arguments);
    // Same, written over `out` (a kept string: a label rewritten often builds no new one).
    static void FormatInto(std::string& out, std::string_view pattern, std::initializer_list<std::string_view> arguments);
};

}  // namespace engine
