// The preference store: round trip, crash-safe saves and damaged stores.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Prefs;
namespace files = engine::files;

// Runs each test in a TestWorld, whose dataDir() holds the store's files, whose Restart() makes
// the store load again from them, and whose log() shows what was reported.
class PrefsTest : public testing_support::TestWorld {
protected:
    // Puts bytes on disk without going through Prefs, so a test can plant a store that Save would
    // not write. Binary mode keeps line ends as given, and the temporary stream closes at the end
    // of the statement, so the file is complete before Restart reads it.
    void WriteRaw(const char* name, const std::string& text) {
        std::ofstream(dataDir() / name, std::ios::binary) << text;
    }
};

TEST_F(PrefsTest, ValuesSurviveARestartWithTheirTypes) {
    Prefs::SetInt("Coins", 250);
    // A whole number on purpose: written to JSON as a plain 1 it would come back as an integer.
    Prefs::SetFloat("MusicVolume", 1.0f);
    Prefs::SetString("Language", "ru");
    Prefs::SetInt("Gone", 1);
    Prefs::DeleteKey("Gone");
    ASSERT_TRUE(Prefs::Save());
    Restart();
    // The defaults passed below differ from the stored values, so a key that was lost or refused
    // cannot pass for one that was read.
    EXPECT_EQ(Prefs::GetInt("Coins"), 250);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("MusicVolume", -1), 1.0f) << "a whole float stays a float";
    EXPECT_EQ(Prefs::GetInt("MusicVolume", -7), 1) << "a whole float means that whole number";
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
        // Each round tries a different value, 1000 to 1039, so a torn save that got through would
        // show up as something other than 100.
        Prefs::SetInt("Coins", 1000 + static_cast<int>(cut));
        // The fault is armed again before each save, because every round needs a failure of its
        // own.
        files::InjectWriteFaultForTests(cut);
        EXPECT_FALSE(Prefs::Save());
        // Restarting drops the unsaved value from memory, so the next read shows what is really on
        // disk.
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
    // This single save must already leave a good copy holding 321, since the main file is damaged
    // right after it.
    ASSERT_TRUE(Prefs::Save());
    // The damaged text carries 99 rather than 321, so the value read later tells which file it
    // came from.
    WriteRaw("prefs.json", "{\"Coins\": 99");  // truncated
    Restart();
    EXPECT_EQ(Prefs::GetInt("Coins"), 321);
    EXPECT_TRUE(files::Exists(dataDir() / "prefs.json.corrupt-1"));
    EXPECT_TRUE(log().ContainsSubstring("is unreadable; kept it as"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Started from the last good copy of the preference store"));
}

TEST_F(PrefsTest, CorruptStoreWithoutAGoodCopyStartsFromDefaults) {
    // Parsing alone is not enough to accept a store: the top level has to be an object of keys.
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

// The text is a std::string because one case holds zero bytes and another is built at run time; a
// plain C string would end at the first zero.
struct DamagedStoreCase {
    const char* name;
    std::string text;
};

// Joins the fixture to gtest's parameter interface, so the test body below runs once for each row
// of the table, with GetParam() giving the row.
class DamagedStore : public PrefsTest, public ::testing::WithParamInterface<DamagedStoreCase> {};

// A store that is not the store's format at all is kept aside whole, and the last good copy
// is what the game starts from.
TEST_P(DamagedStore, IsKeptAsideAndTheLastGoodCopyLoads) {
    Prefs::SetInt("Coins", 321);
    ASSERT_TRUE(Prefs::Save());
    const std::string bad = GetParam().text;
    WriteRaw("prefs.json", bad);
    Restart();
    EXPECT_EQ(Prefs::GetInt("Coins"), 321);
    EXPECT_EQ(files::ReadAllText(dataDir() / "prefs.json.corrupt-1").value_or("<missing>"), bad);
    EXPECT_TRUE(log().ContainsSubstring("The preference store " + (dataDir() / "prefs.json").string() +
                                        " is unreadable; kept it as"));
    // Nothing has been set since the recovery, so this checks that the recovered values themselves
    // survive a save and another start.
    ASSERT_TRUE(Prefs::Save());
    Restart();
    EXPECT_EQ(Prefs::GetInt("Coins"), 321);
}

// The Binary row passes its length, 12, because the literal contains zero bytes. DeeplyNested
// opens 50000 brackets, which would exhaust the stack of a parser that recursed without a limit.
// NestedValue is valid JSON, but a store does not hold objects as values. The lambda names each
// test after its row, so names must be unique and alphanumeric, as gtest requires.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedStore,
    ::testing::Values(DamagedStoreCase{"Truncated", "{\"Coins\": 99, \"Mus"},
                      DamagedStoreCase{"Empty", ""},
                      DamagedStoreCase{"Binary", std::string("\x89PNG\r\n\x1a\n\0\0\xff\xfe", 12)},
                      DamagedStoreCase{"DeeplyNested", "{\"Coins\": " + std::string(50000, '[') + std::string(50000, ']') + "}"},
                      DamagedStoreCase{"NestedValue", R"({"Coins": 5, "Skins": {"Red": 1}})"},
                      DamagedStoreCase{"NotAnObject", "[1, 2, 3]"},
                      DamagedStoreCase{"BareNumber", "42"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsTest, AFolderInPlaceOfTheStoreIsMovedAsideAndTheStoreStillSaves) {
    std::filesystem::create_directory(dataDir() / "prefs.json");
    Restart();
    EXPECT_TRUE(log().ContainsSubstring("is a folder, not a file"));
    EXPECT_TRUE(std::filesystem::is_directory(dataDir() / "prefs.json.corrupt-1"));
    Prefs::SetInt("Coins", 7);
    // The save can create an ordinary file here only because the folder no longer holds the name.
    ASSERT_TRUE(Prefs::Save());
    Restart();
    EXPECT_EQ(Prefs::GetInt("Coins"), 7);
}

// Values of the wrong type: those that mean an in-range number read as it; the others read
// as the default, are reported naming the file and the key, and the file is kept as it was
// before the next save overwrites it. The other keys are kept.
TEST_F(PrefsTest, WrongTypedValuesReadAsTheNumberTheyMeanOrAreReportedAndKept) {
    // D is 2^32 - 1, which a plain cast to a 32-bit int would turn into -1. The line break inside
    // the literal is part of the text, and the kept file must match it byte for byte.
    const std::string text = R"({"A": 150.0, "B": "500", "C": 1e300, "D": 4294967295, "E": true, "F": 7,
                                 "G": "0.5", "H": null, "I": 12})";
    WriteRaw("prefs.json", text);
    Restart();
    EXPECT_EQ(Prefs::GetInt("A"), 150);
    EXPECT_EQ(Prefs::GetInt("B"), 500);
    EXPECT_EQ(Prefs::GetInt("C", -1), -1);
    EXPECT_EQ(Prefs::GetInt("D", -1), -1) << "no wrap to -1 by accident: the default";
    EXPECT_EQ(Prefs::GetInt("E", -1), -1);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("F"), 7.0f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("G"), 0.5f);
    // The largest float is about 3.4e38, so the value is out of range for this getter as well as
    // for GetInt.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("C", -1), -1) << "1e300 is no float either";
    // Conversion goes one way only: a string can be read as a number, but a number or null asked
    // for as a string gives the default.
    EXPECT_EQ(Prefs::GetString("I", "x"), "x");
    EXPECT_EQ(Prefs::GetString("H", "x"), "x");
    const std::string file = (dataDir() / "prefs.json").string();
    EXPECT_TRUE(log().ContainsSubstring(file + ": \"C\" is 1e+300, outside -2147483648 ... 2147483647; read as the default"));
    EXPECT_TRUE(log().ContainsSubstring(file + ": \"D\" is 4294967295, outside"));
    EXPECT_TRUE(log().ContainsSubstring(file + ": \"E\" is true, not a number"));
    EXPECT_EQ(log().Count(file + ": \"E\" is true, not a number; read as the default"), 1) << "once per key";
    // A second read of the same bad key must not add to the log, or a game reading it every frame
    // would flood it.
    Prefs::GetInt("E", -1);
    EXPECT_EQ(log().Count(file + ": \"E\" is true, not a number; read as the default"), 1);
    EXPECT_FALSE(files::Exists(dataDir() / "prefs.json.corrupt-1")) << "nothing is moved while the file is only read";

    // The first save after the load is the moment when the original text would be lost, so that is
    // when it is set aside.
    Prefs::SetInt("A", 151);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(files::ReadAllText(dataDir() / "prefs.json.corrupt-1").value_or("<missing>"), text);
    Restart();
    EXPECT_EQ(Prefs::GetInt("A"), 151);
    EXPECT_EQ(Prefs::GetInt("B"), 500) << "the other keys are kept";
    EXPECT_EQ(Prefs::GetInt("I"), 12);
}

