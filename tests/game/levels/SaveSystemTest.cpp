/*
 * Checks how a run survives being written to the save file and read back, with good, partial,
 * damaged and interrupted files. The usual path is to build a store, save it, call Relaunch() and
 * compare the store it returns with what was saved. Other tests write the file by hand first, so
 * that the load meets text of their choosing. Relaunch() clears the log but keeps the save file,
 * so a test that needs a fresh run afterwards must remove the file itself. After a relaunch the
 * tests work with the returned store, not the earlier one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/Prefs.h"
#include "game/levels/PrefsKeys.h"
#include "game/levels/SaveData.h"
#include "game/levels/SaveSystem.h"
#include "tests/game/core/RunCoreTestSupport.h"

namespace {

using game::PlayerStatsSingleton;
using game::SaveSystem;
using game::SkillId;
using runcore_test::Fingerprint;
using runcore_test::RunCoreWorld;

class SaveFile : public RunCoreWorld {
protected:
    // A missing file reads as empty text here, so tests that must tell the two apart call
    // HasSave() or read with a fallback of their own.
    std::string FileText() { return engine::files::ReadAllText(SaveSystem::SavePath()).value_or(""); }
    void WriteFile(const std::string& text) {
        ASSERT_TRUE(engine::files::WriteAllTextAtomically(SaveSystem::SavePath(), text));
    }
    // A store created at an app launch: it loads the save file if there is one.
    PlayerStatsSingleton* Relaunch() {
        // The log is cleared between the restart and the new store, so messages found afterwards
        // come from this load and not from the run before it.
        Restart();
        log().Clear();
        return MakeStore();
    }
};

TEST_F(SaveFile, HoldsTheNineKeysInOrderWithTheirTypes) {
    PlayerStatsSingleton* s = MakeStore();
    s->skillPoints = 1;
    Take(*s, SkillId::MaxHealth);
    Take(*s, SkillId::Dash);
    s->experienceProgress = 2.5f;
    ASSERT_TRUE(SaveSystem::Save(s));

    const std::string text = FileText();
    EXPECT_NE(text.find("\n    \"characterLevel\""), std::string::npos) << "pretty-printed";
    // The ordered parser keeps the keys as they stand in the file; an object that sorts its keys
    // would hide a change of order.
    const auto j = engine::json::ParseOrdered(text);
    ASSERT_TRUE(j && j->is_object());
    std::vector<std::string> keys;
    for (auto it = j->begin(); it != j->end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"characterLevel", "experienceProgress", "skillPoints", "currentHealth",
                                              "dashLevel", "dashSpeed", "dashCooldown", "healthRegenPerSecond",
                                              "upgradedSkills"}));
    for (const char* k : {"characterLevel", "skillPoints", "currentHealth", "dashLevel"})
        EXPECT_TRUE((*j)[k].is_number_integer()) << k;
    // These must be written as floats even when the value is whole, so a dash speed of 20 stands
    // in the file as 20.0.
    for (const char* k : {"experienceProgress", "dashSpeed", "dashCooldown", "healthRegenPerSecond"})
        EXPECT_TRUE((*j)[k].is_number_float()) << k;
    EXPECT_EQ((*j)["upgradedSkills"], engine::OrderedJson::array({"MaxHealthSkill", "DashSkill"}));
    // A fresh run has 100 health and MaxHealth adds 20.
    EXPECT_EQ((*j)["currentHealth"], 120);
    EXPECT_EQ((*j)["dashSpeed"], 20.0);
    EXPECT_EQ((*j)["experienceProgress"], 2.5);
    EXPECT_TRUE(log().ContainsSubstring("[SAVE SYSTEM] Game saved to "));
    EXPECT_TRUE(log().Contains("[SAVE DATA] HP 120, LVL 1, EXP 2.5, SP 0, Skills: MaxHealthSkill, DashSkill"));
}

TEST_F(SaveFile, SaveLoadSaveGivesTheSameFileAndTheSameRun) {
    {
        PlayerStatsSingleton* s = MakeStore();
        game::GameManager* m = MakeManager();
        StepFrames(2);
        // The four level-ups cost 4, 8, 12 and 16 crystals, 40 in all. One of the four points is
        // left after five skills are taken, so not each skill costs a point.
        m->CollectCrystal(4 + 8 + 12 + 16);  // level 5, four points
        Take(*s, SkillId::Dash);
        Take(*s, SkillId::HyperDash);
        Take(*s, SkillId::MintShield);
        Take(*s, SkillId::MaxHealth);
        Take(*s, SkillId::HPBoost);
        ASSERT_EQ(s->skillPoints, 1);
        // Well below the maximum of 140, so a load that refilled the health would be noticed.
        s->SetCurrentHealth(77);
        ASSERT_TRUE(SaveSystem::Save(s));
    }
    const std::string first = FileText();

    std::string loadedOnce;
    // Each launch loads what the one before it saved, so a bonus applied twice or a value lost in
    // rounding would show against the first file, if not at once then in a later pass.
    for (int launch = 0; launch < 3; ++launch) {
        PlayerStatsSingleton* s = Relaunch();
        EXPECT_TRUE(log().ContainsSubstring("[LOADED DATA] HP: 77, Level: 5"));
        EXPECT_EQ(s->characterLevel, 5);
        EXPECT_EQ(s->skillPoints, 1);
        EXPECT_EQ(s->CurrentHealth(), 77);
        EXPECT_EQ(s->maxHealth, 140);
        EXPECT_FLOAT_EQ(s->healthRegenPerSecond, 2);
        EXPECT_EQ(s->dashLevel, 1);
        for (SkillId id : {SkillId::Dash, SkillId::HyperDash, SkillId::MintShield, SkillId::MaxHealth, SkillId::HPBoost})
            EXPECT_TRUE(s->SkillById(id)->IsUpgraded()) << game::SkillClassName(id);
        // The first loaded run is the yardstick for the later launches; on launch 0 the next check
        // compares it with itself.
        if (launch == 0) loadedOnce = Fingerprint(*s);
        EXPECT_EQ(Fingerprint(*s), loadedOnce) << "launch " << launch;
        ASSERT_TRUE(SaveSystem::Save(s));
        EXPECT_EQ(FileText(), first) << "launch " << launch;
    }
}

TEST_F(SaveFile, LoadingTwiceIntoOneStoreChangesNothing) {
    PlayerStatsSingleton* s = MakeStore();
    s->skillPoints = 1;
    Take(*s, SkillId::MaxHealth);
    Take(*s, SkillId::Dodge);
    Take(*s, SkillId::Dash);
    ASSERT_TRUE(SaveSystem::Save(s));
    // Loading into a store that already has the skills must rebuild their bonuses from the base
    // values. MaxHealth gives 20 and Dodge 10 on top of 100, so adding them a second time would
    // give 160 instead of the 130 expected below.
    ASSERT_TRUE(SaveSystem::Load(*s));
    const std::string once = Fingerprint(*s);
    ASSERT_TRUE(SaveSystem::Load(*s));
    EXPECT_EQ(Fingerprint(*s), once);
    EXPECT_EQ(s->maxHealth, 130);
    EXPECT_FLOAT_EQ(s->dodge, 0.2f);
}

// A run saved, the game quit and started again: the loaded run is the run that was saved,
// whatever order its skills were taken in. Only the kills and the wave are not kept.
TEST_F(SaveFile, ALoadedRunEqualsTheSavedOneWhateverTheOrderTheSkillsWereTaken) {
    struct Case {
        const char* name;
        std::vector<SkillId> taken;
        // Both numbers are checked before the save. Comparing the loaded run with the saved one
        // alone would still pass if both were wrong in the same way.
        float damageMultiplier;
        int collectRadiusLevel;
    };
    const Case cases[] = {
        {"shots first", {SkillId::AttackSpeed, SkillId::DoubleShot, SkillId::Damage, SkillId::CriticalDamage}, 1.1f, 1},
        {"damage first", {SkillId::Damage, SkillId::CriticalDamage, SkillId::QuadroShot, SkillId::DoubleShot}, 0.86f, 1},
        {"mixed", {SkillId::QuadroShot, SkillId::Damage, SkillId::DoubleShot, SkillId::CollectRadius}, 0.76f, 2},
        {"collection and health",
         {SkillId::Gluton, SkillId::HPBoost, SkillId::CollectRadius, SkillId::Dodge, SkillId::MaxHealth},
         1,
         3},
        {"honey and movement",
         {SkillId::HoneyPot, SkillId::HoneyFlow, SkillId::Dash, SkillId::RunSpeed, SkillId::HyperDash, SkillId::Accelerate},
         1,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::RunState saved;
        {
            PlayerStatsSingleton* s = Relaunch();
            game::GameManager* m = MakeManager();
            StepFrames(2);
            // The first two level-ups take 4 and 8 crystals; the other 5 stay as progress toward
            // the 12 that level 4 needs, so a partly filled level is saved too.
            m->CollectCrystal(4 + 8 + 5);  // level 3, on the way to 4
            s->skillPoints += 2;           // for the skills that cost points
            for (SkillId id : c.taken) Take(*s, id);
            s->SetCurrentHealth(s->maxHealth - 7);
            EXPECT_FLOAT_EQ(s->damageMultiplier, c.damageMultiplier);
            EXPECT_EQ(s->collectRadiusLevel, c.collectRadiusLevel);
            ASSERT_TRUE(SaveSystem::Save(s));
            // Copied out as a value, so the comparison does not depend on the old store after the
            // relaunch. The two fields that the file does not keep are set to zero, which is what
            // the loaded run must hold.
            saved = s->Run();
            saved.enemiesDestroyed = 0;
            saved.currentWave = 0;
        }
        PlayerStatsSingleton* loaded = Relaunch();
        EXPECT_TRUE(loaded->Run() == saved) << Fingerprint(*loaded);
        // The base damage range of 5 to 7 is scaled and then rounded to the nearest whole number.
        // With 0.86 the products are 4.3 and 6.02, giving 4 and 6; with 0.76 they are 3.8 and
        // 5.32, giving 4 and 5.
        EXPECT_EQ(loaded->GetDamageValues(), std::make_pair(static_cast<int>(std::nearbyint(5 * c.damageMultiplier)),
                                                            static_cast<int>(std::nearbyint(7 * c.damageMultiplier))));
        // Without this the next case would load this case's run at its first Relaunch() and take
        // its skills on top of it.
        engine::files::Delete(SaveSystem::SavePath());
    }
}

struct PartialSaveCase {
    const char* name;
    const char* text;
    int level, points, health, dashLevel;
    float dashSpeed;
};

class PartialSave : public SaveFile, public ::testing::WithParamInterface<PartialSaveCase> {};

// The plain values are restored from their own keys and do not depend on the skill list: the first
// case comes back with dash level 1 and speed 20 although no skill is upgraded. Keys that are
// absent, such as skillPoints in the last case, take the value of a fresh run.
TEST_P(PartialSave, RestoresTheValuesWithNoSkills) {
    const PartialSaveCase& c = GetParam();
    WriteFile(c.text);
    PlayerStatsSingleton* s = Relaunch();
    EXPECT_EQ(s->characterLevel, c.level);
    EXPECT_EQ(s->skillPoints, c.points);
    EXPECT_EQ(s->CurrentHealth(), c.health);
    EXPECT_EQ(s->dashLevel, c.dashLevel);
    EXPECT_EQ(s->dashSpeed, c.dashSpeed);
    for (const auto& skill : s->GetAllSkills()) EXPECT_FALSE(skill->IsUpgraded());
}

// The case name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, PartialSave,
    ::testing::Values(
        PartialSaveCase{"EmptyList",
                        R"({"characterLevel": 4, "experienceProgress": 1.0, "skillPoints": 2, "currentHealth": 64,
                            "dashLevel": 1, "dashSpeed": 20.0, "dashCooldown": 5.0, "healthRegenPerSecond": 0.0,
                            "upgradedSkills": []})",
                        4, 2, 64, 1, 20},
        PartialSaveCase{"MissingList",
                        R"({"characterLevel": 3, "skillPoints": 1, "currentHealth": 90, "dashLevel": 0})", 3, 1, 90, 0, 0},
        PartialSaveCase{"UnknownSkillNamesAreIgnored",
                        R"({"characterLevel": 2, "currentHealth": 50, "upgradedSkills": ["LaserEyesSkill"]})", 2, 0, 50,
                        0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFile, SavedHealthAboveTheRebuiltMaximumIsClamped) {
    // The file holds no maximum health, so the load has to work it out from the skills: 100 plus
    // 20 for MaxHealthSkill. The saved 150 is then cut to that 120, not to the 100 of a fresh run.
    WriteFile(R"({"characterLevel": 3, "currentHealth": 150, "upgradedSkills": ["MaxHealthSkill"]})");
    PlayerStatsSingleton* s = Relaunch();
    EXPECT_EQ(s->maxHealth, 120);
    EXPECT_EQ(s->CurrentHealth(), 120);
}

class CorruptSave : public SaveFile, public ::testing::WithParamInterface<std::string> {};

// A file that cannot be read as a save must neither stop the launch nor be lost. It is moved, not
// copied, under a new name, which is why HasSave() is false afterwards and the next save can take
// the usual path without touching the bad file.
TEST_P(CorruptSave, StartsAFreshRunAndKeepsTheBadFileAside) {
    const std::string bad = GetParam();
    WriteFile(bad);
    PlayerStatsSingleton* s = Relaunch();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "[SAVE SYSTEM] Failed to parse save data!"));
    EXPECT_EQ(s->characterLevel, 1);
    EXPECT_EQ(s->CurrentHealth(), 100);
    EXPECT_EQ(s->experienceProgress, 0);
    for (const auto& skill : s->GetAllSkills()) EXPECT_FALSE(skill->IsUpgraded());

    const auto aside = SaveSystem::SavePath().string() + ".corrupt-1";
    EXPECT_EQ(engine::files::ReadAllText(aside).value_or("<missing>"), bad);
    EXPECT_FALSE(SaveSystem::HasSave());

    s->characterLevel = 2;
    ASSERT_TRUE(SaveSystem::Save(s));
    EXPECT_EQ(engine::files::ReadAllText(aside).value_or("<missing>"), bad);
    EXPECT_EQ(Relaunch()->characterLevel, 2);
}

// The inputs include text cut off in the middle, a valid document that is a list instead of an
// object, and 50000 nested brackets, which must end in a parse error rather than exhaust the call
// stack. The strings do not work as test names, so the cases are named by index.
INSTANTIATE_TEST_SUITE_P(Files, CorruptSave,
                         ::testing::Values(std::string(), "{", R"({"characterLevel": 5, "experienceProgress": 0.0, "skillPo)",
                                           "[1, 2, 3]", "\x89PNG\r\n\x1a\n\xff\xfe",
                                           "{\"characterLevel\": " + std::string(50000, '[')),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// A save that is an object but holds values the game cannot use: each field is checked on its
// own. A missing key takes the fresh run's value, a value out of range is clamped, a value of
// the wrong type or not finite takes the fresh run's value; each is reported naming the file
// and the field, the rest loads, and the file is kept as it was before a save replaces it.
struct DamagedFieldCase {
    const char* name;
    const char* text;
    // The values expected after the load. Out-of-range counts move to the nearest limit, so -5
    // skill points become 0 and a level of 2147483647 becomes 100000. Health and dash speed fall
    // back to the fresh run's value instead: -9 health gives 100, and a speed of 1e39 gives 0
    // rather than the upper limit of 1000.
    int level, points, health, dashLevel;
    float dashSpeed, regen;
    std::vector<std::string> skills;
    std::vector<std::string> reports;  // each: a part of one warning after the file's name
    bool keptAside = true;             // false: nothing in the file is lost by saving over it
};

class DamagedFields : public SaveFile, public ::testing::WithParamInterface<DamagedFieldCase> {};

TEST_P(DamagedFields, LoadTheRestAndReportEachField) {
    const DamagedFieldCase& c = GetParam();
    WriteFile(c.text);
    PlayerStatsSingleton* s = Relaunch();
    EXPECT_EQ(s->characterLevel, c.level);
    EXPECT_EQ(s->skillPoints, c.points);
    EXPECT_EQ(s->CurrentHealth(), c.health);
    EXPECT_EQ(s->dashLevel, c.dashLevel);
    EXPECT_EQ(s->dashSpeed, c.dashSpeed);
    EXPECT_EQ(s->healthRegenPerSecond, c.regen);
    std::vector<std::string> skills;
    // Collected in the order of GetAllSkills(), not in the order of the file, so a case that
    // expects several skills must list them in that order.
    for (const auto& skill : s->GetAllSkills())
        if (skill->IsUpgraded()) skills.emplace_back(skill->ClassName());
    EXPECT_EQ(skills, c.skills);
    const std::string file = SaveSystem::SavePath().string();
    // A report starts inside the quotes around the field's name, which are opened here. The
    // expected text therefore begins with the save path, a colon and the quoted field, and the
    // rest of the warning may follow.
    for (const std::string& r : c.reports)
        EXPECT_TRUE(log().ContainsSubstring(file + ": \"" + r)) << r;
    // Bad fields alone do not make the file unreadable; that error is kept for text that does not
    // parse or is not an object.
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, "[SAVE SYSTEM] Failed to parse save data!"));

    // The damaged file is kept before anything overwrites it; what loaded saves and reads back whole.
    const auto aside = file + ".corrupt-1";
    const std::string kept = c.keptAside ? c.text : "<missing>";
    EXPECT_EQ(engine::files::ReadAllText(aside).value_or("<missing>"), kept);
    ASSERT_TRUE(SaveSystem::Save(s));
    // The second launch reads what was just written from the repaired values. It must raise no
    // warning about the file, and the copy set aside must still hold the first damaged text.
    PlayerStatsSingleton* again = Relaunch();
    EXPECT_FALSE(log().ContainsSubstring(file + ": ")) << "the saved file is clean";
    EXPECT_EQ(again->characterLevel, c.level);
    EXPECT_EQ(again->dashSpeed, c.dashSpeed);
    EXPECT_EQ(engine::files::ReadAllText(aside).value_or("<missing>"), kept);
}

// Some odd values are accepted. In WrongTypes the text "2" counts as 2 skill points and 64.0 as 64
// health, while true is not taken as a number. In CountersAtTheIntLimit the health is within its
// own range, but the rebuilt maximum then cuts it to 100. NonFiniteText has no skill list and
// still loads its other fields. The empty object has nothing to lose, so it is not set aside.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedFields,
    ::testing::Values(
        DamagedFieldCase{"HugeDashSpeed",
                         R"({"characterLevel": 4, "experienceProgress": 0.0, "skillPoints": 2, "currentHealth": 64,
                             "dashLevel": 1, "dashSpeed": 1e39, "dashCooldown": 5.0, "healthRegenPerSecond": 1e39,
                             "upgradedSkills": []})",
                         4, 2, 64, 1, 0, 0, {},
                         {"dashSpeed\" is 1e+39, outside 0 ... 1000; using 0",
                          "healthRegenPerSecond\" is 1e+39, outside"}},
        DamagedFieldCase{"NonFiniteText",
                         R"({"characterLevel": 4, "experienceProgress": 0.0, "skillPoints": 2, "currentHealth": 64,
                             "dashLevel": 1, "dashSpeed": "nan", "dashCooldown": "inf", "healthRegenPerSecond": 2})",
                         4, 2, 64, 1, 0, 2, {},
                         {"dashSpeed\" is \"nan\", not a finite number; using 0", "dashCooldown\" is \"inf\""}},
        DamagedFieldCase{"Empty", "{}", 1, 0, 100, 0, 0, 0, {},
                         {"characterLevel\" is missing; the fresh run's value is used",
                          "currentHealth\" is missing"},
                         false},
        DamagedFieldCase{"NegativeCounts",
                         R"({"characterLevel": -3, "experienceProgress": -1.0, "skillPoints": -5, "currentHealth": -9,
                             "dashLevel": -1, "dashSpeed": 20.0, "dashCooldown": 5.0, "healthRegenPerSecond": 0.0})",
                         1, 0, 100, 0, 20, 0, {},
                         {"skillPoints\" is -5, outside 0 ... 100000; clamped to 0", "dashLevel\" is -1, outside",
                          "currentHealth\" is -9, outside 1 ... 2147483647; using 100",
                          "characterLevel\" is -3, outside 1 ... 100000; clamped to 1"}},
        DamagedFieldCase{"CountersAtTheIntLimit",
                         R"({"characterLevel": 2147483647, "experienceProgress": 0.0, "skillPoints": 2147483647,
                             "currentHealth": 2147483647, "dashLevel": 0, "dashSpeed": 0.0, "dashCooldown": 0.0,
                             "healthRegenPerSecond": 0.0})",
                         100000, 100000, 100, 0, 0, 0, {},
                         {"characterLevel\" is 2147483647, outside 1 ... 100000; clamped to 100000"}},
        DamagedFieldCase{"WrongTypes",
                         R"({"characterLevel": "five", "experienceProgress": 0.0, "skillPoints": "2", "currentHealth": 64.0,
                             "dashLevel": true, "dashSpeed": 20.0, "dashCooldown": 5.0, "healthRegenPerSecond": 0.0,
                             "upgradedSkills": "DashSkill"})",
                         1, 2, 64, 0, 20, 0, {},
                         {"characterLevel\" is \"five\", not a number; using 1", "dashLevel\" is true, not a number",
                          "upgradedSkills\" is \"DashSkill\", not a list; left out"}},
        DamagedFieldCase{"ASkillNameThatIsNoText",
                         R"({"characterLevel": 5, "experienceProgress": 0.0, "skillPoints": 1, "currentHealth": 90,
                             "dashLevel": 0, "dashSpeed": 0.0, "dashCooldown": 0.0, "healthRegenPerSecond": 0.0,
                             "upgradedSkills": [7, "MaxHealthSkill"]})",
                         5, 1, 90, 0, 0, 0, {"MaxHealthSkill"}, {"upgradedSkills[0]\" is 7, not a text; left out"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A level's completion writes the preference store (and its copy) and the save file as one
// change. Stopped as a crash would stop it, in the middle of each step of its write sequence,
// the next launch finds the old run in both files or the new run in both.
TEST_F(SaveFile, ACompletionStoppedAtAnyStepLeavesBothFilesOldOrBothNew) {
    using engine::Prefs;
    namespace keys = game::keys;
    PlayerStatsSingleton* s = MakeStore();
    // Puts the old run into both files: 100 coins, level 2 not completed, character level 2. It
    // captures by reference because s is replaced after each relaunch and the current store has to
    // be the one saved.
    auto commitOld = [&] {
        Prefs::SetInt(keys::Coins, 100);
        Prefs::DeleteKey(keys::LevelCompleted(2));
        s->characterLevel = 2;
        ASSERT_TRUE(SaveSystem::SaveTogetherWithPrefs(s));
    };
    commitOld();
    const int steps = 5;  // the journal, prefs.json, prefs.json.bak, savegame.json, the journal's removal
    // Runs one pass beyond the last step, so the final pass is a write that nothing stops.
    for (int stop = 0; stop <= steps; ++stop) {
        Prefs::SetInt(keys::Coins, 250);
        Prefs::SetInt(keys::LevelCompleted(2), 1);
        s->characterLevel = 3;
        if (stop < steps) engine::files::StopNextGroupWriteForTests(stop);
        // The call reports success only when the whole sequence ran. For stops 1 to 4 it returns
        // false although the next launch will find the new run, so false does not mean that the
        // old run is still in force.
        EXPECT_EQ(SaveSystem::SaveTogetherWithPrefs(s), stop == steps);

        s = Relaunch();
        const bool newCoins = Prefs::GetInt(keys::Coins) == 250;
        const bool newKeys = Prefs::GetInt(keys::LevelCompleted(2)) == 1;
        const bool newSave = s->characterLevel == 3;
        EXPECT_EQ(newCoins, newSave) << "stopped in step " << stop;
        EXPECT_EQ(newKeys, newSave) << "stopped in step " << stop;
        // Stopped at step 0, no journal exists and the old run stands. From step 1 on, the journal
        // is in place and the next launch finishes the writes from it, even if neither file had
        // been touched yet.
        EXPECT_EQ(newSave, stop >= 1) << "decided once the journal is down; stopped in step " << stop;
        EXPECT_FALSE(engine::files::Exists(engine::files::DataPath(engine::files::kJournalName)));
        // A second launch changes nothing more.
        s = Relaunch();
        EXPECT_EQ(s->characterLevel == 3, newSave);
        EXPECT_EQ(Prefs::GetInt(keys::Coins) == 250, newCoins);
        // Goes back to the old run, since otherwise the next pass would start from the new values
        // and could not tell old from new.
        commitOld();
    }
}

TEST_F(SaveFile, AFolderInPlaceOfTheSaveIsMovedAsideAndTheRunStartsFresh) {
    // A folder at this path cannot be read as a file and would also block later saves, so the save
    // further down succeeds only if the folder has been moved away.
    std::filesystem::create_directory(SaveSystem::SavePath());
    PlayerStatsSingleton* s = Relaunch();
    EXPECT_TRUE(log().ContainsSubstring(SaveSystem::SavePath().string() + ": is a folder, not a file"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "[SAVE SYSTEM] Failed to parse save data!"));
    EXPECT_EQ(s->characterLevel, 1);
    s->characterLevel = 3;
    ASSERT_TRUE(SaveSystem::Save(s));
    EXPECT_EQ(Relaunch()->characterLevel, 3);
}

TEST_F(SaveFile, LoadIsSkippedWhileAResetIsPendingAndWithoutAFile) {
    PlayerStatsSingleton* s = MakeStore();
    log().Clear();
    EXPECT_FALSE(SaveSystem::Load(*s));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "[SAVE SYSTEM] No save file found."));
    ASSERT_TRUE(SaveSystem::Save(s));
    // Set after a successful save, so that this time a file exists and the refusal can only come
    // from the pending reset.
    engine::Prefs::SetInt(game::keys::ShouldResetStats, 1);
    EXPECT_FALSE(SaveSystem::Load(*s));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "[SAVE SYSTEM] Load skipped due to pending stat reset."));
    SaveSystem::DeleteSave();
    EXPECT_FALSE(SaveSystem::HasSave());
    EXPECT_TRUE(log().Contains("[SAVE SYSTEM] Save file deleted."));
}

TEST_F(SaveFile, AnInvalidStoreIsNotSavedAndAFailedWriteIsNotReportedAsSaved) {
    EXPECT_FALSE(SaveSystem::Save(nullptr));
    PlayerStatsSingleton* s = MakeStore();
    s->maxHealth = 0;
    EXPECT_FALSE(SaveSystem::Save(s));
    // One message for the null store and one for the store whose maximum health is zero; neither
    // call may create a file.
    EXPECT_EQ(log().Count("[SAVE SYSTEM] Player is not valid, save skipped."), 2);
    EXPECT_FALSE(SaveSystem::HasSave());

    s->maxHealth = 100;
    ASSERT_TRUE(SaveSystem::Save(s));
    const std::string good = FileText();
    // Makes the new content differ from the good file, so that an unchanged file proves the failed
    // write left the old save whole. The log is cleared next because the good save has already
    // reported success.
    s->characterLevel = 9;
    log().Clear();
    engine::files::InjectWriteFaultForTests(10);
    EXPECT_FALSE(SaveSystem::Save(s));
    EXPECT_FALSE(log().ContainsSubstring("[SAVE SYSTEM] Game saved to "));
    EXPECT_EQ(FileText(), good);
}

}  // namespace
