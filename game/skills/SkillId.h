#pragma once
// The 41 level-up skills in registry order. The order is the order of the level-up catalogue
// and of the names in the save file; the class names are a stored format (savegame.json and
// the level-start snapshot keep them), so neither may change.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace game {

enum class SkillId : int {
    MaxHealth,
    HPBoost,
    Dodge,
    Vampirism,
    CollectRadius,
    Gluton,
    RunSpeed,
    Accelerate,
    Dash,
    HyperDash,
    Damage,
    CriticalDamage,
    AttackSpeed,
    AoeAttack,
    DoubleShot,
    QuadroShot,
    Ricochet,
    PuppySummon,
    TeenDog,
    DogSummon,
    Gemini,
    Shield,
    MintShield,
    FireShield,
    SunShield,
    LactoseIntolerance,
    GarlicStench,
    ChiliCreature,
    Twister,
    HoneyShot,
    HoneyPot,
    HoneyFlow,
    HoneyTurret,
    MintWave,
    Mint,
    ShadowClone,
    ShadowCloneX,
    BirdSummon,
    BirdMine,
    BirdScream,
    BirdCouple,
};

inline constexpr std::size_t kSkillCount = 41;

inline constexpr std::array<std::string_view, kSkillCount> kSkillClassNames = {
    "MaxHealthSkill",     "HPBoostSkill",       "DodgeSkill",          "VampirismSkill",
    "CollectRadiusSkill", "GlutonSkill",        "RunSpeedSkill",       "AccelerateSkill",
    "DashSkill",          "HyperDashSkill",     "DamageSkill",         "CriticalDamageSkill",
    "AttackSpeedSkill",   "AoeAttackSkill",     "DoubleShotSkill",     "QuadroShotSkill",
    "RicochetSkill",      "PuppySummonSkill",   "TeenDogSkill",        "DogSummonSkill",
    "GeminiSkill",        "ShieldSkill",        "MintShieldSkill",     "FireShieldSkill",
    "SunShieldSkill",     "LactoseIntoleranceSkill", "GarlicStenchSkill", "ChiliCreatureSkill",
    "TwisterSkill",       "HoneyShotSkill",     "HoneyPotSkill",       "HoneyFlowSkill",
    "HoneyTurretSkill",   "MintWaveSkill",      "MintSkill",           "ShadowCloneSkill",
    "ShadowCloneXSkill",  "BirdSummonSkill",    "BirdMineSkill",       "BirdScreamSkill",
    "BirdCoupleSkill",
};

constexpr std::size_t SkillIndex(SkillId id) { return static_cast<std::size_t>(id); }
constexpr std::string_view SkillClassName(SkillId id) { return kSkillClassNames[SkillIndex(id)]; }

// The skill whose class is called `className`, or nothing for a name no skill has.
constexpr std::optional<SkillId> SkillIdFromClassName(std::string_view className) {
    for (std::size_t i = 0; i < kSkillCount; ++i)
        if (kSkillClassNames[i] == className) return static_cast<SkillId>(i);
    return std::nullopt;
}

}  // namespace game
