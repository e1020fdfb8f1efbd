#include "game/skills/AbilitySkill.h"

#include <algorithm>
#include <array>

#include "game/core/PlayerStatsSingleton.h"

namespace game {
namespace {

struct AbilityRow {
    SkillId id;
    Skill::UpgradeCost cost;
    void (PlayerStatsSingleton::*raise)();  // the change event taking it raises
    std::string_view description;            // the level-up card's text, verbatim
    std::string_view icon;                   // the icon sprite's name
};

// The ability catalogue, in registry order.
constexpr AbilityRow kAbilities[] = {
    // The dash damages the enemies it passes through. Taking it spends a skill point.
    {SkillId::HyperDash, Skill::UpgradeCost::SkillPoints, &PlayerStatsSingleton::InvokeHyperDashChanged,
     "DASH THROUGH ENEMIES TO DEAL DAMAGE ON CONTACT.", "HyperDashIcon"},
    // An area attack around the hero every 5 seconds.
    {SkillId::AoeAttack, Skill::UpgradeCost::Free, &PlayerStatsSingleton::InvokeAoeAttackChanged,
     "AOE ATTACK EVERY 5 SEC", "AoeAttackIcon"},
    // Bullets bounce on to the nearest enemy.
    {SkillId::Ricochet, Skill::UpgradeCost::Free, &PlayerStatsSingleton::InvokeRicochetSkillChanged,
     "BULLET RICOCHET TO NEAREST ENEMY", "RicochetIcon"},
    // Summons a puppy.
    {SkillId::PuppySummon, Skill::UpgradeCost::Free, &PlayerStatsSingleton::InvokePuppySummonChanged,
     "SUMMON OF A CUTE SMALL PUPPY", "PuppySummonIcon"},
    // The puppy grows into a young dog.
    {SkillId::TeenDog, Skill::UpgradeCost::Free, &PlayerStatsSingleton::InvokeTeenDogChanged,
     "SUMMON YOUNG DOG", "TeenDogSummonIcon"},
    // The young dog grows into a grown dog (closes Gemini).
    {SkillId::DogSummon, Skill::UpgradeCost::Free, &PlayerStatsSingleton::InvokeDogSummonChanged,
     "SUMMON AN OLD FRIEND", "DogSummonIcon"},
    // The young dog gains a spirit twin (closes DogSummon).
    {SkillId::Gemini, Skill::UpgradeCost::Free, &PlayerStatsSingleton::InvokeGeminiChanged,
     "DOG + SPIRIT", "GeminiIcon"},
    // A protective shield around the hero.
    {SkillId::Shield, Skill::UpgradeCost::Free, &PlayerStatsSingleton::InvokeShieldSkillChanged,
     "ACTIVATE A PROTECTIVE SHIELD", "ShieldIcon"},
    // The shield freezes attackers (closes FireShield). Taking it spends a skill point.
    {SkillId::MintShield, Skill::UpgradeCost::SkillPoints, &PlayerStatsSingleton::InvokeMintShieldSkillChanged,
     "ACTIVATE A MINT SHIELD THAT FREEZES ATTACKING ENEMIES", "MintShieldIcon"},
    // The shield sets attackers on fire (closes MintShield).
    {SkillId::FireShield, Skill::UpgradeCost::Free, &PlayerStatsSingleton::InvokeFireShieldSkillChanged,
     "FIRE SHIELD THAT MAKES ENEMIES BURN!", "FireShieldIcon"},
    // The shield turns into a sun.
    {SkillId::SunShield, Skill::UpgradeCost::Free, &PlayerStatsSingleton::InvokeSunShieldSkillChanged,
     "SUN SHIELD MAKES A LOT OF LIGHT!", "SunShieldIcon"},
    // A damaging smoke cloud every 15 seconds.
    {SkillId::LactoseIntolerance, Skill::UpgradeCost::Free, &PlayerStatsSingleton::InvokeLactoseIntoleranceChanged,
     "RELEASE A DAMAGING SMOKE CLOUD EVERY 15 SEC.", "LactoseIntoleranceIcon"},
    // A large drifting poison cloud.
    {SkillId::GarlicStench, Skill::UpgradeCost::Free, &PlayerStatsSingleton::InvokeGarlicStenchChanged,
     "BIG FLYING POISONED SMOKE", "GarlicStenchIcon"},
    // A smoke monster (closes Twister).
    {SkillId::ChiliCreature, Skill::UpgradeCost::Free, &PlayerStatsSingleton::InvokeChiliCreatureChanged,
     "CHILI SMOKE MONSTER", "ChiliCreatureIcon"},
    // A poison tornado (closes ChiliCreature).
    {SkillId::Twister, Skill::UpgradeCost::Free, &PlayerStatsSingleton::InvokeTwisterChanged,
     "POISON TORNADO!", "TwisterIcon"},
    // A freezing wave every 3 seconds.
    {SkillId::MintWave, Skill::UpgradeCost::Free, &PlayerStatsSingleton::InvokeMintWaveAttackChanged,
     "Mint Wave Attack every 3 seconds", "MintWaveIcon"},
    // Bullet hits may freeze enemies.
    {SkillId::Mint, Skill::UpgradeCost::Free, &PlayerStatsSingleton::InvokeMintAttackChanged,
     "Chance to apply MintFreeze effect on bullet hit", "MintIcon"},
    // A clone that draws enemies and gives its life for the hero.
    {SkillId::ShadowClone, Skill::UpgradeCost::Free, &PlayerStatsSingleton::InvokeShadowCloneChanged,
     "YOUGURT CLONE THAT GIVES YOU HIS LIFE", "ShadowCloneIcon"},
    // The clone attacks enemies too.
    {SkillId::ShadowCloneX, Skill::UpgradeCost::Free, &PlayerStatsSingleton::InvokeShadowCloneChanged,
     "YOUGURT CLONE THAT ATTACKS ENEMIES", "ShadowCloneXIcon"},
    // Summons a bird.
    {SkillId::BirdSummon, Skill::UpgradeCost::Free, &PlayerStatsSingleton::InvokeBirdSummonChanged,
     "SUMMON OF A SMALL ANNOYING BIRD", "BirdSummonIcon"},
    // The bird drops mines.
    {SkillId::BirdMine, Skill::UpgradeCost::Free, &PlayerStatsSingleton::InvokeBirdMineChanged,
     "BIRD DROPS THE MINES!", "BirdMineIcon"},
    // The bird screams: bugs flee and take damage.
    {SkillId::BirdScream, Skill::UpgradeCost::Free, &PlayerStatsSingleton::InvokeBirdScreamChanged,
     "BIRD SCREAMS - BUGS RUN AWAY AND GET DAMAGED", "BirdScreamIcon"},
    // A second bird.
    {SkillId::BirdCouple, Skill::UpgradeCost::Free, &PlayerStatsSingleton::InvokeBirdSummonChanged,
     "Summons an additional bird to fly alongside the first.", "BirdCoupleIcon"},
};

const AbilityRow& RowOf(SkillId id) {
    return *std::find_if(std::begin(kAbilities), std::end(kAbilities), [id](const AbilityRow& r) { return r.id == id; });
}

}  // namespace

template <SkillId kId>
AbilitySkill<kId>::AbilitySkill() : EventSkill(kId, RowOf(kId).cost, RowOf(kId).raise) {}

template <SkillId kId>
std::string_view AbilitySkill<kId>::GetDescription() const {
    return RowOf(kId).description;
}

template <SkillId kId>
std::string_view AbilitySkill<kId>::GetIcon() const {
    return RowOf(kId).icon;
}

// One class for each row of the catalogue.
#define SWARMBOUND_ABILITY_INSTANCE_Own(Id)
#define SWARMBOUND_ABILITY_INSTANCE_Ability(Id) template class AbilitySkill<SkillId::Id>;
#define SWARMBOUND_ABILITY_INSTANCE(Id, accessor, Kind) SWARMBOUND_ABILITY_INSTANCE_##Kind(Id)
SWARMBOUND_SKILL_TABLE(SWARMBOUND_ABILITY_INSTANCE)
#undef SWARMBOUND_ABILITY_INSTANCE
#undef SWARMBOUND_ABILITY_INSTANCE_Own
#undef SWARMBOUND_ABILITY_INSTANCE_Ability

}  // namespace game
