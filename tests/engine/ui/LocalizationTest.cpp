// String tables, the locale switch and text bindings.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/Localization.h"
#include "engine/platform/LocalizedText.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {

using engine::Localization;
using engine::LocalizedText;

// Exercises string tables, locale switching and labels bound to table entries, resetting the
// shared Localization state around each test so that a chosen locale cannot carry over. Bound
// makes a label whose binding writes the text at once, so tests switch the locale and read the
// label back without running a frame. The later suite builds on this set-up, points the assets
// folder at a temporary one and writes damaged files there, expecting usable fallbacks and log
// reports of what was left out.
class LocalizationTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Localization::Reset();
    }
    void TearDown() override {
        Localization::Reset();
        UiFixture::TearDown();
    }
    LocalizedText* Bound(const char* entry, ui::Text** text = nullptr) {
        ui::Text* t = ui::MakeText(Root(), "", 40);
        auto* binding = t->Object().AddComponent<LocalizedText>();
        binding->SetReference("UI_Texts", entry);
        if (text) *text = t;
        return binding;
    }
};

TEST_F(LocalizationTest, OffersEnglishAndRussianWithTheirNames) {
    const auto& locales = Localization::AvailableLocales();
    ASSERT_GE(locales.size(), 2u);
    EXPECT_EQ(locales[0].code, "en");
    EXPECT_EQ(locales[0].name, "English");
    EXPECT_EQ(locales[1].code, "ru");
    EXPECT_EQ(locales[1].name, "Русский");
    EXPECT_EQ(Localization::SelectedCode(), "en");
    // Lookup ignores case and returns a pointer into the list itself, so locales must stay a
    // reference for the addresses to match.
    EXPECT_EQ(Localization::FindLocale("RU"), &locales[1]);
    EXPECT_EQ(Localization::FindLocale("de"), nullptr);
}

TEST_F(LocalizationTest, SwitchingTheLocaleRewritesEveryBoundText) {
    ui::Text *play = nullptr, *options = nullptr, *title = nullptr;
    Bound("MainMenu_Play", &play);
    Bound("MainMenu_Options", &options);
    LocalizedText* paused = Bound("Pause_Title", &title);
    EXPECT_EQ(play->GetText(), "Play");
    EXPECT_EQ(options->GetText(), "Options");

    int changes = 0;
    auto connection = Localization::LocaleChanged().Connect([&](const engine::Locale&) { ++changes; });
    ASSERT_TRUE(Localization::SetLocale("ru"));
    EXPECT_EQ(play->GetText(), "Играть");
    EXPECT_EQ(options->GetText(), "Настройки");
    EXPECT_EQ(title->GetText(), "Пауза");
    EXPECT_EQ(changes, 1);
    Localization::SetLocale("ru");
    EXPECT_EQ(changes, 1) << "selecting the same locale again is no change";

    // A new reference rewrites at once; a disabled binding leaves its label alone.
    paused->SetEntry("Pause_Resume");
    EXPECT_EQ(title->GetText(), "Продолжить");
    paused->SetEnabled(false);
    title->SetText("custom");
    Localization::SetLocale("en");
    EXPECT_EQ(play->GetText(), "Play");
    EXPECT_EQ(title->GetText(), "custom");
    // Enabling brings the label up to date with the entry set earlier, Pause_Resume, in the
    // current locale, and overwrites the custom text. The switch to English passed the binding by
    // while it was off.
    paused->SetEnabled(true);
    EXPECT_EQ(title->GetText(), "Resume");

    // Unknown locales change nothing.
    EXPECT_FALSE(Localization::SetLocale("xx"));
    EXPECT_EQ(Localization::SelectedCode(), "en");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "[Localization] Unknown locale 'xx'"));
}

TEST_F(LocalizationTest, AMissingEntryFallsBackToItsKeyWithOneWarning) {
    ui::Text* text = nullptr;
    Bound("No_Such_Entry", &text);
    EXPECT_EQ(text->GetText(), "No_Such_Entry");
    const char* warning = "[Localization] Missing entry 'No_Such_Entry' in table 'UI_Texts' for locale 'en'";
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, warning));
    // A second miss of the same entry adds no line, as Bound's lookup already logged it. The limit
    // holds per locale: ru gets a warning of its own below.
    Localization::GetString("UI_Texts", "No_Such_Entry");
    EXPECT_EQ(log().Count(warning), 1);

    Localization::SetLocale("ru");
    EXPECT_EQ(text->GetText(), "No_Such_Entry");
    EXPECT_TRUE(log().Contains("[Localization] Missing entry 'No_Such_Entry' in table 'UI_Texts' for locale 'ru'"));

    // A table that does not exist reads as keys too.
    EXPECT_EQ(Localization::GetString("Nope", "Title"), "Title");
    EXPECT_TRUE(log().Contains("[Localization] No string table 'Nope' for locale 'ru'"));
}

TEST_F(LocalizationTest, ArgumentsFillPlaceholders) {
    ui::Text* text = nullptr;
    LocalizedText* binding = Bound("Level_Name", &text);
    binding->SetArguments({"7"});
    EXPECT_EQ(text->GetText(), "Level 7");
    Localization::SetLocale("ru");
    EXPECT_EQ(text->GetText(), "Уровень 7");
    // Placeholders count from 0 and need not come in order. {2} has no argument among two and {x}
    // is no number, so both stay as written.
    EXPECT_EQ(Localization::Format("{1} of {0} {2} {x}", {"a", "b"}), "b of a {2} {x}");
}

