#pragma once
// Shared by the run-core suites: a world with the stats store and crystal manager at hand,
// and a fingerprint of every value of the run for "nothing changed" checks.
#include <sstream>
#include <string>

#include "game/core/Core.h"
#include "game/skills/Skills.h"
#include "tests/support/TestWorld.h"

namespace runcore_test {

class RunCoreWorld : public testing_support::TestWorld {
protected:
    game::PlayerStatsSingleton* MakeStore(const char* name = "PlayerStats") {
        return Create(name)->AddComponent<game::PlayerStatsSingleton>();
    }
    game::GameManager* MakeManager(const char* name = "GameManager") {
        return Create(name)->AddComponent<game::GameManager>();
    }
    // Takes a skill the way the level-up menu does.
    static void Take(game::PlayerStatsSingleton& store, game::SkillId id) { store.UpgradeSkill(store.SkillById(id)); }
};

// Every field of the store that belongs to the run, one "name=value" per line, and the
// flags of every skill. Two equal fingerprints mean two equal runs.
inline std::string Fingerprint(const game::PlayerStatsSingleton& s) {
    std::ostringstream o;
    o.precision(9);
    o << "skillPoints=" << s.skillPoints << "\nmaxHealth=" << s.maxHealth
      << "\nhealthRegenPerSecond=" << s.healthRegenPerSecond << "\nrunSpeed=" << s.runSpeed
      << "\nrunSpeedIncrement=" << s.runSpeedIncrement << "\ncollectRadiusLevel=" << s.collectRadiusLevel
      << "\ncollectRadiusIncrement=" << s.collectRadiusIncrement << "\ndamageMultiplier=" << s.damageMultiplier
      << "\ncriticalDamageMultiplier=" << s.criticalDamageMultiplier << "\ncriticalHitChance=" << s.criticalHitChance
      << "\nattackSpeedMultiplier=" << s.attackSpeedMultiplier << "\nbulletSpeedMultiplier=" << s.bulletSpeedMultiplier
      << "\naccelerateSpeedIncrement=" << s.accelerateSpeedIncrement << "\naccelerateTime=" << s.accelerateTime
      << "\ncurrentWave=" << s.currentWave << "\nenemiesDestroyed=" << s.enemiesDestroyed
      << "\ncharacterLevel=" << s.characterLevel << "\ndashLevel=" << s.dashLevel << "\ncanDash=" << s.canDash
      << "\ndashSpeed=" << s.dashSpeed << "\ndashCooldown=" << s.dashCooldown
      << "\nexperienceProgress=" << s.experienceProgress << "\ncurrentHealth=" << s.CurrentHealth()
      << "\ndodge=" << s.dodge << "\naccelerateSkillActive=" << s.accelerateSkillActive
      << "\nisDamageSkillActive=" << s.isDamageSkillActive
      << "\nIsCriticalDamageSkillActive=" << s.IsCriticalDamageSkillActive()
      << "\nisAttackSpeedApplied=" << s.isAttackSpeedApplied << "\nGetAttackSpeed=" << s.GetAttackSpeed()
      << "\nGetMaxAccelerateSpeed=" << s.GetMaxAccelerateSpeed() << "\n";
    o << "skills=" << s.GetAllSkills().size() << "\n";
    for (const auto& skill : s.GetAllSkills())
        if (skill->IsUpgraded() || skill->IsActive())
            o << skill->ClassName() << " upgraded=" << skill->IsUpgraded() << " active=" << skill->IsActive() << "\n";
    return o.str();
}

}  // namespace runcore_test
