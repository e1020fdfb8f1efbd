// Damaged level descriptions and controls: an error naming the file and the field, and a
// level that refuses to start rather than playing broken.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "game/levels/LevelBuilder.h"
#include "game/levels/LevelManager.h"
#include "game/levels/PrefsKeys.h"
#include "game/player/PlayerMovement.h"
#include "game/scenes/StoryMapScene.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
namespace files = engine::files;
using game::LevelBuilder;

// Levels and controls read from a private assets folder, so a test can damage them.
class LevelFiles : public testing_support::TestWorld {
protected:
    // The base set-up comes first because dataDir() belongs to it. The real folder is remembered
    // for TearDown and as the source of fresh copies. The switch to the private folder comes last,
    // once the level, the controls and the texts are in it; from then on the game reads only what
    // a test can damage.
    void SetUp() override {
        TestWorld::SetUp();
        realAssets_ = files::AssetsDir();
        assets_ = dataDir() / "assets";
        fs::create_directories(assets_ / "levels");
        fs::create_directories(assets_ / "input");
        fs::copy(realAssets_ / "levels" / "level01.json", assets_ / "levels" / "level01.json");
        fs::copy(realAssets_ / "input" / "PlayerControls.json", assets_ / "input" / "PlayerControls.json");
        fs::copy(realAssets_ / "locale", assets_ / "locale", fs::copy_options::recursive);
        files::SetAssetsDir(assets_);
    }
    // The assets folder is set outside the fixture and outlives it, so without this a later test
    // would go on reading the damaged copy. It is put back before the base class clears up its own
    // world.
    void TearDown() override {
        files::SetAssetsDir(realAssets_);
        TestWorld::TearDown();
    }
    // Replaces the whole file and writes the bytes exactly as given: binary mode keeps line ends
    // and zero bytes, so byte positions in the messages stay right. The temporary stream closes at
    // the end of the statement, so the file is complete when the caller goes on.
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(assets_ / relative, std::ios::binary | std::ios::trunc) << text;
    }
    // The level manager exists only in a level that was built, so its absence is the sign of a
    // refusal.
    bool Started() { return engine::FindObjectOfType<game::LevelManager>() != nullptr; }

    fs::path realAssets_, assets_;
};

TEST_F(LevelFiles, DamagedNumbersAreErrorsNamingTheFieldAndTheLevelIsRefused) {
    struct Case {
        const char* text;
        const char* report;  // after "levels/level01.json: "
    };
    // Each report is matched as a part of the log, so it may stop before the message ends. List
    // positions count from zero: the second spawner, the one with the bad maxEnemies, is reported
    // as spawners[1], and nested fields carry their whole path, as in spawners[0].zones[0].width.
    const Case cases[] = {
        {R"({"levelDuration": 1e30})", "\"levelDuration\" is 1e+30, outside 1 ... 3600; using 60"},
        {R"({"levelDuration": "nan"})", "\"levelDuration\" is \"nan\", not a finite number"},
        {R"({"boundary": {"halfWidth": 1e30, "halfHeight": 7}})", "\"boundary.halfWidth\" is 1e+30, outside 1 ... 500"},
        {R"({"spawners": [{"template": "Mite"}, {"template": "Mite", "maxEnemies": 1e30}]})",
         "\"spawners[1].maxEnemies\" is 1e+30, outside 0 ... 1000; using 10"},
        {R"({"spawners": [{"template": "Mite", "maxEnemies": -4}]})", "\"spawners[0].maxEnemies\" is -4, outside 0 ... 1000"},
        {R"({"spawners": [{"template": "Mite", "spawnInterval": 0}]})", "\"spawners[0].spawnInterval\" is 0, outside"},
        {R"({"spawners": [{"kind": "zone", "zones": [{"x": 0, "width": -2}]}]})", "\"spawners[0].zones[0].width\" is -2"},
        {R"({"spawners": {"template": "Mite"}})", "\"spawners\" is an object, not a list; left out"},
        {R"({"hero": {"x": true}})", "\"hero.x\" is true, not a number"},
        {R"({"ground": 5})", "\"ground\" is 5, not a text"},
        {R"({"hint": {"lines": ["a", 3]}})", "\"hint.lines[1]\" is 3, not a text; left out"},
    };
    for (const Case& c : cases) {
        // Messages from the case before would otherwise satisfy this one.
        log().Clear();
        // One damaged field is enough to refuse the level, even where the message names a
        // substitute: a levelDuration of 1e30 is reported with "using 60", and Parse still yields
        // no level.
        EXPECT_FALSE(LevelBuilder::Parse(c.text, 1, "levels/level01.json")) << c.text;
        EXPECT_TRUE(log().ContainsSubstring(std::string("levels/level01.json: ") + c.report)) << c.text;
    }
    // The file itself: the level refuses to start and says why.
    Write("levels/level01.json", cases[0].text);
    // The cases above passed text straight to Parse. This part goes through the file and the scene
    // builder, where the refusal itself is logged.
    engine().Scenes().Register("Level1", [](engine::Engine& e) { LevelBuilder::BuildLevel(e, 1); });
    engine().Scenes().LoadSceneImmediately("Level1");
    StepFrames(1);
    EXPECT_FALSE(Started());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "Level1 cannot start: its description levels/level01.json is missing or damaged."));
}

