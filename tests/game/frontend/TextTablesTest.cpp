// The screens read in the chosen language: every label of the menus, the map, the shop, a
// level's HUD, hint, pause, death and prize windows comes from the text tables, and the
// level files name their hint's entries rather than holding English.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/core/Core.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/UI.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Localization;

engine::Json ReadJson(const std::filesystem::path& path) {
    auto text = engine::files::ReadAllText(path);
    auto j = text ? engine::json::Parse(*text) : std::nullopt;
    return j.value_or(engine::Json::object());
}

engine::Json Table(const char* code) { return ReadJson(engine::files::AssetPath(std::string("locale/") + code + "/UI_Texts.json")); }

TEST(TextTables, EveryLevelHintNamesEntriesOfTheTables) {
    const engine::Json en = Table("en");
    int hints = 0;
    for (const auto& file : std::filesystem::directory_iterator(engine::files::AssetPath("levels"))) {
        const engine::Json level = ReadJson(file.path());
        if (!level.contains("hint")) continue;
        ++hints;
        const engine::Json& hint = level["hint"];
        std::vector<std::string> texts;
        for (const char* field : {"title", "close"})
            if (hint.contains(field)) texts.push_back(hint[field].get<std::string>());
        for (const auto& line : hint.value("lines", engine::Json::array())) texts.push_back(line.get<std::string>());
        for (const std::string& t : texts) EXPECT_TRUE(en.contains(t)) << file.path().filename() << ": \"" << t << "\"";
    }
    EXPECT_GT(hints, 0);
}

class RussianScreens : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Localization::Reset();
        engine::Prefs::SetString("LocaleCode", "ru");  // chosen on an earlier launch
        InstallGame();
        const engine::Json en = Table("en"), ru = Table("ru");
        for (auto it = en.begin(); it != en.end(); ++it) {
            keys.insert(it.key());
            const std::string english = it.value().get<std::string>();
            if (ru.contains(it.key()) && ru[it.key()].get<std::string>() != english) english_.insert(english);
        }
    }
    void TearDown() override {
        Localization::Reset();
        TestWorld::TearDown();
    }
    // Labels, shown or waiting hidden, that read English or a bare entry name.
    std::vector<std::string> Untranslated() {
        std::vector<std::string> out;
        for (engine::ui::Text* t : engine::FindObjectsOfType<engine::ui::Text>(true)) {
            const std::string& s = t->GetText();
            if (english_.count(s) || keys.count(s)) out.push_back(t->Object().Name() + ": \"" + s + "\"");
        }
        return out;
    }
    std::set<std::string> keys, english_;
};

// Opened straight, without the main menu first: the saved language holds from the launch.
TEST_F(RussianScreens, NoScreenShowsEnglishOrAnEntryName) {
    for (const char* scene : {"IntroComic", "Level1", "StoryMap", "CharacterSelection", "QuickGame", "MainMenu"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(engine().Scenes().LoadSceneImmediately(scene));
        StepFrames(3);
        EXPECT_EQ(Localization::SelectedCode(), "ru");
        const std::vector<std::string> found = Untranslated();
        EXPECT_TRUE(found.empty()) << testing::PrintToString(found);
    }
}

}  // namespace
