#include "game/levels/SaveSystem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/Prefs.h"
#include "game/core/LogFormat.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/levels/PrefsKeys.h"
#include "game/levels/SaveData.h"

namespace game {

using engine::Log;

std::filesystem::path SaveSystem::SavePath() { return engine::files::DataPath(kFileName); }

bool SaveSystem::HasSave() { return engine::files::Exists(SavePath()); }

bool SaveSystem::Save(const PlayerStatsSingleton* player) {
    if (!player || player->maxHealth <= 0) {
        Log::Warning("[SAVE SYSTEM] Player is not valid, save skipped.");
        return false;
    }
    const SaveData data(*player);
    const std::filesystem::path path = SavePath();
    // The write reports its own error and keeps the previous file.
    if (!engine::files::WriteAllTextAtomically(path, engine::json::Pretty(data.ToJson()))) return false;
    Log::Info("[SAVE SYSTEM] Game saved to " + path.string() + " | HP: " + std::to_string(data.currentHealth) +
              ", Level: " + std::to_string(data.characterLevel) + ", EXP: " + FormatFloat(data.experienceProgress) +
              ", Skills: " + JoinNames(data.upgradedSkills));
    return true;
}

bool SaveSystem::Load(PlayerStatsSingleton& player) {
    if (engine::Prefs::GetInt(keys::ShouldResetStats) == 1) {
        Log::Warning("[SAVE SYSTEM] Load skipped due to pending stat reset.");
        return false;
    }
    const std::filesystem::path path = SavePath();
    if (!engine::files::Exists(path)) {
        Log::Warning("[SAVE SYSTEM] No save file found.");
        return false;
    }
    const std::optional<std::string> text = engine::files::ReadAllText(path);
    const std::optional<SaveData> data = text ? SaveData::FromJson(*text) : std::nullopt;
    if (!data) {
        Log::Error("[SAVE SYSTEM] Failed to parse save data!");
        if (auto aside = engine::files::MoveAside(path))
            Log::Warning("[SAVE SYSTEM] The unreadable save file was kept as " + aside->string());
        return false;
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
