#include "game/levels/SaveData.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "game/core/GameManager.h"
#include "game/core/LogFormat.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/core/RunState.h"
#include "game/skills/Skill.h"

namespace game {
namespace {

// A float written as its shortest decimal form ("0.8", not "0.800000011920929"); reading it
// back as a float gives the same value.
double ForJson(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return value;
    *end = '\0';
    return std::strtod(buffer, nullptr);
}

std::vector<std::string> UpgradedSkillNames(const RunState& run) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < kSkillCount; ++i)
        if (run.skillFlags[i].upgraded) names.emplace_back(kSkillClassNames[i]);
    return names;
}

}  // namespace

SaveData::SaveData(const RunState& run)
    : characterLevel(run.characterLevel),
      experienceProgress(run.experienceProgress),
      skillPoints(run.skillPoints),
      currentHealth(run.currentHealth),
      dashLevel(run.dashLevel),
      dashSpeed(run.dashSpeed),
      dashCooldown(run.dashCooldown),
      healthRegenPerSecond(run.healthRegenPerSecond),
      upgradedSkills(UpgradedSkillNames(run)) {
    engine::Log::Info("[SAVE DATA] HP " + std::to_string(currentHealth) + ", LVL " + std::to_string(characterLevel) +
                      ", EXP " + FormatFloat(experienceProgress) + ", " + "SP " + std::to_string(skillPoints) +
                      ", Skills: " + JoinNames(upgradedSkills));
}

void SaveData::ApplyTo(PlayerStatsSingleton& player) const {
    // Maximum health, dodge and the multipliers are rebuilt by the skills, so they start from
    // the base character rather than from whatever the store held.
    player.ResetToBaseCharacter();

    // The skills were paid for when the run took them: putting them back spends nothing.
    for (const auto& skill : player.GetAllSkills()) {
        if (std::find(upgradedSkills.begin(), upgradedSkills.end(), skill->ClassName()) != upgradedSkills.end())
            skill->Reapply();
    }

    // The recorded values win over what the skills produced on the way (regeneration, the
    // dash values, the points).
    const float regenFromSkills = player.healthRegenPerSecond;
    const bool dashFromSkills =
        player.dashLevel == dashLevel && player.dashSpeed == dashSpeed && player.dashCooldown == dashCooldown;
    player.characterLevel = characterLevel;
    player.experienceProgress = experienceProgress;
    player.skillPoints = skillPoints;
    player.dashLevel = dashLevel;
    player.SetDashParameters(dashSpeed, dashCooldown);
    player.healthRegenPerSecond = healthRegenPerSecond;
    if (regenFromSkills != healthRegenPerSecond) player.InvokeHealthRegenChanged();
    if (!dashFromSkills) player.NotifyDashChanged();

    player.SetCurrentHealth(std::clamp(currentHealth, 0, std::max(0, player.maxHealth)));

    if (GameManager* manager = GameManager::Instance()) {
        manager->SetCurrentLevel(player.characterLevel);
        manager->SyncFromPlayerStats();
    }
    engine::Log::Info("[LOAD DATA] Loaded: HP " + std::to_string(player.CurrentHealth()) + ", LVL " +
                      std::to_string(player.characterLevel) + ", " + "EXP " + FormatFloat(player.experienceProgress) +
                      ", SP " + std::to_string(player.skillPoints) + ", Skills: " + JoinNames(upgradedSkills));
}

engine::OrderedJson SaveData::ToJson() const {
    engine::OrderedJson j = engine::OrderedJson::object();
    j["characterLevel"] = characterLevel;
    j["experienceProgress"] = ForJson(experienceProgress);
    j["skillPoints"] = skillPoints;
    j["currentHealth"] = currentHealth;
    j["dashLevel"] = dashLevel;
    j["dashSpeed"] = ForJson(dashSpeed);
    j["dashCooldown"] = ForJson(dashCooldown);
    j["healthRegenPerSecond"] = ForJson(healthRegenPerSecond);
    j["upgradedSkills"] = upgradedSkills;
    return j;
}

}  // namespace game
