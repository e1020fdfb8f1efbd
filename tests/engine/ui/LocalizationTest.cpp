// String tables, the locale switch and text bindings.
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/Localization.h"
#include "engine/platform/LocalizedText.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {

using engine::Localization;
using engine::LocalizedText;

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
    EXPECT_EQ(Localization::Format("{1} of {0} {2} {x}", {"a", "b"}), "b of a {2} {x}");
}

TEST_F(LocalizationTest, EveryEnglishEntryHasARussianText) {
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
    EXPECT_EQ(en.size(), ru.size());
}

}  // namespace
}  // namespace ui_test
