// The locale list and a string table read from any bytes, and texts formatted with them.
#include "engine/platform/Localization.h"
#include "fuzz/FuzzSupport.h"

// Uses the low bit of the first byte to choose which file the remaining bytes become, the locale
// list or the English table; the other file gets a fixed JSON list. Both are written before Reset,
// and the lookups follow.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    const bool asList = size > 0 && (data[0] & 1);
    const std::string_view text = size > 0 ? fuzz::Text(data + 1, size - 1) : std::string_view();
    const auto locale = fuzz::AssetsDir() / "locale";
    fuzz::WriteFile(asList ? locale / "locales.json" : locale / "en" / "UI_Texts.json", text);
    fuzz::WriteFile(asList ? locale / "en" / "UI_Texts.json" : locale / "locales.json", R"([{"code": "en"}])");
    engine::Localization::Reset();
    // Switches to each listed locale in turn, before "en" is set for the lookup below.
    for (const engine::Locale& l : engine::Localization::AvailableLocales()) engine::Localization::SetLocale(l.code);
    engine::Localization::SetLocale("en");
    const std::string entry = engine::Localization::GetString("UI_Texts", "Play");
    (void)engine::Localization::Format(entry, {"1", "2"});
    (void)engine::Localization::Format(text, {"1", "2"});
    return 0;
}
