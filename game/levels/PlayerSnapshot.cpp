/*
 * Logs a level-start snapshot and later writes it back into the stats store. RestoreSnapshot edits
 * a copy: it keeps the wave being played, limits the health and logs which skills will change.
 * Only then does it hand the run to the store, restore the character level and have the crystal
 * slider refreshed.
 */
#include "game/levels/PlayerSnapshot.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/core/GameManager.h"
#include "game/core/LogFormat.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/core/RunState.h"
#include "game/skills/Skill.h"

namespace game {

using engine::Log;

namespace {

std::vector<std::string> UpgradedSkillNames(const RunState& run) {
    std::vector<std::string> names;
    // The flags and the class names share one index, so both tables must keep the same skill
    // order.
    for (std::size_t i = 0; i < kSkillCount; ++i)
        if (run.skillFlags[i].upgraded) names.emplace_back(kSkillClassNames[i]);
    return names;
}

}  // namespace

void LogSnapshotTaken(const RunState& snapshot) {
    const std::vector<std::string> names = UpgradedSkillNames(snapshot);
    if (names.empty()) {
        Log::Warning("[SNAPSHOT SAVE] No skills taken yet; the snapshot holds HP " + std::to_string(snapshot.currentHealth) +
                     "/" + std::to_string(snapshot.maxHealth) + ", LVL " + std::to_string(snapshot.characterLevel));
        return;
    }
    Log::Info("[SNAPSHOT SAVE] HP: " + std::to_string(snapshot.currentHealth) + "/" + std::to_string(snapshot.maxHealth) +
              ", SP: " + std::to_string(snapshot.skillPoints) + ", LVL: " + std::to_string(snapshot.characterLevel) +
              ", EXP: " + FormatFloat(snapshot.experienceProgress) + ", Skills: " + JoinNames(names));
}

void RestoreSnapshot(PlayerStatsSingleton& player, const RunState& snapshot) {
    RunState run = snapshot;
    // The level being played stays the one being played (the snapshot may predate the wave
    // being written at level start).
    run.currentWave = player.currentWave;
    // Health is held between 0 and the snapshot's own maximum: 120 of 100 becomes 100, and -5
    // becomes 0. The inner max keeps the upper bound from falling below 0, because std::clamp is
    // undefined when its bounds are reversed.
    const int h = std::clamp(run.currentHealth, 0, std::max(0, run.maxHealth));
    if (h != run.currentHealth) {
        Log::Warning("[SNAPSHOT] Saved HP (" + std::to_string(run.currentHealth) + ") превышал текущий maxHealth (" +
                     std::to_string(run.maxHealth) + ") — обрезано до " + std::to_string(h));
        run.currentHealth = h;
    }
    Log::Info("[SNAPSHOT RESTORE] Restoring HP: " + std::to_string(h) + "/" + std::to_string(player.maxHealth) +
              ", SP: " + std::to_string(run.skillPoints) + ", LVL: " + std::to_string(std::max(1, run.characterLevel)));
    // This loop only logs the differences and changes no skill. It has to run before ApplyRun,
    // while the store's skills can still be compared with the snapshot.
    for (const auto& skill : player.GetAllSkills()) {
        const bool wanted = run.Flags(skill->Id()).upgraded;
        if (wanted && !skill->IsUpgraded()) {
            Log::Info("[SNAPSHOT RESTORE] Upgrading Skill: " + std::string(skill->ClassName()));
        } else if (!wanted && skill->IsUpgraded()) {
            Log::Info("[SNAPSHOT RESTORE] DOWNGRADING Skill: " + std::string(skill->ClassName()));
        }
    }

    player.ApplyRun(run);
    player.RestoreCharacterLevel(run.characterLevel);
    // The method is reached by its name as text, so renaming it would break this call without a
    // compile error.
    if (GameManager* manager = GameManager::Instance()) manager->Object().SendMessage("UpdateCrystalSlider");
}

}  // namespace game
