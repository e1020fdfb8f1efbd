#pragma once
// The run: every value of the hero's character that a level, a retry, a quick session or a
// restart must carry over, skill flags included. A plain value: copying it copies the run.
//
// The stats store is this value plus its change events and its skill objects, so the
// level-start snapshot, the story run a quick session keeps aside and the source of the save
// record are all copies of it, and a field added here is carried everywhere at once.
// The member initializers are the fresh run; the run reset starts from them too.
#include <array>

#include "game/skills/SkillId.h"

namespace game {

// What the run knows of one skill.
struct SkillFlags {
    bool upgraded = false;  // taken in this run
    bool active = false;    // its ability is on (some skills switch others off)

    bool operator==(const SkillFlags&) const = default;
};

struct RunState {
    int skillPoints = 0;
    int maxHealth = 100;
    float healthRegenPerSecond = 0;  // health per second
    float runSpeed = 5;              // world units per second
    float runSpeedIncrement = 1;
    int collectRadiusLevel = 1;
    float collectRadiusIncrement = 1;  // crystal attraction radius gained per collect-radius level
    float collectSpeedIncrement = 5;   // crystal flight speed gained per level, world units per second
    // damageMultiplier = damageFactor + damageBonus, recomputed whenever a skill changes either:
    // the shot skills split the base damage (their factors multiply), the damage skills add a
    // flat share on top. Neither depends on the order the skills were taken in.
    float damageMultiplier = 1;
    float damageFactor = 1;
    float damageBonus = 0;
    float criticalDamageMultiplier = 2;
    int criticalHitChance = 3;        // one in N
    float attackSpeedMultiplier = 1;  // shots per second
    float bulletSpeedMultiplier = 1;
    float accelerateSpeedIncrement = 0;  // world units per second
    float accelerateTime = 0;            // seconds to reach the extra speed
    int currentWave = 0;                 // build index of the level being played
    int enemiesDestroyed = 0;            // never saved
    int characterLevel = 0;              // a started run is at level 1 or above
    int dashLevel = 0;                   // 0 = no dash
    bool canDash = true;
    float dashSpeed = 0;     // world units per second
    float dashCooldown = 0;  // seconds
    float experienceProgress = 0;  // crystals toward the next level, mirrored from GameManager
    // The hero's health: the one value every hit and heal changes. On the store, write it
    // through SetCurrentHealth so the health bar and the other listeners hear it.
    int currentHealth = 100;
    float dodge = 0;  // 0.2 per dodge skill
    bool accelerateSkillActive = false;
    bool isDamageSkillActive = false;
    bool isCriticalDamageSkillActive = false;
    bool isAttackSpeedApplied = false;
    std::array<SkillFlags, kSkillCount> skillFlags{};  // by SkillId

    SkillFlags& Flags(SkillId id) { return skillFlags[SkillIndex(id)]; }
    const SkillFlags& Flags(SkillId id) const { return skillFlags[SkillIndex(id)]; }

    bool operator==(const RunState&) const = default;
};

}  // namespace game