TEST_F(PrefsTest, AMissingStoreWithADamagedCopyIsReportedAndTheCopyKeptAside) {
    // Only the copy exists here, with no main file, so the loader has to try the copy and then
    // report it.
    WriteRaw("prefs.json.bak", "{\"Coins\": 1");
    Restart();
    EXPECT_FALSE(Prefs::HasKey("Coins"));
    EXPECT_TRUE(log().ContainsSubstring("The last good copy of the preference store " +
                                        (dataDir() / "prefs.json.bak").string() + " is unreadable too; kept it as"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "No good copy of the preference store exists; starting from defaults"));
    Prefs::SetInt("Coins", 2);
    ASSERT_TRUE(Prefs::Save());
    // The damaged copy gets a kept-aside name of its own, built on the .bak name, and the save
    // that follows must not touch it.
    EXPECT_EQ(files::ReadAllText(dataDir() / "prefs.json.bak.corrupt-1").value_or("<missing>"), "{\"Coins\": 1");
}

TEST_F(PrefsTest, AStoreOfAHundredThousandKeysLoadsWholeAndInOrder) {
    std::string text = "{";
    // Builds {"K0": 0,"K1": 1 and so on; only the first key goes without a leading comma.
    for (int i = 0; i < 100000; ++i) text += (i ? ",\"K" : "\"K") + std::to_string(i) + "\": " + std::to_string(i);
    WriteRaw("prefs.json", text + ", \"K5\": -5}");  // a repeated key: the last one wins
    Restart();
    EXPECT_EQ(Prefs::GetInt("K99999"), 99999);
    EXPECT_EQ(Prefs::GetInt("K5"), -5);
    // Removing the very first key shows that a deletion leaves the order of the remaining keys
    // alone.
    Prefs::DeleteKey("K0");
    ASSERT_TRUE(Prefs::Save());
    const std::string saved = files::ReadAllText(dataDir() / "prefs.json").value_or("");
    // Calling rfind with position 0 tests whether the text starts with the pattern, without
    // searching the rest. The failure message is cut to 60 characters because the file runs to
    // about a hundred thousand lines.
    EXPECT_EQ(saved.rfind("{\n    \"K1\": 1,\n    \"K2\": 2,", 0), 0u) << saved.substr(0, 60);
}

