#pragma once
// The 41 level-up skills in registry order: the one table every list of skills is made from
// (the ids, the class names, the store's registry and its named accessors). The order is the
// order of the level-up catalogue and of the names in the save file; the class names are a
// stored format (savegame.json keeps them), so neither may change.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// X(Id, accessor): the skill class is Id##Skill; the store reaches its object as accessor().
#define SWARMBOUND_SKILL_TABLE(X) \
    X(MaxHealth, maxHealthSkill) \
    X(HPBoost, hPBoostSkill) \
    X(Dodge, dodgeSkill) \
    X(Vampirism, vampirismSkill) \
    X(CollectRadius, collectRadiusSkill) \
    X(Gluton, glutonSkill) \
    X(RunSpeed, runSpeedSkill) \
    X(Accelerate, accelerateSkill) \
    X(Dash, dashSkill) \
    X(HyperDash, hyperDashSkill) \
    X(Damage, damageSkill) \
    X(CriticalDamage, criticalDamageSkill) \
    X(AttackSpeed, attackSpeedSkill) \
    X(AoeAttack, aoeAttackSkill) \
    X(DoubleShot, doubleShotSkill) \
    X(QuadroShot, quadroShotSkill) \
    X(Ricochet, ricochetSkill) \
    X(PuppySummon, puppySummonSkill) \
    X(TeenDog, teenDogSkill) \
    X(DogSummon, dogSummonSkill) \
    X(Gemini, geminiSkill) \
    X(Shield, shieldSkill) \
    X(MintShield, mintShieldSkill) \
    X(FireShield, fireShieldSkill) \
    X(SunShield, sunShieldSkill) \
    X(LactoseIntolerance, lactoseIntoleranceSkill) \
    X(GarlicStench, garlicStenchSkill) \
    X(ChiliCreature, chiliCreatureSkill) \
    X(Twister, twisterSkill) \
    X(HoneyShot, honeyShotSkill) \
    X(HoneyPot, honeyPotSkill) \
    X(HoneyFlow, honeyFlowSkill) \
    X(HoneyTurret, honeyTurretSkill) \
    X(MintWave, mintWaveSkill) \
    X(Mint, mintSkill) \
    X(ShadowClone, shadowCloneSkill) \
    X(ShadowCloneX, shadowCloneXSkill) \
    X(BirdSummon, birdSummonSkill) \
    X(BirdMine, birdMineSkill) \
    X(BirdScream, birdScreamSkill) \
    X(BirdCouple, birdCoupleSkill)

namespace game {

enum class SkillId : int {
#define SWARMBOUND_SKILL_ID(Id, accessor) Id,
    SWARMBOUND_SKILL_TABLE(SWARMBOUND_SKILL_ID)
#undef SWARMBOUND_SKILL_ID
};

#define SWARMBOUND_SKILL_CLASS(Id, accessor) class Id##Skill;
SWARMBOUND_SKILL_TABLE(SWARMBOUND_SKILL_CLASS)
#undef SWARMBOUND_SKILL_CLASS

#define SWARMBOUND_SKILL_ONE(Id, accessor) +1
inline constexpr std::size_t kSkillCount = 0 SWARMBOUND_SKILL_TABLE(SWARMBOUND_SKILL_ONE);
#undef SWARMBOUND_SKILL_ONE

inline constexpr std::array<std::string_view, kSkillCount> kSkillClassNames = {
#define SWARMBOUND_SKILL_NAME(Id, accessor) #Id "Skill",
    SWARMBOUND_SKILL_TABLE(SWARMBOUND_SKILL_NAME)
#undef SWARMBOUND_SKILL_NAME
};

constexpr std::size_t SkillIndex(SkillId id) { return static_cast<std::size_t>(id); }
constexpr std::string_view SkillClassName(SkillId id) { return kSkillClassNames[SkillIndex(id)]; }

// The id of a skill class, for the store's typed lookup: SkillIdOf<DashSkill>::value.
template <typename T>
struct SkillIdOf;
#define SWARMBOUND_SKILL_ID_OF(Id, accessor) \
    template <>                              \
    struct SkillIdOf<Id##Skill> {            \
        static constexpr SkillId value = SkillId::Id; \
    };
SWARMBOUND_SKILL_TABLE(SWARMBOUND_SKILL_ID_OF)
#undef SWARMBOUND_SKILL_ID_OF

// The skill whose class is called `className`, or nothing for a name no skill has.
constexpr std::optional<SkillId> SkillIdFromClassName(std::string_view className) {
    for (std::size_t i = 0; i < kSkillCount; ++i)
        if (kSkillClassNames[i] == className) return static_cast<SkillId>(i);
    return std::nullopt;
}

}  // namespace game