TEST_F(LocalizationTest, EveryEnglishEntryHasARussianText) {
    // A file that cannot be read or parsed becomes an empty object. The size check below then
    // fails for English, where the loop would otherwise pass without looking at a single entry.
    auto read = [](const char* code) {
        auto text = engine::files::ReadAllText(engine::files::AssetPath(std::string("locale/") + code + "/UI_Texts.json"));
        auto j = text ? engine::json::Parse(*text) : std::nullopt;
        return j.value_or(engine::Json::object());
    };
    engine::Json en = read("en"), ru = read("ru");
    ASSERT_GT(en.size(), 20u);
    for (auto it = en.begin(); it != en.end(); ++it) {
        ASSERT_TRUE(ru.contains(it.key())) << it.key();
        EXPECT_FALSE(ru[it.key()].get<std::string>().empty()) << it.key();
    }
    // Every English key was found in Russian, so equal sizes also mean that Russian has no extra
    // ones.
    EXPECT_EQ(en.size(), ru.size());
}

}  // namespace
// Damaged locale lists and string tables never stop the game: a wrong-typed value is reported
// naming the file and the field, and the rest of the file is used.
class DamagedLocaleFiles : public LocalizationTest {
protected:
    void SetUp() override {
        LocalizationTest::SetUp();
        // Remembered before the switch so that TearDown can put it back. The process id in the new
        // folder's name keeps test processes running side by side apart.
        real_ = engine::files::AssetsDir();
        assets_ = std::filesystem::temp_directory_path() / ("swarmbound-locale-" + std::to_string(::getpid()));
        std::filesystem::create_directories(assets_ / "locale" / "en");
        engine::files::SetAssetsDir(assets_);
    }
    void TearDown() override {
        // The real folder returns before the base class resets Localization, so the state left
        // behind does not refer to the deleted folder.
        engine::files::SetAssetsDir(real_);
        std::filesystem::remove_all(assets_);
        LocalizationTest::TearDown();
    }
    void Write(const char* relative, const std::string& text) {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before Reset makes the next lookup read it.
        std::ofstream(assets_ / relative, std::ios::binary | std::ios::trunc) << text;
        Localization::Reset();
    }
    std::filesystem::path real_, assets_;
};

TEST_F(DamagedLocaleFiles, AWrongTypedLocaleFieldIsReportedAndTheLocaleKept) {
    // Entries two and three have no usable code and are dropped; one and four keep theirs, which
    // also fills in for the bad name. Reports count positions in the file, so ru is locales[3]
    // there but index 1 in the result.
    Write("locale/locales.json", R"([{"code": "en", "name": 5}, {"code": 7}, "de", {"code": "ru", "nativeName": []}])");
    const auto& locales = Localization::AvailableLocales();
    ASSERT_EQ(locales.size(), 2u);
    EXPECT_EQ(locales[0].name, "en") << "the code stands in for a name that is no text";
    EXPECT_EQ(locales[1].code, "ru");
    EXPECT_EQ(locales[1].nativeName, "ru");
    for (const char* report : {"locale/locales.json: \"locales[0].name\" is 5, not a text",
                               "locale/locales.json: \"locales[1].code\" is 7, not a text",
                               "locale/locales.json: \"locales[2]\" is \"de\", not an object; left out",
                               "locale/locales.json: \"locales[3].nativeName\" is a list, not a text"})
        EXPECT_TRUE(log().ContainsSubstring(report)) << report;
}

TEST_F(DamagedLocaleFiles, AStringTableKeepsItsTextsAndReportsTheRest) {
    Write("locale/locales.json", R"([{"code": "en"}])");
    struct Case {
        std::string table;
        const char* play;  // what "Play" reads as
        const char* report;
    };
    // The good text is "Play!" and the key "Play", so the two outcomes can be told apart. A bad
    // value loses only itself, but broken JSON loses the whole table, even the Play entry ahead of
    // the cut. The explicit length 4 keeps the bytes from the zero on, where a plain literal would
    // end.
    const Case cases[] = {
        {R"({"Play": "Play!", "Quit": 3, "Deep": {"a": 1}})", "Play!", "UI_Texts.json: \"Quit\" is 3, not a text; left out"},
        {R"({"Play": "Play!", "Quit": )", "Play", "is not a JSON object of texts (it is not valid JSON"},
        {std::string(50000, '['), "Play", "(it nests deeper than 64 levels)"},
        {"", "Play", "(it is empty)"},
        {std::string("\xff\xfe\0\x01", 4), "Play", "(it is not valid JSON"},
        {R"({"Play": "Level {99999999999999999999} of {0}"})", "Level {99999999999999999999} of {0}", ""},
    };
    for (const Case& c : cases) {
        Write("locale/en/UI_Texts.json", c.table);
        // Cleared after the write and before the lookup: two cases expect a report of invalid
        // JSON, and the earlier one's must not satisfy the later.
        log().Clear();
        EXPECT_EQ(Localization::GetString("UI_Texts", "Play"), c.play) << c.table.substr(0, 40);
        if (*c.report) {
            EXPECT_TRUE(log().ContainsSubstring(c.report)) << c.table.substr(0, 40);
        }
    }
    // A placeholder number too large for any argument list is left as written.
    EXPECT_EQ(Localization::Format("Level {99999999999999999999} of {0}", {"3"}), "Level {99999999999999999999} of 3");
    std::filesystem::remove(assets_ / "locale" / "en" / "UI_Texts.json");
    // A folder under the table's name exists but cannot be read as text. The file had to go first,
    // as create_directory does not replace it.
    std::filesystem::create_directory(assets_ / "locale" / "en" / "UI_Texts.json");
    Localization::Reset();
    log().Clear();
    EXPECT_EQ(Localization::GetString("UI_Texts", "Play"), "Play");
    EXPECT_TRUE(log().ContainsSubstring("UI_Texts.json is a folder, not a file"));
}

}  // namespace ui_test
