// The preference store: round trip, crash-safe saves and damaged stores.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Prefs;
namespace files = engine::files;

class PrefsTest : public testing_support::TestWorld {
protected:
    void WriteRaw(const char* name, const std::string& text) {
        std::ofstream(dataDir() / name, std::ios::binary) << text;
    }
};

TEST_F(PrefsTest, ValuesSurviveARestartWithTheirTypes) {
    Prefs::SetInt("Coins", 250);
    Prefs::SetFloat("MusicVolume", 1.0f);
    Prefs::SetString("Language", "ru");
    Prefs::SetInt("Gone", 1);
    Prefs::DeleteKey("Gone");
    ASSERT_TRUE(Prefs::Save());
    Restart();
    EXPECT_EQ(Prefs::GetInt("Coins"), 250);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("MusicVolume", -1), 1.0f) << "a whole float stays a float";
    EXPECT_EQ(Prefs::GetInt("MusicVolume", -7), -7) << "a float key is not an int";
    EXPECT_EQ(Prefs::GetString("Language"), "ru");
    EXPECT_FALSE(Prefs::HasKey("Gone"));
    EXPECT_EQ(Prefs::GetInt("Missing", 9), 9);
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("Coins"));
}

TEST_F(PrefsTest, AWriteThatFailsHalfWayLeavesThePreviousStore) {
    Prefs::SetInt("Coins", 100);
    ASSERT_TRUE(Prefs::Save());
    // Many saves, each cut short at a different byte, as a crash during Save would.
    for (long cut = 0; cut < 40; cut += 3) {
        Prefs::SetInt("Coins", 1000 + static_cast<int>(cut));
        files::InjectWriteFaultForTests(cut);
        EXPECT_FALSE(Prefs::Save());
        Restart();
        EXPECT_EQ(Prefs::GetInt("Coins"), 100) << "cut at byte " << cut;
    }
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "Could not write " + (dataDir() / "prefs.json").string() +
                                   ": the write failed; the previous file is kept"));
    EXPECT_FALSE(log().ContainsSubstring("unreadable")) << "no save ever left a store that fails to load";
}

TEST_F(PrefsTest, CorruptStoreIsKeptAsideAndTheLastGoodCopyLoads) {
    Prefs::SetInt("Coins", 321);
    ASSERT_TRUE(Prefs::Save());
    WriteRaw("prefs.json", "{\"Coins\": 99");  // truncated
    Restart();
    EXPECT_EQ(Prefs::GetInt("Coins"), 321);
    EXPECT_TRUE(files::Exists(dataDir() / "prefs.json.corrupt-1"));
    EXPECT_TRUE(log().ContainsSubstring("is unreadable; kept it as"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Started from the last good copy of the preference store"));
}

TEST_F(PrefsTest, CorruptStoreWithoutAGoodCopyStartsFromDefaults) {
    WriteRaw("prefs.json", "[1, 2, 3]");  // valid JSON, not a store
    Restart();
    EXPECT_FALSE(Prefs::HasKey("Coins"));
    EXPECT_TRUE(files::Exists(dataDir() / "prefs.json.corrupt-1"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "No good copy of the preference store exists; starting from defaults"));
    // The next save writes a fresh store and leaves the kept-aside file alone.
    Prefs::SetInt("Coins", 5);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_TRUE(files::Exists(dataDir() / "prefs.json.corrupt-1"));
    Restart();
    EXPECT_EQ(Prefs::GetInt("Coins"), 5);
}

}  // namespace