TEST_F(PrefsTest, ANonFiniteValueIsRefusedSoTheStoreStaysReadable) {
    Prefs::SetFloat("MusicVolume", 0.5f);
    // JSON has no way to write NaN or infinity, so storing one would make a file that cannot be
    // parsed. A refused value leaves the earlier 0.5 in place.
    Prefs::SetFloat("MusicVolume", std::numeric_limits<float>::quiet_NaN());
    Prefs::SetFloat("SFXVolume", std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(Prefs::GetFloat("MusicVolume"), 0.5f);
    EXPECT_FALSE(Prefs::HasKey("SFXVolume"));
    EXPECT_TRUE(log().ContainsSubstring("refused a value for \"SFXVolume\" that is not a finite number"));
}

// Reads stop at a size no game file comes near, so a device or a runaway file cannot fill
// the memory; a folder is named as one.
TEST_F(PrefsTest, ReadingAFolderOrAnEndlessFileStopsWithTheReason) {
    std::string why;
    EXPECT_FALSE(files::ReadAllText(dataDir(), &why));
    EXPECT_EQ(why, "is a folder, not a file");
    // The device never ends and reports no useful size, so the limit has to be applied while
    // reading and not from the file's size.
    EXPECT_FALSE(files::ReadAllText("/dev/zero", &why));
    EXPECT_EQ(why, "is larger than " + std::to_string(files::kMaxReadBytes) + " bytes");
    EXPECT_FALSE(files::ReadAllText(dataDir() / "none", &why));
    EXPECT_EQ(why, "does not exist");
    WriteRaw("small", "12345");
    // The limit is inclusive: five bytes pass with a limit of 5 and are refused with a limit of 4,
    // never cut down to fit.
    EXPECT_EQ(files::ReadAllText(dataDir() / "small", &why, 5).value_or(""), "12345");
    EXPECT_FALSE(files::ReadAllText(dataDir() / "small", &why, 4));
}

}  // namespace