TEST_F(LevelFiles, AMissingEmptyBinaryOrFolderDescriptionIsAnErrorAndNoLevel) {
    struct Case {
        const char* name;
        std::string text;  // empty name: no file at all; "/": a folder
        const char* why;
    };
    // The byte in a JSON error counts from 1. The truncated text is 19 bytes long, so the error
    // lies at byte 20, just past its end; the binary one fails on its first byte. That text needs
    // its explicit length of 4, because it begins with a zero byte and would otherwise become an
    // empty string. The 50000 brackets must end at the limit of 64 levels, and "[]" is valid JSON
    // of the wrong kind.
    const Case cases[] = {
        {"missing", "", "Level description levels/level01.json does not exist."},
        {"folder", "/", "Level description levels/level01.json is a folder, not a file."},
        {"empty", "", "Level description levels/level01.json is empty."},
        {"binary", std::string("\0\x89\xff{", 4), "Level description levels/level01.json is not valid JSON (byte 1)."},
        {"truncated", R"({"levelDuration": 6)", "Level description levels/level01.json is not valid JSON (byte 20)."},
        {"nested", std::string(50000, '['), "Level description levels/level01.json nests deeper than 64 levels."},
        {"list", "[]", "Level description levels/level01.json is not an object."},
    };
    engine().Scenes().Register("Level1", [](engine::Engine& e) { LevelBuilder::BuildLevel(e, 1); });
    for (const Case& c : cases) {
        log().Clear();
        // The case before may have left a file, a folder or nothing. remove_all copes with all
        // three, so each case starts from an empty place, and for "missing" that is already the
        // whole set-up.
        fs::remove_all(assets_ / "levels" / "level01.json");
        if (c.text == "/") fs::create_directory(assets_ / "levels" / "level01.json");
        else if (std::string(c.name) != "missing") Write("levels/level01.json", c.text);
        engine().Scenes().LoadSceneImmediately("Level1");
        StepFrames(1);
        EXPECT_FALSE(Started()) << c.name;
        // Two messages are expected: the exact cause, and then the refusal that follows from it.
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, c.why)) << c.name;
        EXPECT_TRUE(log().ContainsSubstring("Level1 cannot start")) << c.name;
    }
}

TEST_F(LevelFiles, ControlsThatGiveTheHeroNoWayToMoveRefuseTheLevel) {
    struct Case {
        const char* text;
        const char* why;
    };
    // The cases go down through the file: no "Move" map, a map without its "Input" action, an
    // action without bindings. The others put a wrong type on the way to it. In each the hero ends
    // up with no way to move, so the level must refuse, whatever the detailed report says.
    const Case cases[] = {
        {R"({"name": 5, "maps": []})", "input/PlayerControls.json: \"name\" is 5, not a text"},
        {R"({"maps": []})", "input/PlayerControls.json: \"maps\" has no \"Move\" map; the hero cannot move"},
        {R"({"maps": [{"name": "Move", "actions": [{"name": "Dash"}]}]})",
         "input/PlayerControls.json: the \"Move\" map has no \"Input\" action; the hero cannot move"},
        {R"({"maps": [{"name": "Move", "actions": [{"name": "Input", "type": "value", "bindings": []}]}]})",
         "input/PlayerControls.json: the \"Move/Input\" action has no usable binding; the hero cannot move"},
        {R"({"maps": [{"name": "Move", "actions": [{"name": "Input", "type": ["value"]}]}]})",
         "input/PlayerControls.json: \"maps[0].actions[0].type\" is a list, not a text"},
        {R"({"maps": [{"name": 7}]})", "input/PlayerControls.json: \"maps[0].name\" is 7, not a text"},
    };
    engine().Scenes().Register("Level1", [](engine::Engine& e) { LevelBuilder::BuildLevel(e, 1); });
    for (const Case& c : cases) {
        log().Clear();
        // Only the controls are damaged; the level description stays the shipped one, so a refusal
        // can come from the controls alone.
        Write("input/PlayerControls.json", c.text);
        engine().Scenes().LoadSceneImmediately("Level1");
        StepFrames(1);
        EXPECT_FALSE(Started()) << c.text;
        EXPECT_TRUE(log().ContainsSubstring(c.why)) << c.text;
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                                   "Level1 cannot start: the hero's controls input/PlayerControls.json give no way to move."))
            << c.text;
    }
    // The damaged file still lies at the target, and without overwrite_existing the copy would
    // fail on it. The same scene then starts, which shows that the refusals came from the controls
    // and not from the set-up.
    fs::copy(realAssets_ / "input" / "PlayerControls.json", assets_ / "input" / "PlayerControls.json",
             fs::copy_options::overwrite_existing);
    engine().Scenes().LoadSceneImmediately("Level1");
    StepFrames(1);
    EXPECT_TRUE(Started()) << "the shipped files start the level";
}

// An unlock key far beyond the last level (as a damaged or edited store may hold) opens the
// map at once, with every level open, rather than searching up to it.
TEST_F(LevelFiles, TheStoryMapTakesAnUnlockedLevelBeyondTheLastAsAllOpen) {
    // The largest int makes the difference visible: a search that went up level by level would
    // take some two billion steps and the test would hang.
    engine::Prefs::SetInt(game::keys::MaxUnlockedLevel, std::numeric_limits<int>::max());
    engine().Scenes().Register("StoryMap", game::scenes::BuildStoryMapScene);
    engine().Scenes().LoadSceneImmediately("StoryMap");
    StepFrames(3);
    std::vector<std::string> texts;
    // The line may stand in any text object of the map, so all of them are gathered and the test
    // does not depend on the layout.
    for (engine::ui::Text* t : engine().FindObjectsOfType<engine::ui::Text>()) texts.push_back(t->GetText());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Every level is open."), texts.end());
}

}  // namespace
