#include "game/levels/SaveSystem.h"

#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/JsonReader.h"
#include "engine/platform/Prefs.h"
#include "game/core/LogFormat.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/levels/PrefsKeys.h"
#include "game/levels/SaveData.h"

namespace game {

using engine::Log;

std::filesystem::path SaveSystem::SavePath() { return engine::files::DataPath(kFileName); }

bool SaveSystem::HasSave() {
    // Anything in the file's place counts, so that loading reports a folder there and moves it
    // aside instead of every later save failing on it.
    std::error_code ec;
    return std::filesystem::exists(SavePath(), ec);
}

namespace {

// Ranges a save's values can hold. Far above what a run reaches, low enough that nothing
// derived from them (thresholds, rewards) leaves the int range.
constexpr int kMaxCharacterLevel = 100000;
constexpr int kMaxSkillPoints = 100000;
constexpr int kMaxDashLevel = 100;
constexpr float kMaxExperience = 1e7f;   // crystals
constexpr float kMaxDashSpeed = 1000;    // world units per second
constexpr float kMaxDashCooldown = 3600; // seconds
constexpr float kMaxRegen = 10000;       // health per second

bool ValidStore(const PlayerStatsSingleton* player) {
    if (player && player->maxHealth > 0) return true;
    Log::Warning("[SAVE SYSTEM] Player is not valid, save skipped.");
    return false;
}

void LogSaved(const SaveData& data) {
    Log::Info("[SAVE SYSTEM] Game saved to " + SaveSystem::SavePath().string() + " | HP: " +
              std::to_string(data.currentHealth) + ", Level: " + std::to_string(data.characterLevel) +
              ", EXP: " + FormatFloat(data.experienceProgress) + ", Skills: " + JoinNames(data.upgradedSkills));
}

// What a missing value means: the fresh run's (the store's fresh run values: level 1, no
// experience, full health; the rest as the store stands at creation).
SaveData FreshValues(const PlayerStatsSingleton& player) {
    SaveData fresh;
    fresh.characterLevel = 1;
    fresh.experienceProgress = 0;
    fresh.skillPoints = player.skillPoints;
    fresh.currentHealth = player.maxHealth;
    fresh.dashLevel = player.dashLevel;
    fresh.dashSpeed = player.dashSpeed;
    fresh.dashCooldown = player.dashCooldown;
    fresh.healthRegenPerSecond = player.healthRegenPerSecond;
    return fresh;
}

}  // namespace

bool SaveSystem::Save(const PlayerStatsSingleton* player) {
    if (!ValidStore(player)) return false;
    const SaveData data(*player);
    // The write reports its own error and keeps the previous file.
    if (!engine::files::WriteAllTextAtomically(SavePath(), engine::json::Pretty(data.ToJson()))) return false;
    LogSaved(data);
    return true;
}

bool SaveSystem::SaveTogetherWithPrefs(const PlayerStatsSingleton* player) {
    if (!ValidStore(player)) return engine::Prefs::Save();
    const SaveData data(*player);
    if (!engine::Prefs::SaveTogetherWith({{SavePath(), engine::json::Pretty(data.ToJson())}})) return false;
    LogSaved(data);
    return true;
}

std::optional<SaveData> SaveSystem::Read(std::string_view text, const SaveData& fresh, const std::string& file,
                                         bool& damaged) {
    engine::LoadReport report(file);
    std::string why;
    const std::optional<engine::OrderedJson> parsed = engine::json::ParseOrdered(text, &why);
    if (!parsed || !parsed->is_object()) {
        report.Reject("", parsed ? "is not an object of values" : why);
        damaged = true;
        return std::nullopt;
    }
    engine::JsonReader j(*parsed, report);
    for (const char* key : {"characterLevel", "experienceProgress", "skillPoints", "currentHealth", "dashLevel",
                            "dashSpeed", "dashCooldown", "healthRegenPerSecond"})
        if (!j.Has(key)) Log::Warning(file + ": \"" + key + "\" is missing; the fresh run's value is used");
    using engine::OutOfRange;
    SaveData d;
    d.characterLevel = j.Int("characterLevel", fresh.characterLevel, 1, kMaxCharacterLevel, OutOfRange::Clamp);
    // Counters out of range are clamped; a decimal out of range says nothing worth keeping.
    d.experienceProgress = j.Float("experienceProgress", fresh.experienceProgress, 0, kMaxExperience);
    d.skillPoints = j.Int("skillPoints", fresh.skillPoints, 0, kMaxSkillPoints, OutOfRange::Clamp);
    // Saves are written by a completed level, so the hero was alive: 0 or less is damage, and
    // the fresh run's health replaces it. Above the rebuilt maximum is clamped when applied.
    d.currentHealth = j.Int("currentHealth", fresh.currentHealth, 1, std::numeric_limits<int>::max());
    d.dashLevel = j.Int("dashLevel", fresh.dashLevel, 0, kMaxDashLevel, OutOfRange::Clamp);
    d.dashSpeed = j.Float("dashSpeed", fresh.dashSpeed, 0, kMaxDashSpeed);
    d.dashCooldown = j.Float("dashCooldown", fresh.dashCooldown, 0, kMaxDashCooldown);
    d.healthRegenPerSecond = j.Float("healthRegenPerSecond", fresh.healthRegenPerSecond, 0, kMaxRegen);
    if (const auto it = parsed->find("upgradedSkills"); it == parsed->end() || !it->is_null())
        d.upgradedSkills = j.Strings("upgradedSkills");
    damaged = !report.Clean();
    return d;
}

bool SaveSystem::Load(PlayerStatsSingleton& player) {
    if (engine::Prefs::GetInt(keys::ShouldResetStats) == 1) {
        Log::Warning("[SAVE SYSTEM] Load skipped due to pending stat reset.");
        return false;
    }
    const std::filesystem::path path = SavePath();
    // A folder in the file's place is not "no save": it is reported and moved aside below.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        Log::Warning("[SAVE SYSTEM] No save file found.");
        return false;
    }
    std::string why;
    const std::optional<std::string> text = engine::files::ReadAllText(path, &why);
    if (!text) engine::LoadReport(path.string()).Reject("", why);
    bool damaged = false;
    const std::optional<SaveData> data = text ? Read(*text, FreshValues(player), path.string(), damaged) : std::nullopt;
    if (!data) {
        Log::Error("[SAVE SYSTEM] Failed to parse save data!");
        if (auto aside = engine::files::MoveAside(path))
            Log::Warning("[SAVE SYSTEM] The unreadable save file was kept as " + aside->string());
        return false;
    }
    if (damaged) {
        // What loaded is saved over the file at the next completion: keep the file as it was.
        if (auto aside = engine::files::CopyAside(path))
            Log::Warning("[SAVE SYSTEM] The save file held values it could not use; kept it as " + aside->string());
    }
    data->ApplyTo(player);
    Log::Info("[LOADED DATA] HP: " + std::to_string(data->currentHealth) + ", Level: " +
              std::to_string(data->characterLevel) + ", EXP: " + FormatFloat(data->experienceProgress) +
              ", Skills: " + JoinNames(data->upgradedSkills));
    return true;
}

void SaveSystem::DeleteSave() {
    const std::filesystem::path path = SavePath();
    if (!engine::files::Exists(path)) return;
    engine::files::Delete(path);
    Log::Info("[SAVE SYSTEM] Save file deleted.");
}

}  // namespace game
