#pragma once
// The 41 level-up skills in registry order: the one table every list of skills is made from
// (the ids, the class names, the store's registry and its named accessors). The order is the
// order of the level-up catalogue and of the names in the save file; the class names are a
// stored format (savegame.json keeps them), so neither may change.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// X(Id, accessor, Kind): the skill class is Id##Skill and the store reaches its object as
// accessor(). Kind Own: a class of its own (Id##Skill.h); Kind Ability: a skill that only
// switches an ability on, a row of the ability catalogue (AbilitySkill.h).
#define SWARMBOUND_SKILL_TABLE(X) \
    X(MaxHealth, maxHealthSkill, Own) \
    X(HPBoost, hPBoostSkill, Own) \
    X(Dodge, dodgeSkill, Own) \
    X(Vampirism, vampirismSkill, Own) \
    X(CollectRadius, collectRadiusSkill, Own) \
    X(Gluton, glutonSkill, Own) \
    X(RunSpeed, runSpeedSkill, Own) \
    X(Accelerate, accelerateSkill, Own) \
    X(Dash, dashSkill, Own) \
    X(HyperDash, hyperDashSkill, Ability) \
    X(Damage, damageSkill, Own) \
    X(CriticalDamage, criticalDamageSkill, Own) \
    X(AttackSpeed, attackSpeedSkill, Own) \
    X(AoeAttack, aoeAttackSkill, Ability) \
    X(DoubleShot, doubleShotSkill, Own) \
    X(QuadroShot, quadroShotSkill, Own) \
    X(Ricochet, ricochetSkill, Ability) \
    X(PuppySummon, puppySummonSkill, Ability) \
    X(TeenDog, teenDogSkill, Ability) \
    X(DogSummon, dogSummonSkill, Ability) \
    X(Gemini, geminiSkill, Ability) \
    X(Shield, shieldSkill, Ability) \
    X(MintShield, mintShieldSkill, Ability) \
    X(FireShield, fireShieldSkill, Ability) \
    X(SunShield, sunShieldSkill, Ability) \
    X(LactoseIntolerance, lactoseIntoleranceSkill, Ability) \
    X(GarlicStench, garlicStenchSkill, Ability) \
    X(ChiliCreature, chiliCreatureSkill, Ability) \
    X(Twister, twisterSkill, Ability) \
    X(HoneyShot, honeyShotSkill, Own) \
    X(HoneyPot, honeyPotSkill, Own) \
    X(HoneyFlow, honeyFlowSkill, Own) \
    X(HoneyTurret, honeyTurretSkill, Own) \
    X(MintWave, mintWaveSkill, Ability) \
    X(Mint, mintSkill, Ability) \
    X(ShadowClone, shadowCloneSkill, Ability) \
    X(ShadowCloneX, shadowCloneXSkill, Ability) \
    X(BirdSummon, birdSummonSkill, Ability) \
    X(BirdMine, birdMineSkill, Ability) \
    X(BirdScream, birdScreamSkill, Ability) \
    X(BirdCouple, birdCoupleSkill, Ability)

namespace game {

enum class SkillId : int {
#define SWARMBOUND_SKILL_ID(Id, accessor, Kind) Id,
    SWARMBOUND_SKILL_TABLE(SWARMBOUND_SKILL_ID)
#undef SWARMBOUND_SKILL_ID
};

template <SkillId Id>
class AbilitySkill;
#define SWARMBOUND_SKILL_DECLARE_Own(Id) class Id##Skill;
#define SWARMBOUND_SKILL_DECLARE_Ability(Id) using Id##Skill = AbilitySkill<SkillId::Id>;
#define SWARMBOUND_SKILL_CLASS(Id, accessor, Kind) SWARMBOUND_SKILL_DECLARE_##Kind(Id)
SWARMBOUND_SKILL_TABLE(SWARMBOUND_SKILL_CLASS)
#undef SWARMBOUND_SKILL_CLASS
#undef SWARMBOUND_SKILL_DECLARE_Own
#undef SWARMBOUND_SKILL_DECLARE_Ability

#define SWARMBOUND_SKILL_ONE(Id, accessor, Kind) +1
inline constexpr std::size_t kSkillCount = 0 SWARMBOUND_SKILL_TABLE(SWARMBOUND_SKILL_ONE);
#undef SWARMBOUND_SKILL_ONE

inline constexpr std::array<std::string_view, kSkillCount> kSkillClassNames = {
#define SWARMBOUND_SKILL_NAME(Id, accessor, Kind) #Id "Skill",
    SWARMBOUND_SKILL_TABLE(SWARMBOUND_SKILL_NAME)
#undef SWARMBOUND_SKILL_NAME
};

constexpr std::size_t SkillIndex(SkillId id) { return static_cast<std::size_t>(id); }
constexpr std::string_view SkillClassName(SkillId id) { return kSkillClassNames[SkillIndex(id)]; }

// The id of a skill class, for the store's typed lookup: SkillIdOf<DashSkill>::value.
template <typename T>
struct SkillIdOf;
#define SWARMBOUND_SKILL_ID_OF(Id, accessor, Kind) \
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
