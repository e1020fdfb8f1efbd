#include "game/levels/PlayerSnapshot.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/core/GameManager.h"
#include "game/core/LogFormat.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/skills/Skill.h"

namespace game {

using engine::Log;

PlayerSnapshot::PlayerSnapshot(const PlayerStatsSingleton& player)
    : health(player.CurrentHealth()),
      maxHealth(player.maxHealth),
      skillPoints(player.skillPoints),
      characterLevel(player.characterLevel),
      experienceProgress(player.experienceProgress) {
    for (const auto& skill : player.GetAllSkills())
        if (skill->IsUpgraded()) upgradedSkillIds.emplace_back(skill->ClassName());
    if (upgradedSkillIds.empty()) {
        Log::Warning("[SNAPSHOT SAVE] No skills taken yet; the snapshot holds HP " + std::to_string(health) + "/" +
                     std::to_string(maxHealth) + ", LVL " + std::to_string(characterLevel));
        return;
    }
    Log::Info("[SNAPSHOT SAVE] HP: " + std::to_string(health) + "/" + std::to_string(maxHealth) + ", SP: " +
              std::to_string(skillPoints) + ", LVL: " + std::to_string(characterLevel) + ", EXP: " +
              FormatFloat(experienceProgress) + ", Skills: " + JoinNames(upgradedSkillIds));
}

void PlayerSnapshot::Restore(PlayerStatsSingleton& player) const {
    player.skillPoints = skillPoints;
    player.experienceProgress = experienceProgress;
    player.RestoreCharacterLevel(characterLevel);

    const int h = std::clamp(health, 0, std::max(0, player.maxHealth));
    if (h != health) {
        Log::Warning("[SNAPSHOT] Saved HP (" + std::to_string(health) + ") превышал текущий maxHealth (" +
                     std::to_string(player.maxHealth) + ") — обрезано до " + std::to_string(h));
    }
    player.SetCurrentHealth(h);
    Log::Info("[SNAPSHOT RESTORE] Restoring HP: " + std::to_string(h) + "/" + std::to_string(player.maxHealth) +
              ", SP: " + std::to_string(skillPoints) + ", LVL: " + std::to_string(player.characterLevel));

    for (const auto& skill : player.GetAllSkills()) {
        const bool named =
            std::find(upgradedSkillIds.begin(), upgradedSkillIds.end(), skill->ClassName()) != upgradedSkillIds.end();
        if (named && !skill->IsUpgraded()) {
            Log::Info("[SNAPSHOT RESTORE] Upgrading Skill: " + std::string(skill->ClassName()));
            // Taken before the level started and paid for then: no points are spent again.
            skill->Reapply();
        } else if (!named && skill->IsUpgraded()) {
            Log::Info("[SNAPSHOT RESTORE] DOWNGRADING Skill: " + std::string(skill->ClassName()));
            skill->Reset();
        }
    }

    if (GameManager* manager = GameManager::Instance()) manager->Object().SendMessage("UpdateCrystalSlider");
}

}  // namespace game
